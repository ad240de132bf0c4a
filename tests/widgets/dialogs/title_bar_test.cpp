// The title bar drawn into its owner: its pieces, and the looks of its title
// and close button as the stylus moves over them.
#include "platform/inspect.h"
#include "platform/surface.h"
#include "tests/support/window_test.h"
#include "widgets/dialogs/title_bar.h"

namespace {

constexpr int kWidth = 210;

class TitleBarTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        owner = createWindow("WidgetTestHost", u"", StyleChild | StyleVisible, 15, 40, kWidth, 100, host);
        settle();  // the owner's own paint first, so it does not cover the bar
        create(bar, owner, kWidth, 20, u"Penvesta Chinese");
        draw(bar, nullptr);
        closeImage = loadLibrarySurface(skins(), 820);
        iconImage = loadLibrarySurface(skins(), 850);
    }
    void TearDown() override {
        destroy(bar);
        deleteSurface(closeImage);
        deleteSurface(iconImage);
        WindowTest::TearDown();
    }
    // Does the owner show this frame of an image at (x, y)?
    bool shows(const Surface* image, int frameX, int width, int height, int x, int y) {
        const Surface* s = windowSurface(owner);
        for (int dy = 0; dy < height; ++dy)
            for (int dx = 0; dx < width; ++dx)
                if (getPixel(s, x + dx, y + dy) != getPixel(image, frameX + dx, dy)) return false;
        return true;
    }
    bool closeFrame(int state) { return shows(closeImage, 19 * state, 19, 14, kWidth - 25, 4); }
    bool iconFrame(int frame) { return shows(iconImage, 12 * frame, 12, 12, 5, 5); }
    Color titleColour() {
        for (const ShownText& t : shownTexts(owner))
            if (t.text == u"Penvesta Chinese") return t.color;
        return 0xFFFFFFFF;
    }

    Window owner = Window::None;
    TitleBar bar;
    Surface* closeImage = nullptr;
    Surface* iconImage = nullptr;
};

TEST_F(TitleBarTest, DrawsBackgroundTitleIconAndClose) {
    EXPECT_TRUE(rectsEqual(bar.closeRect, Rect{kWidth - 25, 4, kWidth - 6, 18}));
    EXPECT_TRUE(closeFrame(0));
    EXPECT_TRUE(iconFrame(0));
    EXPECT_EQ(titleColour(), 0x808080u);
    std::vector<ShownText> texts = shownTexts(owner);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rect.left, 22);
    EXPECT_EQ(texts[0].rect.top, 4);
    // The bar's own columns: the image's column 5 stretched, its end pieces at both sides.
    Surface* background = loadLibrarySurface(skins(), 810);
    const Surface* s = windowSurface(owner);
    for (int y = 0; y < 20; ++y) {
        EXPECT_EQ(getPixel(s, 2, y), getPixel(background, 2, y));
        EXPECT_EQ(getPixel(s, 100, y == 0 ? 0 : 0), getPixel(background, 5, 0));
        EXPECT_EQ(getPixel(s, kWidth - 3, y), getPixel(background, 6, y));
    }
    deleteSurface(background);
    // The two outer columns at each side keep the owner's ruling.
    EXPECT_EQ(getPixel(s, 1, 10), 0xDCDCDCu);
    EXPECT_EQ(getPixel(s, kWidth - 1, 10), 0xDCDCDCu);
}

TEST_F(TitleBarTest, StylusChangesTheLooks) {
    stylusMoved(bar, 100, 10);
    EXPECT_EQ(bar.titleState, TitleBarHot);
    EXPECT_EQ(titleColour(), 0x0000C0u);
    EXPECT_TRUE(iconFrame(1));

    stylusMoved(bar, 190, 10);  // onto the close button
    EXPECT_EQ(bar.closeState, TitleBarHot);
    EXPECT_TRUE(closeFrame(1));

    stylusDown(bar, 190, 10);
    EXPECT_EQ(bar.closeState, TitleBarPressed);
    EXPECT_TRUE(closeFrame(2));

    stylusMoved(bar, 100, 50);  // off the button and the bar
    EXPECT_EQ(bar.closeState, TitleBarNormal);
    EXPECT_EQ(bar.titleState, TitleBarNormal);
    EXPECT_TRUE(closeFrame(0));
    EXPECT_TRUE(iconFrame(0));
    EXPECT_EQ(titleColour(), 0x808080u);

    stylusDown(bar, 60, 10);
    EXPECT_EQ(bar.titleState, TitleBarPressed);
    EXPECT_EQ(titleColour(), 0x0000FFu);
    EXPECT_TRUE(iconFrame(1));
}

TEST_F(TitleBarTest, LiftOnTheCloseButtonCloses) {
    EXPECT_EQ(stylusUp(bar, 60, 10), 0);
    EXPECT_EQ(bar.titleState, TitleBarHot);
    EXPECT_EQ(stylusUp(bar, 60, 40), 0);
    EXPECT_EQ(bar.titleState, TitleBarNormal);
    // The press need not have begun on the button.
    EXPECT_EQ(stylusUp(bar, kWidth - 25, 4), 1);
    EXPECT_EQ(stylusUp(bar, kWidth - 7, 17), 1);
    EXPECT_EQ(stylusUp(bar, kWidth - 6, 17), 0);
    stylusDown(bar, 190, 10);
    EXPECT_EQ(stylusUp(bar, 100, 10), 0);
    EXPECT_EQ(bar.closeState, TitleBarNormal);
}

// A state change redraws only its own part, exactly as a whole redraw would.
TEST_F(TitleBarTest, PartialRedrawMatchesAWholeDraw) {
    Surface* whole = createSurface(kWidth, 100);
    blit(whole, 0, 0, kWidth, 100, windowSurface(owner), 0, 0);
    stylusMoved(bar, 190, 10);
    stylusDown(bar, 190, 10);
    std::vector<std::uint32_t> partial = surfacePixels(windowSurface(owner));
    draw(bar, whole);
    std::vector<std::uint32_t> full = surfacePixels(whole);
    deleteSurface(whole);
    EXPECT_EQ(partial, full);
}

TEST_F(TitleBarTest, LiveBarsAreCounted) {
    int before = liveTitleBarCount();
    TitleBar other;
    create(other, owner, 100, 20, std::u16string(300, u'x'));
    EXPECT_EQ(liveTitleBarCount(), before + 1);
    EXPECT_EQ(other.title.size(), 255u);
    destroy(other);
    EXPECT_EQ(liveTitleBarCount(), before);
}

}  // namespace
