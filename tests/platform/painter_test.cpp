// Exact pixels of the drawing operations on tiny surfaces.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace {

// Draws lines, shapes, copies and text on small surfaces and checks the resulting pixels,
// selections and text runs. Each test creates its own surface, so pens, brushes, fonts and clips
// start at their defaults, and the shape tests count on a 1-pixel black pen. Shapes are mostly
// checked by turning the surface into rows of characters and comparing these with a drawn picture;
// copies are checked with single pixels. The text tests instead read the list of runs the surface
// keeps. Surfaces free themselves through a smart pointer, while fonts are deleted by hand or by a
// scoped selection.
struct SurfaceDeleter {
    void operator()(Surface* s) const { deleteSurface(s); }
};
using SurfacePtr = std::unique_ptr<Surface, SurfaceDeleter>;

// The tests count on a new surface being white: nothing is filled here, and the untouched pixels
// must come out as '.' in the pictures.
SurfacePtr whiteSurface(int w, int h) { return SurfacePtr(createSurface(w, h)); }

// The surface as rows of characters: '#' for `ink`, 'o' for `fill`, '.' for
// white and '?' for anything else.
std::vector<std::string> picture(const Surface* s, Color ink = 0x000000, Color fill = 0x808080) {
    std::vector<std::string> rows;
    for (int y = 0; y < surfaceHeight(s); ++y) {
        std::string row;
        for (int x = 0; x < surfaceWidth(s); ++x) {
            Color c = getPixel(s, x, y);
            row.push_back(c == ink ? '#' : c == fill ? 'o' : c == 0xFFFFFF ? '.' : '?');
        }
        rows.push_back(row);
    }
    return rows;
}

using Picture = std::vector<std::string>;

}  // namespace

// The slanted case steps along x, the longer axis, and rounds y: x = 1 gives 0.67 and x = 2 gives
// 1.33, both row 1, while (3, 2) is the end point and stays white. The last case has no length, so
// its only point is also its end point and nothing is painted.
TEST(Painter, ThinLinesLeaveOutTheirEndPoint) {
    struct Case {
        Point from, to;
        Picture expected;
    };
    const Case cases[] = {
        {{1, 1}, {5, 1}, {"......", ".####.", "......"}},
        {{4, 2}, {0, 2}, {"......", "......", ".####."}},
        {{0, 0}, {3, 2}, {"#.....", ".##...", "......"}},
        {{2, 2}, {2, 0}, {"......", "..#...", "..#..."}},
        {{3, 1}, {3, 1}, {"......", "......", "......"}},
    };
    for (const Case& c : cases) {
        SurfacePtr s = whiteSurface(6, 3);
        moveTo(s.get(), c.from.x, c.from.y);
        lineTo(s.get(), c.to.x, c.to.y);
        EXPECT_EQ(picture(s.get()), c.expected) << "from " << c.from.x << "," << c.from.y;
    }
}

TEST(Painter, LineToMovesTheCurrentPositionForTheNextLine) {
    SurfacePtr s = whiteSurface(5, 4);
    moveTo(s.get(), 0, 0);
    lineTo(s.get(), 3, 0);
    lineTo(s.get(), 3, 3);
    // The second line starts where the first one stopped short.
    EXPECT_EQ(picture(s.get()), (Picture{"####.", "...#.", "...#.", "....."}));
    // moveTo returns the position it replaces. That is (3, 3), the end given to the last lineTo,
    // although this pixel was never painted.
    EXPECT_EQ(moveTo(s.get(), 0, 0).y, 3);
}

TEST(Painter, WidePensHaveRoundEndsAndTheirExactWidth) {
    // A single point with a 5-pixel pen is a disc of diameter 5.
    SurfacePtr dot = whiteSurface(9, 9);
    selectPen(dot.get(), solidPen(5, 0x000000));
    moveTo(dot.get(), 4, 4);
    // Unlike a 1-pixel pen, a wide one paints even when the line has no length, because its round
    // ends remain.
    lineTo(dot.get(), 4, 4);
    EXPECT_EQ(picture(dot.get()), (Picture{".........", ".........", "...###...", "..#####..", "..#####..",
                                           "..#####..", "...###...", ".........", "........."}));

    // An even width lies on the pixel corners: 4 rows for width 4.
    SurfacePtr bar = whiteSurface(10, 6);
    selectPen(bar.get(), solidPen(4, 0x000000));
    moveTo(bar.get(), 3, 3);
    // The pen reaches 2 pixels to each side of the corner point: rows 3 - 2 = 1 up to but not
    // including 3 + 2 = 5, and with the round ends columns 3 - 2 = 1 up to but not including 6 + 2
    // = 8.
    lineTo(bar.get(), 6, 3);
    EXPECT_EQ(picture(bar.get()),
              (Picture{"..........", "..#####...", ".#######..", ".#######..", "..#####...", ".........."}));
}

