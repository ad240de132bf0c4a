// The drawing helpers: exact pixels of the ruled background, the frames and
// the sunken panel, label colours, text fitting and the message pump.
#include <string>

#include "tests/support/window_test.h"
#include "widgets/drawing/drawing_helpers.h"

namespace {

using DrawingHelpers = WindowTest;

// Paints into small off-screen surfaces and reads back pixels, text runs or the edited string to
// hold the drawing helpers to exact results. The pixel tests first flood the surface with
// 0x123456, a colour that none of the expected drawings use, so a pixel still holding it shows
// where a helper stopped. Surfaces, images and fonts are released by the test that made them. The
// last test works on a live window instead, whose procedure counts messages in gPumped while the
// pump runs.
TEST_F(DrawingHelpers, StripesRuleEverySecondRowDownToOneBelowTheArea) {
    for (int darker : {1, 0}) {
        const Color line = darker ? 0xDCDCDC : 0xF0F0F0;
        Surface* s = createSurface(30, 20);
        fillRect(s, Rect{0, 0, 30, 20}, 0x123456);
        drawStripes(s, 4, 3, 10, 12, darker);
        int lines = 0;
        for (int row = 0; row < 20; ++row)
            if (getPixel(s, 4, row) == line) ++lines;
        // Height 12 from row 3: rows 3, 5, ..., 15 (15 is below the filled rows 3..14).
        EXPECT_EQ(lines, 7);
        EXPECT_EQ(getPixel(s, 4, 3), line);
        EXPECT_EQ(getPixel(s, 13, 15), line);
        // Row 14 is 11 rows below the top, an odd distance, so it shows the white fill between two
        // lines.
        EXPECT_EQ(getPixel(s, 4, 14), 0xFFFFFFu);
        EXPECT_EQ(getPixel(s, 4, 17), 0x123456u);
        // A line ends before x + width; the white fill does too.
        EXPECT_EQ(getPixel(s, 14, 3), 0x123456u);
        EXPECT_EQ(getPixel(s, 3, 5), 0x123456u);
        EXPECT_EQ(getPixel(s, 14, 15), 0x123456u);
        deleteSurface(s);
    }
}

TEST_F(DrawingHelpers, DoubleFrameRingsTheClientArea) {
    // Window and surface are both 12 by 9, so the outer ring lies on columns 0 and 11 and rows 0
    // and 8, the inner one on columns 1 and 10 and rows 1 and 7.
    Window w = createWindow("WidgetTestHost", u"", StyleChild | StyleVisible, 10, 10, 12, 9, host);
    for (int light : {0, 1}) {
        Surface* s = createSurface(12, 9);
        fillRect(s, Rect{0, 0, 12, 9}, 0x123456);
        drawDoubleFrame(w, s, light);
        const Color outer = light ? 0xE4E4E4 : 0x808080;
        for (Point p : {Point{0, 0}, Point{11, 0}, Point{0, 8}, Point{11, 8}, Point{5, 0}, Point{0, 4}, Point{5, 8},
                        Point{11, 4}})
            EXPECT_EQ(getPixel(s, p.x, p.y), outer) << p.x << "," << p.y;
        for (Point p : {Point{1, 1}, Point{10, 1}, Point{1, 7}, Point{10, 7}, Point{5, 1}, Point{1, 4}})
            EXPECT_EQ(getPixel(s, p.x, p.y), 0xFFFFFFu) << p.x << "," << p.y;
        // The first pixel inside both rings keeps the flood colour: the frame does not fill its
        // middle.
        EXPECT_EQ(getPixel(s, 2, 2), 0x123456u);
        deleteSurface(s);
    }
}

TEST_F(DrawingHelpers, PanelIsWhiteInASunkenBorderWithRoundedCorners) {
    // The offset and the larger surface leave a margin on every side. The panel covers columns 3
    // to 42 and rows 2 to 31.
    const int W = 40, H = 30, X = 3, Y = 2;
    Surface* s = createSurface(50, 40);
    fillRect(s, Rect{0, 0, 50, 40}, 0x123456);
    drawPanel(s, X, Y, W, H, 1);
    // The sides of both rings, away from the corner pieces.
    EXPECT_EQ(getPixel(s, X + 20, Y), 0x999999u);
    EXPECT_EQ(getPixel(s, X + W - 1, Y + 15), 0xE4E4E4u);
    EXPECT_EQ(getPixel(s, X + 20, Y + H - 1), 0xF9F9F9u);
    EXPECT_EQ(getPixel(s, X, Y + 15), 0x8F8F8Fu);
    EXPECT_EQ(getPixel(s, X + 20, Y + 1), 0xB4B4B4u);
    EXPECT_EQ(getPixel(s, X + W - 2, Y + 15), 0xE1E1E1u);
    EXPECT_EQ(getPixel(s, X + 20, Y + H - 2), 0xF2F2F2u);
    EXPECT_EQ(getPixel(s, X + 1, Y + 15), 0xC6C6C6u);
    EXPECT_EQ(getPixel(s, X + 20, Y + 15), 0xFFFFFFu);
    // Column X + W is 43, the first one right of the panel.
    EXPECT_EQ(getPixel(s, X + W, Y + 15), 0x123456u);
    // The four corner pieces come from image 620 (any nonzero style).
    Surface* corners = loadLibrarySurface(skins(), 620);
    ASSERT_NE(corners, nullptr);
    // sx is the left column of a piece in the image, dx and dy its place in the panel. The pieces
    // stand side by side with one column between them: the first covers columns 0 to 6, the next
    // starts at 8.
    struct Piece { int sx, w, h, dx, dy; };
    for (Piece p : {Piece{0, 7, 7, 0, 0}, Piece{8, 7, 6, W - 7, 0}, Piece{16, 6, 6, W - 6, H - 6},
                    Piece{23, 6, 6, 0, H - 6}})
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                ASSERT_EQ(getPixel(s, X + p.dx + x, Y + p.dy + y), getPixel(corners, p.sx + x, y))
                    << "piece at " << p.sx << ": " << x << "," << y;
    deleteSurface(corners);
    // Style 0 takes its corners from image 610.
    Surface* flat = loadLibrarySurface(skins(), 610);
    // The border goes over the panel already drawn, so the corner must be replaced by the other
    // image's pixels.
    drawPanelBorder(s, X, Y, W, H, 0);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) ASSERT_EQ(getPixel(s, X + x, Y + y), getPixel(flat, x, y));
    deleteSurface(flat);
    deleteSurface(s);
}

