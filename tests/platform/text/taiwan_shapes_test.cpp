// The Chinese face's Taiwan variant while traditional shapes are asked for:
// a font of the simplified-Chinese character set then draws the glyph shapes
// of the traditional one (AR PL UKai TW), and draws its own again after.
#include <gtest/gtest.h>

#include <vector>

#include "platform/text.h"

namespace {

// The pixels of a character drawn with "MingLiU" of the character set.
std::vector<std::uint32_t> drawn(char16_t hanzi, int charset) {
    text::FontDescription d;
    d.face = "MingLiU";
    d.height = 40;
    d.charset = charset;
    text::Font* font = text::createFont(d);
    std::vector<std::uint32_t> pixels(48 * 48, 0xFFFFFF);
    text::drawText(text::PixelTarget{pixels.data(), 48, 48, 48, Rect{0, 0, 48, 48}}, font, 2, 2,
                   std::u16string(1, hanzi), 0x000000);
    text::deleteFont(font);
    return pixels;
}

TEST(TaiwanShapes, EveryChineseFontTakesTheTaiwanFaceWhileAskedFor) {
    // 骨: its inner stroke turns the other way in the mainland's standard shape.
    for (char16_t hanzi : {u'\u9AA8'}) {
        const std::vector<std::uint32_t> taiwan = drawn(hanzi, text::Big5Charset);
        EXPECT_NE(drawn(hanzi, text::Gb2312Charset), taiwan) << int(hanzi);
        text::setTaiwanShapes(true);
        EXPECT_EQ(drawn(hanzi, text::Gb2312Charset), taiwan) << int(hanzi);
        text::setTaiwanShapes(false);
        EXPECT_NE(drawn(hanzi, text::Gb2312Charset), taiwan) << int(hanzi);
    }
}

}  // namespace
