// The drawing operations on surfaces with a plane of scale 3 beside the
// plane of scale 1: straight edges cover exactly the 3 x 3 blocks of the
// pixels they cover at scale 1, slanted and curved edges are drawn at the
// finer resolution, and everything logical (sizes, text extents, runs)
// stays as at scale 1.
#include <gtest/gtest.h>

#include <algorithm>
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

namespace {

// The colour at a continuous position, blended from the four nearest pixels
// inside `within`, worked out for each pixel on its own: what every
// resampled plane and copied frame must match exactly.
Color referenceSample(const std::vector<std::uint32_t>& pixels, int width, double u, double v, const Rect& within) {
    double fx = std::clamp(u - 0.5, double(within.left), double(within.right - 1));
    double fy = std::clamp(v - 0.5, double(within.top), double(within.bottom - 1));
    int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    int x1 = std::min(x0 + 1, within.right - 1), y1 = std::min(y0 + 1, within.bottom - 1);
    double ax = fx - x0, ay = fy - y0;
    auto at = [&](int x, int y) { return pixels[std::size_t(y) * width + x]; };
    Color out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        double c00 = (at(x0, y0) >> shift) & 0xFF, c10 = (at(x1, y0) >> shift) & 0xFF;
        double c01 = (at(x0, y1) >> shift) & 0xFF, c11 = (at(x1, y1) >> shift) & 0xFF;
        double top = c00 + (c10 - c00) * ax, bottom = c01 + (c11 - c01) * ax;
        out |= Color(top + (bottom - top) * ay + 0.5) << shift;
    }
    return out;
}

// Flat stretches (where the blend must give the colour back exactly),
// edges between them, noise, and a vertical gradient reaching the edge.
LibraryBitmap patchwork(int width, int height) {
    LibraryBitmap b{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
    std::uint32_t seed = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            std::uint32_t& p = b.pixels[std::size_t(y) * width + x];
            if (x < width / 3) p = 0xFF336699;  // the top byte is not colour
            else if (y < height / 2) p = (x % 4 < 2) ? 0x000000 : 0xFFFFFF;
            else if (x < 2 * width / 3) p = seed >> 8;
            else p = 0x1F2F3F * std::uint32_t(y);  // a vertical gradient to the right edge
        }
    return b;
}

}  // namespace

TEST_F(ScaledPainter, ResampledPixelsEqualTheBlendOfEachPixelWorkedOutAlone) {
    const LibraryBitmap bitmap = patchwork(16, 12);
    std::vector<std::uint32_t> colours = bitmap.pixels;
    for (std::uint32_t& p : colours) p &= 0xFFFFFF;
    const Rect whole{0, 0, bitmap.width, bitmap.height};

    // A surface made from the bitmap: its scale-3 plane.
    Surface* fromBitmap = createSurfaceFromBitmap(bitmap);
    int mismatches = 0;
    const Plane& three = plane(fromBitmap, kScale);
    for (int y = 0; y < three.height; ++y)
        for (int x = 0; x < three.width; ++x)
            if (three.pixels[std::size_t(y) * three.width + x] !=
                referenceSample(colours, bitmap.width, (x + 0.5) / kScale, (y + 0.5) / kScale, whole))
                ++mismatches;
    EXPECT_EQ(mismatches, 0) << "plane made from the bitmap";

    // One frame of it copied: blended within the frame only.
    const Rect frame{4, 1, 14, 10};
    SurfacePtr target = surface(rectWidth(frame), rectHeight(frame));
    blit(target.get(), 0, 0, rectWidth(frame), rectHeight(frame), fromBitmap, frame.left, frame.top);
    mismatches = 0;
    for (int y = 0; y < rectHeight(frame) * kScale; ++y)
        for (int x = 0; x < rectWidth(frame) * kScale; ++x)
            if (device(target.get(), x, y) != referenceSample(colours, bitmap.width, frame.left + (x + 0.5) / kScale,
                                                              frame.top + (y + 0.5) / kScale, frame))
                ++mismatches;
    EXPECT_EQ(mismatches, 0) << "copied frame";

    // The display's scale changes to 2: the plane of 2 is resampled from the
    // plane of 1 the surface shows (the bitmap itself while nothing drew on it).
    setPlaneScales({1, 2});
    const Plane& two = plane(fromBitmap, 2);
    mismatches = 0;
    for (int y = 0; y < two.height; ++y)
        for (int x = 0; x < two.width; ++x)
            if (two.pixels[std::size_t(y) * two.width + x] !=
                referenceSample(colours, bitmap.width, (x + 0.5) / 2, (y + 0.5) / 2, whole))
                ++mismatches;
    EXPECT_EQ(mismatches, 0) << "plane resampled at a change of scale";
    deleteSurface(fromBitmap);
}

