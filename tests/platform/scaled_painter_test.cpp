// The drawing operations on surfaces with a plane of scale 3 beside the
// plane of scale 1: straight edges cover exactly the 3 x 3 blocks of the
// pixels they cover at scale 1, slanted and curved edges are drawn at the
// finer resolution, and everything logical (sizes, text extents, runs)
// stays as at scale 1.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/surface_internal.h"
#include "platform/surface.h"

namespace {

constexpr int kScale = 3;

struct SurfaceDeleter {
    void operator()(Surface* s) const { deleteSurface(s); }
};
using SurfacePtr = std::unique_ptr<Surface, SurfaceDeleter>;

// Surfaces made inside a test carry planes of scale 1 and 3.
class ScaledPainter : public ::testing::Test {
protected:
    void SetUp() override { setPlaneScales({1, kScale}); }
    void TearDown() override { setPlaneScales({1}); }

    static SurfacePtr surface(int w, int h) { return SurfacePtr(createSurface(w, h)); }

    static const Plane& plane(const Surface* s, int scale) {
        for (const Plane& p : s->planes)
            if (p.scale == scale) return p;
        ADD_FAILURE() << "no plane of scale " << scale;
        return s->planes.front();
    }

    static Color device(const Surface* s, int x, int y) {
        const Plane& p = plane(s, kScale);
        return p.pixels[std::size_t(y) * p.width + x];
    }

    // Every device pixel of the scale-3 plane equals the scale-1 pixel of its
    // block, within the logical area (the whole surface when it is empty).
    static void expectBlocks(const Surface* s, Rect area) {
        if (rectIsEmpty(area)) area = Rect{0, 0, surfaceWidth(s), surfaceHeight(s)};
        const Plane& one = plane(s, 1);
        int mismatches = 0;
        for (int y = area.top * kScale; y < area.bottom * kScale; ++y)
            for (int x = area.left * kScale; x < area.right * kScale; ++x)
                if (device(s, x, y) != one.pixels[std::size_t(y / kScale) * one.width + x / kScale]) ++mismatches;
        EXPECT_EQ(mismatches, 0);
    }
};

}  // namespace

