// Frame box, rounded panel and exercise counter.
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/core/surface_internal.h"
#include "tests/support/window_test.h"
#include "widgets/controls/exercise_counter.h"
#include "widgets/controls/frame_box.h"
#include "widgets/controls/round_panel.h"
#include "widgets/controls/skin_button.h"
#include "widgets/look.h"

namespace {

int gClicks = 0;
void countClick() { ++gClicks; }

std::vector<int> gTaps;
void recordTap(int n) { gTaps.push_back(n); }
int gPaints = 0;
void markPanel(Surface* s) {
    ++gPaints;
    setPixel(s, 50, 20, 0xFF0000);
}

using Containers = WindowTest;

TEST_F(Containers, FrameBoxTopBorderAndTitle) {
    Surface* image = loadLibrarySurface(skins(), 7000);
    ASSERT_NE(image, nullptr);
    const Color edge = getPixel(image, 56, 0);  // the top row of the edge column
    ASSERT_NE(edge, 0xFFFFFFu);
    ASSERT_NE(edge, 0xDCDCDCu);

    FrameBox plain;
    create(plain, host, 10, 10, 220, 75, nullptr);
    EXPECT_EQ(plain.titleOffset, 0);
    EXPECT_EQ(plain.height, 75);
    EXPECT_EQ(windowPixel(plain.window, 100, 0), edge);
    // The corners come straight from the image.
    EXPECT_EQ(windowPixel(plain.window, 0, 0), getPixel(image, 0, 0));
    EXPECT_EQ(windowPixel(plain.window, 219, 74), getPixel(image, 54, 12));

    FrameBox titled;
    create(titled, host, 10, 100, 220, 120, u"About Penvesta Chinese");
    EXPECT_EQ(titled.titleOffset, 6);
    EXPECT_EQ(titled.height, 126);
    EXPECT_EQ(rectHeight(windowRect(titled.window)), 120);
    EXPECT_EQ(windowPixel(titled.window, 190, 6), edge);
    // Behind the title the border gives way to the ruled strip.
    const int behindTitle = 12 + titled.titleWidth - 2;
    ASSERT_LT(behindTitle, 200);
    Color strip = windowPixel(titled.window, behindTitle, 6);
    EXPECT_TRUE(strip == 0xDCDCDCu || strip == 0xFFFFFFu) << std::hex << strip;
    EXPECT_EQ(windowPixel(titled.window, 12 + titled.titleWidth, 6), edge);
    // The bottom edge sits at the window's bottom, not the drawing height's.
    EXPECT_EQ(windowPixel(titled.window, 100, 119 - 2), getPixel(image, 56, 2));
    paintPendingWindows();
    std::vector<ShownText> shown = shownTexts(titled.window);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, u"About Penvesta Chinese");
    EXPECT_EQ(shown[0].color, 0x000080u);
    EXPECT_EQ(shown[0].rect.left, 16);
    EXPECT_EQ(shown[0].rect.top, 1);
    destroy(plain);
    destroy(titled);
    deleteSurface(image);
}

TEST_F(Containers, TapsInsideAFrameBoxReachTheControlUnderIt) {
    SkinButton button;
    create(button, host, SkinButtonOptions{.x = 40, .y = 40, .caption = u"Search", .onClick = countClick});
    FrameBox frame;
    create(frame, host, 10, 10, 220, 75, nullptr);  // above the button in z-order
    gClicks = 0;
    tapHost(50, 50);
    EXPECT_EQ(gClicks, 1);
    EXPECT_EQ(windowFromPoint(Point{50, kHostTop + 50}), window(button));
    // The ring is the frame's own: 3 pixels in from its edge, and inside the
    // ring's 6 (sides) and 10 (top) pixels.
    for (Point p : {Point{12, 50}, Point{100, 12}, Point{100, 19}, Point{225, 50}, Point{100, 82}})
        EXPECT_EQ(windowFromPoint(Point{p.x, kHostTop + p.y}), frame.window) << p.x << "," << p.y;
    EXPECT_EQ(windowFromPoint(Point{100, kHostTop + 20}), host);
    EXPECT_EQ(windowFromPoint(Point{16, kHostTop + 50}), host);
    destroy(frame);
    destroy(button);
}