TEST(Painter, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    SurfacePtr s = whiteSurface(8, 6);
    selectBrush(s.get(), solidBrush(0x808080));
    // Right and bottom are exclusive: the box covers columns 1 to 5 and rows 1 to 4, with the
    // outline inside these limits.
    drawRectangle(s.get(), 1, 1, 6, 5);
    EXPECT_EQ(picture(s.get()), (Picture{"........", ".#####..", ".#ooo#..", ".#ooo#..", ".#####..", "........"}));

    // Without a pen the filled area is one pixel narrower and shorter.
    SurfacePtr n = whiteSurface(8, 6);
    selectPen(n.get(), stockPen(StockPen::Null));
    selectBrush(n.get(), solidBrush(0x808080));
    drawRectangle(n.get(), 1, 1, 6, 5);
    EXPECT_EQ(picture(n.get()), (Picture{"........", ".oooo...", ".oooo...", ".oooo...", "........", "........"}));

    // A hollow brush leaves the inside alone.
    SurfacePtr h = whiteSurface(5, 4);
    // The grey is painted beforehand, so that an inside left alone can be told from one filled
    // with white.
    fillRect(h.get(), Rect{0, 0, 5, 4}, 0x808080);
    selectBrush(h.get(), stockBrush(StockBrush::Null));
    drawRectangle(h.get(), 0, 0, 5, 4);
    EXPECT_EQ(picture(h.get()), (Picture{"#####", "#ooo#", "#ooo#", "#####"}));
}

TEST(Painter, SavedSelectionsComeBackOnEveryWayOut) {
    SurfacePtr s = whiteSurface(5, 4);
    selectBrush(s.get(), solidBrush(0x808080));
    // Selecting a font returns the one selected before, and null selects the stock font. This call
    // therefore reads the current font and leaves the stock font selected.
    const text::Font* before = selectFont(s.get(), nullptr);
    auto drawWithOthers = [&](bool leaveEarly) {
        // Its destructor puts pen, brush and font back, so both the early return and the normal
        // end of the lambda restore them. It must be constructed before the selections below, or
        // it would save those instead.
        SavedSelections saved(s.get());
        selectPen(s.get(), stockPen(StockPen::Null));
        selectBrush(s.get(), stockBrush(StockBrush::Null));
        selectFont(s.get(), before);
        if (leaveEarly) return;
        // With null pen and null brush this paints nothing, so the picture checked below comes
        // from the rectangle drawn after the restore.
        drawRectangle(s.get(), 0, 0, 5, 4);
    };
    for (bool leaveEarly : {false, true}) {
        drawWithOthers(leaveEarly);
        // The black pen and grey brush are back, and the stock font.
        drawRectangle(s.get(), 0, 0, 5, 4);
        EXPECT_EQ(picture(s.get()), (Picture{"#####", "#ooo#", "#ooo#", "#####"}));
        EXPECT_EQ(selectFont(s.get(), nullptr), stockFont());
    }
}