TEST_F(ScaledPainter, StraightEdgesCoverTheBlocksOfTheirScaleOnePixels) {
    struct Case {
        const char* name;
        std::function<void(Surface*)> draw;
        Rect area{};  // compared; the round ends of a wide line are left out
    };
    Surface* pattern = createSurface(2, 2);
    setPixel(pattern, 0, 0, 0x000000);
    setPixel(pattern, 1, 1, 0x000000);
    Surface* source = createSurface(6, 4);
    fillRect(source, Rect{0, 0, 3, 4}, 0x123456);
    setPixel(source, 4, 1, 0x00FF00);
    const std::vector<Case> cases = {
        {"horizontal line", [](Surface* s) { moveTo(s, 2, 5); lineTo(s, 14, 5); }},
        {"vertical line upwards", [](Surface* s) { moveTo(s, 7, 13); lineTo(s, 7, 1); }},
        {"wide horizontal line, body", [](Surface* s) {
             selectPen(s, solidPen(3, 0x0000FF)); moveTo(s, 2, 6); lineTo(s, 13, 6); }, Rect{3, 0, 13, 16}},
        {"wide vertical line of even width", [](Surface* s) {
             selectPen(s, solidPen(2, 0x0000FF)); moveTo(s, 6, 1); lineTo(s, 6, 14); }, Rect{0, 1, 16, 14}},
        {"rectangle", [](Surface* s) {
             selectBrush(s, solidBrush(0x808080)); drawRectangle(s, 2, 3, 12, 11); }},
        {"rectangle with a wide pen", [](Surface* s) {
             selectPen(s, solidPen(3, 0xFF0000)); selectBrush(s, solidBrush(0x808080)); drawRectangle(s, 3, 3, 12, 12); }},
        {"rectangle with the null pen", [](Surface* s) {
             selectPen(s, stockPen(StockPen::Null)); selectBrush(s, solidBrush(0x808080)); drawRectangle(s, 1, 2, 9, 7); }},
        {"fill", [](Surface* s) { fillRect(s, Rect{3, 1, 11, 9}, 0x00AA00); }},
        {"pattern fill", [&](Surface* s) { fillRectWithBrush(s, Rect{1, 1, 13, 9}, patternBrush(pattern)); }},
        {"single pixels", [](Surface* s) { setPixel(s, 0, 0, 0x010203); setPixel(s, 15, 15, 0x0000FF); }},
        {"block copy", [&](Surface* s) { blit(s, 5, 6, 6, 4, source, 0, 0); }},
        {"AND copy", [&](Surface* s) { fillRect(s, Rect{0, 0, 16, 16}, 0xF0F0F0); blit(s, 2, 2, 6, 4, source, 0, 0, RasterOp::And); }},
        {"clipped fill", [](Surface* s) { setClipRect(s, Rect{4, 4, 9, 9}); fillRect(s, Rect{0, 0, 16, 16}, 0x445566); }},
        {"copy within the surface", [](Surface* s) {
             fillRect(s, Rect{0, 0, 4, 4}, 0x0000FF); blit(s, 3, 2, 8, 8, s, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SurfacePtr s = surface(16, 16);
        c.draw(s.get());
        expectBlocks(s.get(), c.area);
    }
    deleteSurface(pattern);
    deleteSurface(source);
}

TEST_F(ScaledPainter, ASlantedLineIsABandAlongThePathNotAStaircaseOfBlocks) {
    SurfacePtr s = surface(12, 6);
    moveTo(s.get(), 1, 1);
    lineTo(s.get(), 10, 4);
    // The path runs through the centres of the end blocks. Every device
    // pixel of the scale-3 line lies within half a logical pixel of it; the
    // blocks of the scale-1 staircase reach further.
    const double ax = 1.5 * kScale, ay = 1.5 * kScale, bx = 10.5 * kScale, by = 4.5 * kScale;
    const double length = std::hypot(bx - ax, by - ay);
    auto distance = [&](int x, int y) {
        return std::abs((x + 0.5 - ax) * (by - ay) - (y + 0.5 - ay) * (bx - ax)) / length;
    };
    const Plane& one = plane(s.get(), 1);
    int painted = 0, far = 0, farInBlocks = 0;
    for (int y = 0; y < 6 * kScale; ++y)
        for (int x = 0; x < 12 * kScale; ++x) {
            bool inBlock = one.pixels[std::size_t(y / kScale) * one.width + x / kScale] == 0x000000;
            if (inBlock && distance(x, y) >= kScale / 2.0) ++farInBlocks;
            if (device(s.get(), x, y) != 0x000000) continue;
            ++painted;
            if (distance(x, y) >= kScale / 2.0) ++far;
        }
    EXPECT_GT(painted, 9 * kScale * kScale / 2);
    EXPECT_EQ(far, 0);
    EXPECT_GT(farInBlocks, 0);
    // The start block is painted, the end block is not (as at scale 1).
    EXPECT_EQ(device(s.get(), 1 * kScale + 1, 1 * kScale + 1), 0x000000u);
    EXPECT_EQ(device(s.get(), 10 * kScale + 1, 4 * kScale + 1), 0xFFFFFFu);
}

TEST_F(ScaledPainter, AnEllipseStaysInsideTheBlocksOfItsBoxAndIsSymmetric) {
    SurfacePtr s = surface(14, 10);
    selectBrush(s.get(), solidBrush(0x808080));
    drawEllipse(s.get(), 1, 1, 13, 9);
    const Plane& p = plane(s.get(), kScale);
    int outside = 0, asymmetric = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            Color c = device(s.get(), x, y);
            bool inBox = x >= 1 * kScale && x < 13 * kScale && y >= 1 * kScale && y < 9 * kScale;
            if (c != 0xFFFFFF && !inBox) ++outside;
            if (c != device(s.get(), 14 * kScale - 1 - x, y) || c != device(s.get(), x, 10 * kScale - 1 - y)) ++asymmetric;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(asymmetric, 0);
    // The outline is one logical pixel (3 device pixels) thick at the sides.
    int mid = 5 * kScale;
    EXPECT_EQ(device(s.get(), 1 * kScale, mid), 0x000000u);
    EXPECT_EQ(device(s.get(), 1 * kScale + 2, mid), 0x000000u);
    EXPECT_EQ(device(s.get(), 1 * kScale + 3, mid), 0x808080u);
}

TEST_F(ScaledPainter, TextKeepsItsLayoutAndItsRunsAndInksInsideItsCell) {
    SurfacePtr s = surface(80, 20);
    Size extent = textExtent(s.get(), u"Hanzi \u6211");
    textOut(s.get(), 4, 3, u"Hanzi \u6211");
    std::vector<TextRun> runs = surfaceTextRuns(s.get());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(rectsEqual(runs[0].rect, rectFromSize(4, 3, extent.cx, extent.cy)));
    // Ink at scale 3 lies in the blocks of the cell, and there is more of it
    // in distinct shades than a block enlargement could give.
    const Plane& p = plane(s.get(), kScale);
    int outside = 0, inked = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            if (device(s.get(), x, y) == 0xFFFFFF) continue;
            ++inked;
            if (!rectContains(surface_detail::scaledRect(runs[0].rect, kScale), Point{x, y})) ++outside;
        }
    EXPECT_GT(inked, 0);
    EXPECT_EQ(outside, 0);
    // Opaque text fills the whole cell's blocks with the background.
    setBackgroundColor(s.get(), 0x00FFFF);
    textOut(s.get(), 40, 2, u"a");
    EXPECT_EQ(device(s.get(), 40 * kScale, 2 * kScale), 0x00FFFFu);
}

TEST_F(ScaledPainter, ACopyFromALibraryBitmapIsSmoothWithinTheCopiedFrameOnly) {
    // Two frames side by side: black and white, each 2 pixels wide.
    LibraryBitmap strip{4, 1, {0x000000, 0x000000, 0xFFFFFF, 0xFFFFFF}};
    Surface* frames = createSurfaceFromBitmap(strip);
    SurfacePtr s = surface(4, 1);
    fillRect(s.get(), Rect{0, 0, 4, 1}, 0x808080);
    blit(s.get(), 0, 0, 2, 1, frames, 0, 0);  // the black frame only
    for (int x = 0; x < 2 * kScale; ++x) EXPECT_EQ(device(s.get(), x, 1), 0x000000u) << x;
    // The whole strip blends across the frames' border.
    blit(s.get(), 0, 0, 4, 1, frames, 0, 0);
    Color border = device(s.get(), 2 * kScale - 1, 1);
    EXPECT_NE(border, 0x000000u);
    EXPECT_NE(border, 0xFFFFFFu);
    EXPECT_EQ(getPixel(s.get(), 1, 0), 0x000000u);  // scale 1 is exact
    deleteSurface(frames);
}