TEST_F(DrawingHelpers, LabelColoursAndShadow) {
    // Just kind 2 while enabled gets a shadow here. Disabling it changes the colour as well,
    // whereas kind 9 keeps its grey either way.
    struct Case {
        int kind, enabled;
        bool shadow;
        Color colour;
    };
    for (Case c : {Case{2, 1, true, 0x000080}, Case{2, 0, false, 0xDCDCDC}, Case{3, 1, false, 0x000080},
                   Case{9, 1, false, 0xC0C0C0}, Case{9, 0, false, 0xC0C0C0}, Case{5, 1, false, 0x000080}}) {
        Surface* s = createSurface(200, 40);
        drawLabel(s, 10, 5, u"Search by:", 11, c.kind, c.enabled);
        std::vector<TextRun> runs = surfaceTextRuns(s);
        // The shadow, then the label (drawn twice on one spot: one run).
        ASSERT_EQ(runs.size(), c.shadow ? 2u : 1u) << "kind " << c.kind;
        size_t first = 0;
        if (c.shadow) {
            EXPECT_EQ(runs[0].color, 0xC0C0C0u);
            // The label asked for at (10, 5) lands at (12, 5); its shadow sits 2 pixels further
            // right and 2 lower, at (14, 7).
            EXPECT_EQ(runs[0].rect.left, 14);
            EXPECT_EQ(runs[0].rect.top, 7);
            first = 1;
        }
        for (size_t i = first; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].color, c.colour) << "kind " << c.kind;
            EXPECT_EQ(runs[i].rect.left, 12);
            EXPECT_EQ(runs[i].rect.top, 5);
            EXPECT_EQ(runs[i].text, u"Search by:");
        }
        deleteSurface(s);
    }
}

TEST_F(DrawingHelpers, FitTextKeepsAtLeastFourCharacters) {
    Surface* s = createSurface(10, 10);
    text::Font* font = createControlFont("Tahoma", 11, 700);
    // Selected before anything is measured, because the expected widths and fitText must use the
    // same font.
    selectFont(s, font);
    auto width = [&](std::u16string_view t) { return textExtent(s, t).cx; };
    const int dots = width(u"..");

    struct Case {
        // result is 1 when the text was shortened and 0 when it was left alone; after is the
        // string expected in either case.
        std::u16string text;
        int maximum;
        int result;
        std::u16string after;
    };
    const std::u16string sentence = u"Multiple Choice Hanzi";
    const int sevenFit = width(sentence.substr(0, 7)) + dots;  // the first 7 plus ".." just fit
    std::vector<Case> cases = {
        {u"Tones", width(u"Tones"), 0, u"Tones"},         // fits exactly
        {u"Wide", 1, 0, u"Wide"},                          // four characters never change
        {u"Meaning", 1, 1, u"Mean.."},                    // too narrow even for five: four are kept
        {sentence, sevenFit, 1, sentence.substr(0, 7) + u".."},
    };
    // Six characters whose five-character prefix fits with "..": unchanged
    // although the whole text is too wide.
    const std::u16string six = u"abcdeW";
    // Makes sure that "abcdeW" really is wider than its limit, the width of "abcde" plus the dots;
    // otherwise the case would pass just by fitting.
    ASSERT_GT(width(u"W"), dots);
    cases.push_back({six, width(u"abcde") + dots, 0, six});
    for (const Case& c : cases) {
        // fitText edits its argument in place, so it gets a copy and the original stays for the
        // failure message.
        std::u16string t = c.text;
        EXPECT_EQ(fitText(s, c.maximum, t), c.result) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(t, c.after);
    }
    // The font is taken off the surface before it is deleted, so the surface never refers to a
    // dead font.
    selectFont(s, nullptr);
    text::deleteFont(font);
    deleteSurface(s);
}

// A window that counts the user messages it gets.
int gPumped = 0;
std::intptr_t countingProc(Window w, Msg msg, std::intptr_t a, std::intptr_t b) {
    // Counted messages still go on to the default procedure like the rest.
    if (msg == userMessage(1)) ++gPumped;
    return defaultWindowProc(w, msg, a, b);
}

TEST_F(DrawingHelpers, PumpDeliversWhatWaitsAndLeavesAQuitForTheMainLoop) {
    registerWindowClass(WindowClass{"PumpCounter", countingProc, Cursor::Arrow, 0, false, 0});
    Window w = createWindow("PumpCounter", u"", StyleChild | StyleVisible, 0, 0, 5, 5, host);
    // The counter is global, so it starts from zero here, after the window's creation.
    gPumped = 0;
    postMessage(w, userMessage(1));
    postMessage(w, userMessage(1));
    pumpMessages();
    EXPECT_EQ(gPumped, 2);
    // The quit is posted ahead of another message, so the second pump meets it with work still
    // waiting.
    postQuitMessage(3);
    postMessage(w, userMessage(1));
    pumpMessages();  // returns although the quit stays pending
    EXPECT_TRUE(quitRequested());
}

}  // namespace