TEST(Painter, SelectedFontIsDeletedAndThePreviousFontComesBackOnEveryWayOut) {
    SurfacePtr s = whiteSurface(5, 4);
    text::FontDescription d;
    d.face = "Tahoma";
    d.height = 11;
    text::Font* outer = text::createFont(d);
    selectFont(s.get(), outer);
    auto drawWithOwnFont = [&](bool leaveEarly) {
        // Takes over the new font: leaving the scope selects the previous font again and deletes
        // this one, so the lambda must not delete it itself.
        SelectedFont selected(s.get(), text::createFont(d));
        // Selecting the font that is already selected changes nothing, and the returned value
        // shows which one it was.
        EXPECT_EQ(selectFont(s.get(), selected.font), selected.font);
        if (leaveEarly) return;
        textOut(s.get(), 0, 0, u"A");
    };
    for (bool leaveEarly : {false, true}) {
        drawWithOwnFont(leaveEarly);
        EXPECT_EQ(selectFont(s.get(), outer), outer);
    }
    {
        SelectedFont none(s.get(), nullptr);  // the stock font meanwhile
        EXPECT_EQ(selectFont(s.get(), nullptr), stockFont());
    }
    // This both checks that the outer font came back and takes it off the surface, so that the
    // next line does not delete a font still in use.
    EXPECT_EQ(selectFont(s.get(), nullptr), outer);
    text::deleteFont(outer);
}

TEST(Painter, EllipseTouchesItsBoxAndIsSymmetric) {
    SurfacePtr s = whiteSurface(13, 9);
    selectBrush(s.get(), solidBrush(0x808080));
    // The box leaves a margin of one pixel on each side (columns 1 to 11 of 13), so the ellipse's
    // own symmetry makes whole rows read the same backwards, as the loop below checks.
    drawEllipse(s.get(), 1, 1, 12, 8);
    Picture p = picture(s.get());
    EXPECT_EQ(p, (Picture{".............", "....#####....", "..##ooooo##..", ".#ooooooooo#.", ".#ooooooooo#.",
                          ".#ooooooooo#.", "..##ooooo##..", "....#####....", "............."}));
    for (const std::string& row : p) EXPECT_EQ(row, std::string(row.rbegin(), row.rend()));
}

TEST(Painter, SmallDotsAreRound) {
    // The hanzi views' dots: radius 4 around a point.
    SurfacePtr s = whiteSurface(10, 10);
    selectBrush(s.get(), solidBrush(0x000000));
    // The box from 1 to 9 is 8 pixels wide and centred on the corner point (5, 5). Brush and pen
    // are both black, so outline and inside both show as '#'.
    drawEllipse(s.get(), 1, 1, 9, 9);
    EXPECT_EQ(picture(s.get()), (Picture{"..........", "...####...", "..######..", ".########.", ".########.",
                                         ".########.", ".########.", "..######..", "...####...", ".........."}));
}

TEST(Painter, RoundedRectangleCutsItsCorners) {
    SurfacePtr s = whiteSurface(12, 8);
    selectBrush(s.get(), solidBrush(0x808080));
    // A corner size of 6 means a radius of 3. The centre of pixel (0, 0) lies about 3.54 from the
    // corner's centre (3, 3) and is cut off; that of pixel (1, 0) lies about 2.92 away and stays.
    // Each corner thus loses just one pixel.
    drawRoundRect(s.get(), 0, 0, 12, 8, 6, 6);
    EXPECT_EQ(picture(s.get()), (Picture{".##########.", "#oooooooooo#", "#oooooooooo#", "#oooooooooo#",
                                         "#oooooooooo#", "#oooooooooo#", "#oooooooooo#", ".##########."}));
    SurfacePtr big = whiteSurface(20, 20);
    drawRoundRect(big.get(), 0, 0, 20, 20, 20, 20);
    // With corners as large as the box, it is a circle.
    SurfacePtr circle = whiteSurface(20, 20);
    drawEllipse(circle.get(), 0, 0, 20, 20);
    EXPECT_EQ(picture(big.get()), picture(circle.get()));
}

TEST(Painter, WidePenOutlinesAreCentredOnTheShape) {
    SurfacePtr s = whiteSurface(9, 9);
    selectPen(s.get(), solidPen(3, 0x000000));
    selectBrush(s.get(), solidBrush(0x808080));
    // The 1-pixel outline would run along columns and rows 2 and 6. Three pixels centred on it
    // cover 1 to 3 and 5 to 7, which leaves only (4, 4) for the brush.
    drawRectangle(s.get(), 2, 2, 7, 7);
    EXPECT_EQ(picture(s.get()), (Picture{".........", ".#######.", ".#######.", ".#######.", ".###o###.",
                                         ".#######.", ".#######.", ".#######.", "........."}));
}

