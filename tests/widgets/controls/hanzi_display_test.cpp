// The hanzi display: a sunken white panel with one line of large dark blue text.
#include "platform/inspect.h"
#include "platform/surface.h"
#include "tests/support/window_test.h"
#include "widgets/controls/hanzi_display.h"
#include "widgets/drawing/drawing_helpers.h"

namespace {

class HanziDisplayTest : public WindowTest {
protected:
    void TearDown() override {
        if (display.window != Window::None) destroy(display);
        WindowTest::TearDown();
    }
    HanziDisplay display;
};

// The panel as drawPanel draws it, without text.
std::vector<std::uint32_t> emptyPanel(int width, int height) {
    Surface* s = createSurface(width, height);
    drawPanel(s, 0, 0, width, height, 1);
    std::vector<std::uint32_t> pixels = surfacePixels(s);
    deleteSurface(s);
    return pixels;
}

std::vector<std::uint32_t> windowPixels(Window w) { return surfacePixels(windowSurface(w)); }

TEST_F(HanziDisplayTest, ShowsItsTextLargeInDarkBlue) {
    create(display, host, 10, 22, 220, 40, nullptr, 0, -7, 2);
    settle();
    EXPECT_EQ(windowClassName(display.window), "UnicodeDisplayClass");
    EXPECT_TRUE(rectsEqual(windowRect(display.window), Rect{10, 48, 230, 88}));
    EXPECT_TRUE(shownTexts(display.window).empty());
    EXPECT_EQ(windowPixels(display.window), emptyPanel(220, 40));

    setText(display, u"學");
    settle();
    std::vector<ShownText> texts = shownTexts(display.window);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, u"學");
    EXPECT_EQ(texts[0].color, 0x0000C0u);
    EXPECT_EQ(texts[0].rect.left, 8);
    EXPECT_EQ(texts[0].rect.top, 1);
    // The glyph itself is drawn: some pixels are the text colour.
    std::vector<std::uint32_t> pixels = windowPixels(display.window);
    EXPECT_NE(std::count(pixels.begin(), pixels.end(), 0x0000C0u), 0);

    // An empty text leaves the bare panel.
    setText(display, u"");
    settle();
    EXPECT_TRUE(shownTexts(display.window).empty());
    EXPECT_EQ(windowPixels(display.window), emptyPanel(220, 40));
}

// The character height is the display's height less the inset, in bold
// "MingLiU" of the traditional Chinese character set.
TEST_F(HanziDisplayTest, FontHeightIsHeightLessInset) {
    create(display, host, 10, 22, 220, 40, u"中", 0, -7, 2);
    settle();
    text::FontDescription description;
    description.face = "MingLiU";
    description.weight = 700;
    description.charset = text::Big5Charset;
    description.height = 38;
    text::Font* font = text::createFont(description);
    Size extent = text::textExtent(font, u"中");
    text::deleteFont(font);
    std::vector<ShownText> texts = shownTexts(display.window);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(rectWidth(texts[0].rect), extent.cx);
}

}  // namespace
