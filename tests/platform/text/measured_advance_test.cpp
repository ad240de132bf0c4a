// Measuring text never runs the auto-hinter, yet every advance it gives is
// the one the rendered glyph carries: checked against FreeType's own
// auto-hinted load for every font file the engine uses, the heights from 6
// to 48 pixels, plain and emboldened, over the characters the program shows
// (Latin letters, pinyin with its tone marks, punctuation, and for the
// Chinese faces a spread of ideographs and CJK punctuation).
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <string>
#include <vector>

#include "platform/text/font_files.h"
#include "platform/text/glyph_cache.h"

namespace {

std::vector<char32_t> westernCharacters() {
    std::vector<char32_t> all;
    for (char32_t c = 0x20; c < 0x7F; ++c) all.push_back(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c) all.push_back(c);
    for (char32_t c : std::u32string(U"āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜüĀÁǍÀ…–—‘’“”•·")) all.push_back(c);
    return all;
}

std::vector<char32_t> chineseCharacters() {
    std::vector<char32_t> all = westernCharacters();
    for (char32_t c = 0x4E00; c <= 0x9FA5; c += 151) all.push_back(c);
    for (char32_t c : std::u32string(U"，。、；：？！「」『』（）《》一二三的是了人我在有他这")) all.push_back(c);
    return all;
}

// The advance a glyph rendered as the engine renders it carries.
int renderedAdvance(FT_Face face, char32_t character, int emboldenPixels) {
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, character),
                      FT_LOAD_FORCE_AUTOHINT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return -1;
    int advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) advance += emboldenPixels;
    return advance;
}

TEST(MeasuredAdvance, EqualsTheAdvanceOfTheRenderedGlyph) {
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    int checked = 0, faces = 0;
    for (int id = 0; id < static_cast<int>(text::FontFileId::Count); ++id) {
        const text::FontFile& file = text::fontFile(static_cast<text::FontFileId>(id));
        if (file.path.empty()) continue;
        FT_Face face = nullptr;
        ASSERT_EQ(FT_New_Face(library, file.path.c_str(), file.index, &face), 0) << file.path;
        ++faces;
        const bool chinese = id == static_cast<int>(text::FontFileId::ChineseTraditional) ||
                             id == static_cast<int>(text::FontFileId::ChineseSimplified);
        const std::vector<char32_t> characters = chinese ? chineseCharacters() : westernCharacters();
        for (int height : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 22, 24, 28, 32, 40, 48}) {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(height));
            for (int embolden : {0, 2}) {
                // Measured first where the strike is new; a glyph drawn
                // before keeps its advance, which must be the same number.
                text::StrikeKey key{file.path, file.index, height, embolden > 0, embolden > 0 ? embolden : 1, false, chinese};
                text::Strike* strike = text::findStrike(key);
                ASSERT_NE(strike, nullptr) << file.path;
                int differing = 0;
                for (char32_t c : characters) {
                    if (FT_Get_Char_Index(face, c) == 0) continue;
                    const int measured = text::strikeAdvance(strike, c);
                    if (measured != renderedAdvance(face, c, embolden)) ++differing;
                    // Drawing it afterwards keeps the same advance.
                    if (text::strikeGlyph(strike, c).advance != measured) ++differing;
                    ++checked;
                }
                EXPECT_EQ(differing, 0) << file.path << " at " << height << " px, emboldened by " << embolden;
            }
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    EXPECT_GT(faces, 0) << "no font installed (scripts/install-deps.sh installs them)";
    EXPECT_GT(checked, 0);
}

}  // namespace