TEST(Painter, BlockCopiesCopyAndCombine) {
    SurfacePtr source = whiteSurface(2, 2);
    setPixel(source.get(), 0, 0, 0x0F00FF);
    setPixel(source.get(), 1, 1, 0x000000);
    SurfacePtr target = whiteSurface(4, 4);
    fillRect(target.get(), Rect{0, 0, 4, 4}, 0xF0F0F0);

    // Per channel, 0xF0F0F0 AND 0x0F00FF gives 0x0000F0. White has all bits set and so keeps the
    // target, while black clears it.
    blit(target.get(), 1, 1, 2, 2, source.get(), 0, 0, RasterOp::And);
    EXPECT_EQ(getPixel(target.get(), 1, 1), 0x0000F0u);  // bitwise AND
    EXPECT_EQ(getPixel(target.get(), 2, 1), 0xF0F0F0u);  // white leaves the target
    EXPECT_EQ(getPixel(target.get(), 2, 2), 0x000000u);

    blit(target.get(), 0, 0, 2, 2, source.get(), 0, 0);
    EXPECT_EQ(getPixel(target.get(), 0, 0), 0x0F00FFu);
    EXPECT_EQ(getPixel(target.get(), 1, 0), 0xFFFFFFu);

    // Parts outside either surface are left out, never read or written.
    blit(target.get(), -1, 3, 4, 4, source.get(), -2, 0);
    EXPECT_EQ(getPixel(target.get(), 1, 3), 0x0F00FFu);
}

TEST(Painter, StretchedCopiesTakeTheNearestPixel) {
    SurfacePtr source = whiteSurface(2, 1);
    setPixel(source.get(), 0, 0, 0xFF0000);
    setPixel(source.get(), 1, 0, 0x0000FF);
    SurfacePtr target = whiteSurface(6, 2);
    // Each source pixel covers three target columns: column 2 maps to 2 * 2 / 6 = 0 and column 3
    // to 1, with no blending at the border. The single row is used for both target rows.
    stretchBlit(target.get(), 0, 0, 6, 2, source.get(), 0, 0, 2, 1);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(getPixel(target.get(), x, y), x < 3 ? 0xFF0000u : 0x0000FFu);
}

TEST(Painter, ClipKeepsDrawingInside) {
    SurfacePtr s = whiteSurface(6, 6);
    setClipRect(s.get(), Rect{2, 2, 4, 4});
    fillRect(s.get(), Rect{0, 0, 6, 6}, 0x000000);
    moveTo(s.get(), 0, 3);
    lineTo(s.get(), 6, 3);
    EXPECT_EQ(picture(s.get()), (Picture{"......", "......", "..##..", "..##..", "......", "......"}));
    Region twoSquares = regionFromRect(Rect{0, 0, 1, 1});
    regionAddRect(twoSquares, Rect{5, 5, 6, 6});
    // The new clip replaces the rectangle set before rather than narrowing it: both squares lie
    // outside that rectangle, yet the grey fill reaches them.
    setClipRegion(s.get(), twoSquares);
    fillRect(s.get(), Rect{0, 0, 6, 6}, 0x808080);
    removeClip(s.get());
    EXPECT_EQ(picture(s.get()), (Picture{"o.....", "......", "..##..", "..##..", "......", ".....o"}));
}

TEST(Painter, PatternFillTilesFromTheSurfaceOrigin) {
    SurfacePtr pattern = whiteSurface(2, 2);
    setPixel(pattern.get(), 0, 0, 0x000000);
    setPixel(pattern.get(), 1, 1, 0x000000);
    SurfacePtr s = whiteSurface(5, 3);
    selectBrush(s.get(), patternBrush(pattern.get()));
    // The fill starts at column 1, but the tile is still counted from column 0, so row 0 is black
    // at columns 2 and 4. Tiling from the rectangle's own corner would blacken 1 and 3.
    patternFill(s.get(), Rect{1, 0, 5, 3});
    EXPECT_EQ(picture(s.get()), (Picture{"..#.#", ".#.#.", "..#.#"}));
}