TEST_F(Containers, RoundPanelStylesTapsAndPaintAction) {
    RoundPanel panel;
    gTaps.clear();
    gPaints = 0;
    create(panel, host, 73, 8, 160, 65, nullptr, markPanel, recordTap);
    struct Look {
        int style;
        Color stripe;
        Color outline;
    };
    std::vector<std::uint32_t> normalPixels;
    for (Look look : {Look{1, 0xDCDCDC, 0xC2C2C2}, Look{0, 0xF0F0F0, 0xDCDCDC}, Look{-1, 0xDCDCDC, 0xC2C2C2}}) {
        setStyle(panel, look.style);
        EXPECT_EQ(windowPixel(panel.window, 0, 0), look.stripe) << look.style;  // outside the rounded corner
        EXPECT_EQ(windowPixel(panel.window, 80, 0), look.outline);
        EXPECT_EQ(windowPixel(panel.window, 159, 30), look.outline);
        EXPECT_EQ(windowPixel(panel.window, 80, 30), 0xFFFFFFu);
        EXPECT_EQ(windowPixel(panel.window, 50, 20), 0xFF0000u);  // the owner's drawing comes last
        if (look.style == 1) normalPixels = surfacePixels(windowSurface(panel.window));
        if (look.style == -1) {
            EXPECT_EQ(surfacePixels(windowSurface(panel.window)), normalPixels);
        }
    }
    // Painted again in the same style, the panel copies the background it
    // keeps from then on: the same pixels.
    for (int again = 0; again < 2; ++again) {
        setStyle(panel, -1);
        settle();
        EXPECT_EQ(surfacePixels(windowSurface(panel.window)), normalPixels) << again;
    }
    EXPECT_GE(gPaints, 3);
    tapHost(100, 30);
    EXPECT_EQ(gTaps, std::vector<int>{1});
    destroy(panel);
}

// The panel keeps its background in a surface of its own; when the display
// changes scale, that picture is only a resampled copy, so the panel must
// draw it anew: its plane of the new scale is then exactly a new panel's.
TEST_F(Containers, RoundPanelDrawsItsBackgroundAnewAtANewScale) {
    RoundPanel kept, fresh;
    create(kept, host, 8, 8, 110, 65, nullptr, nullptr, nullptr);
    windowPixel(kept.window, 0, 0);  // painted at scale 1
    setStyle(kept, 1);
    windowPixel(kept.window, 0, 0);  // and again: the background is kept from now on
    keepScale(3);
    settle();
    create(fresh, host, 120, 8, 110, 65, nullptr, nullptr, nullptr);
    settle();
    const Plane* keptPlane = surface_detail::planeOfScale(windowSurface(kept.window), 3);
    const Plane* freshPlane = surface_detail::planeOfScale(windowSurface(fresh.window), 3);
    ASSERT_TRUE(keptPlane && freshPlane);
    EXPECT_TRUE(keptPlane->pixels == freshPlane->pixels);
    destroy(kept);
    destroy(fresh);
    forgetKeptScales();
}

TEST_F(Containers, CounterShowsTheTotalAndTheCurrentWord) {
    ExerciseCounter counter;
    create(counter, host, 10, 188, 214, 45, 12, 1);
    EXPECT_EQ(counter.current, 1);
    Rect r = windowRect(counter.window);
    EXPECT_EQ(r.left, 16);
    EXPECT_EQ(r.top, kHostTop + 196);
    EXPECT_EQ(rectWidth(r), 202);
    EXPECT_EQ(rectHeight(r), 29);
    ASSERT_NE(counter.frame, nullptr);
    Rect f = windowRect(counter.frame->window);
    EXPECT_EQ(f.left, 10);
    EXPECT_EQ(f.top, kHostTop + 188);
    EXPECT_EQ(rectWidth(f), 214);
    EXPECT_EQ(rectHeight(f), 45);

    paintPendingWindows();
    EXPECT_TRUE(windowShowsText(counter.window, u"Number of Hanzi in List:"));
    EXPECT_TRUE(windowShowsText(counter.window, u"Current Word Number:"));
    std::vector<ShownText> shown = shownTexts(counter.window);
    auto numberAt = [&](int y) {
        for (const ShownText& t : shown)
            if (t.rect.left == 146 && t.rect.top == y) return t.text;
        return std::u16string(u"(none)");
    };
    EXPECT_EQ(numberAt(0), u"12");
    EXPECT_EQ(numberAt(14), u"1");
    setCurrent(counter, 7);
    paintPendingWindows();
    shown = shownTexts(counter.window);
    EXPECT_EQ(numberAt(14), u"7");
    for (const ShownText& t : shown) {
        EXPECT_EQ(t.color, t.rect.left == 146 ? look::kNavy : look::kCounterCaption);
    }
    Window frameWindow = counter.frame->window;
    destroy(counter);
    EXPECT_FALSE(isWindow(frameWindow));
    EXPECT_EQ(counter.frame, nullptr);
}

}  // namespace