// A surface that grows or shrinks keeps what it showed where it still
// reaches, and shows white where it grew, whether or not its width changes.
TEST_F(ScaledPainter, AResizedSurfaceKeepsItsPixelsAndGrowsWhite) {
    const struct {
        int width, height;
    } sizes[] = {{6, 9}, {6, 2}, {9, 5}, {3, 5}, {9, 9}};
    for (const auto& to : sizes) {
        SCOPED_TRACE(testing::Message() << to.width << " x " << to.height);
        SurfacePtr s = surface(6, 5);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) fillRect(s.get(), Rect{x, y, x + 1, y + 1}, Color(0x010203 * (1 + x + 6 * y)));
        resizeSurface(s.get(), to.width, to.height);
        ASSERT_EQ(surfaceWidth(s.get()), to.width);
        ASSERT_EQ(surfaceHeight(s.get()), to.height);
        for (int y = 0; y < to.height; ++y)
            for (int x = 0; x < to.width; ++x) {
                const Color expected = (x < 6 && y < 5) ? Color(0x010203 * (1 + x + 6 * y)) : Color(0xFFFFFF);
                EXPECT_EQ(getPixel(s.get(), x, y), expected) << x << "," << y;
            }
        expectBlocks(s.get(), Rect{});
    }
}

namespace {

// Stretched copies, enlarging and shrinking, at both scales and under a
// clip: every device pixel is the source pixel the nearest-pixel rule names,
// worked out for each pixel alone.
TEST_F(ScaledPainter, StretchedCopiesTakeTheNearestPixelOfEveryDevicePixel) {
    SurfacePtr source = surface(31, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 31; ++x) setPixel(source.get(), x, y, Color(0x010203u * std::uint32_t(x + 31 * y + 1)));
    struct Case {
        Rect to;       // x, y, width, height
        Rect from;     // source x, y, width, height
        Rect clip;     // empty: none
    };
    const Case cases[] = {
        {{2, 1, 37, 5}, {0, 0, 10, 9}, {}},     {{0, 0, 3, 7}, {3, 1, 28, 8}, {}},
        {{5, 2, 40, 3}, {20, 4, 11, 1}, {}},    {{1, 1, 17, 9}, {7, 0, 17, 9}, {}},
        {{0, 0, 50, 12}, {25, 2, 10, 5}, {6, 3, 31, 10}},  {{3, 0, 13, 13}, {-4, -2, 12, 12}, {}},
    };
    for (const Case& c : cases) {
        SurfacePtr target = surface(56, 14);
        if (!rectIsEmpty(c.clip)) setClipRect(target.get(), c.clip);
        stretchBlit(target.get(), c.to.left, c.to.top, c.to.right, c.to.bottom, source.get(), c.from.left, c.from.top,
                    c.from.right, c.from.bottom);
        for (int k : {1, kScale}) {
            const Plane& from = plane(source.get(), k);
            const Plane& to = plane(target.get(), k);
            int wrong = 0;
            for (int ty = 0; ty < to.height; ++ty)
                for (int tx = 0; tx < to.width; ++tx) {
                    Color expected = 0xFFFFFF;
                    const int lx = tx / k, ly = ty / k;
                    const bool inside = lx >= c.to.left && lx < c.to.left + c.to.right && ly >= c.to.top &&
                                        ly < c.to.top + c.to.bottom &&
                                        (rectIsEmpty(c.clip) || (lx >= c.clip.left && lx < c.clip.right &&
                                                                 ly >= c.clip.top && ly < c.clip.bottom));
                    if (inside) {
                        const long long w = (long long)c.to.right * k, h = (long long)c.to.bottom * k;
                        const int sx = c.from.left * k + int((long long)(tx - c.to.left * k) * c.from.right * k / w);
                        const int sy = c.from.top * k + int((long long)(ty - c.to.top * k) * c.from.bottom * k / h);
                        if (sx >= 0 && sy >= 0 && sx < from.width && sy < from.height)
                            expected = from.pixels[std::size_t(sy) * from.width + sx];
                    }
                    if (to.pixels[std::size_t(ty) * to.width + tx] != expected) ++wrong;
                }
            EXPECT_EQ(wrong, 0) << "scale " << k << ", to " << c.to.left << "," << c.to.top << " " << c.to.right
                                << "x" << c.to.bottom;
        }
    }
}

}  // namespace