TEST(Painter, TextRunsLastUntilPaintedOver) {
    SurfacePtr s = whiteSurface(120, 40);
    setBackgroundMode(s.get(), BackgroundMode::Transparent);
    setTextColor(s.get(), 0x0000C0);
    textOut(s.get(), 2, 2, u"Close");
    ASSERT_EQ(surfaceTextRuns(s.get()).size(), 1u);
    EXPECT_EQ(surfaceTextRuns(s.get())[0].color, 0x0000C0u);
    Size extent = textExtent(s.get(), u"Close");
    EXPECT_TRUE(rectsEqual(surfaceTextRuns(s.get())[0].rect, rectFromSize(2, 2, extent.cx, extent.cy)));

    // Lines and transparent text over it leave it shown; a fill touching it does not.
    moveTo(s.get(), 0, 5);
    lineTo(s.get(), 100, 5);
    textOut(s.get(), 4, 2, u"x");
    EXPECT_EQ(surfaceTextRuns(s.get()).size(), 2u);
    // The fill covers just 3 x 1 pixels, but a run is dropped as a whole once it is touched. White
    // counts like any other colour.
    fillRect(s.get(), Rect{3, 3, 6, 4}, 0xFFFFFF);
    EXPECT_EQ(surfaceTextRuns(s.get()).size(), 0u);

    // Opaque text paints over what lies under its cell.
    textOut(s.get(), 2, 20, u"one");
    setBackgroundMode(s.get(), BackgroundMode::Opaque);
    textOut(s.get(), 4, 21, u"two");
    ASSERT_EQ(surfaceTextRuns(s.get()).size(), 1u);
    EXPECT_EQ(surfaceTextRuns(s.get())[0].text, u"two");
}

TEST(Painter, CopiesCarryTheirTextRuns) {
    SurfacePtr face = whiteSurface(60, 20);
    textOut(face.get(), 3, 2, u"OK");
    SurfacePtr window = whiteSurface(100, 50);
    textOut(window.get(), 10, 12, u"behind");
    // The run at (3, 2) moves with the pixels to (3 + 10, 2 + 10) = (13, 12), and the run the copy
    // lands on is dropped.
    blit(window.get(), 10, 10, 60, 20, face.get(), 0, 0);
    std::vector<TextRun> runs = surfaceTextRuns(window.get());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, u"OK");
    EXPECT_EQ(runs[0].rect.left, 13);
    EXPECT_EQ(runs[0].rect.top, 12);
    // An AND copy combines pixels and keeps what the target showed.
    blit(window.get(), 50, 30, 60, 20, face.get(), 0, 0, RasterOp::And);
    EXPECT_EQ(surfaceTextRuns(window.get()).size(), 1u);
}

TEST(Painter, FormattedTextWrapsMeasuresAndRemembersTheParagraph) {
    SurfacePtr s = whiteSurface(200, 200);
    text::FontDescription d;
    d.face = "Tahoma";
    d.height = 11;
    d.weight = 700;
    text::Font* font = text::createFont(d);
    selectFont(s.get(), font);
    std::u16string message = u"Would you like to mark removed words as completed?";
    Rect measure{0, 0, 120, 0};
    // With TextCalcRect the call writes the size it needs into the rectangle. The width of 120 is
    // the limit for wrapping, and the height of 0 on entry does not matter.
    int height = drawFormattedText(s.get(), message, measure, TextWordBreak | TextCalcRect);
    int lineHeight = textMetrics(s.get()).height;
    EXPECT_GT(height, lineHeight);
    EXPECT_EQ(height % lineHeight, 0);
    EXPECT_LE(rectWidth(measure), 120);
    EXPECT_EQ(measure.bottom, height);
    EXPECT_TRUE(surfaceTextRuns(s.get()).empty());  // measuring draws nothing

    // Its width is 174 - 54 = 120, the same as when measuring, so the lines must break at the same
    // words and give the same height.
    Rect box{54, 26, 174, 1000};
    EXPECT_EQ(drawFormattedText(s.get(), message, box, TextWordBreak), height);
    std::vector<TextRun> runs = surfaceTextRuns(s.get());
    ASSERT_EQ(int(runs.size()), height / lineHeight);
    for (const TextRun& run : runs) {
        // There is one run per line, but each one gives access to the whole message, not only to
        // its own line.
        EXPECT_EQ(*run.paragraph, message);
        EXPECT_EQ(run.paragraphLines, int(runs.size()));
        EXPECT_LE(run.rect.right, 174);
    }
    // The font must be off the surface before it is deleted.
    selectFont(s.get(), nullptr);
    text::deleteFont(font);
}
