// Lines are rasterised only where they meet the surface: a line reaching far
// outside (a damaged stroke point at 100 000) costs no more than its part
// inside, and that part has exactly the pixels the whole line gives, on the
// plane of scale 1 and on a plane of a larger scale.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core/surface_internal.h"
#include "platform/surface.h"

namespace {

struct SurfaceDeleter {
    void operator()(Surface* s) const { deleteSurface(s); }
};
using SurfacePtr = std::unique_ptr<Surface, SurfaceDeleter>;

// Every plane's pixels, one after the other.
std::vector<std::uint32_t> allPlanes(const Surface* s) {
    std::vector<std::uint32_t> out;
    for (const Plane& p : s->planes) out.insert(out.end(), p.pixels.begin(), p.pixels.end());
    return out;
}

std::vector<std::uint32_t> drawLine(int w, int h, Point from, Point to, int width) {
    SurfacePtr s(createSurface(w, h));
    selectPen(s.get(), solidPen(width, 0x000000));
    moveTo(s.get(), from.x, from.y);
    lineTo(s.get(), to.x, to.y);
    return allPlanes(s.get());
}

std::vector<std::uint32_t> blank(int w, int h) { return allPlanes(SurfacePtr(createSurface(w, h)).get()); }

// The 1-pixel line as Bresenham steps it, pixel by pixel from `a` up to but
// without `b`: which pixels of a w x h picture it paints.
std::vector<bool> steppedLine(int w, int h, Point a, Point b) {
    std::vector<bool> painted(std::size_t(w * h), false);
    int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx + dy, x = a.x, y = a.y;
    while (x != b.x || y != b.y) {
        if (x >= 0 && x < w && y >= 0 && y < h) painted[std::size_t(y * w + x)] = true;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return painted;
}

// The steps of a thin line are found without walking the line, yet every
// line, inside, crossing or passing the surface, keeps Bresenham's pixels.
TEST(LineClipping, ThinLinesKeepBresenhamsPixelsInsideTheSurface) {
    constexpr int kW = 7, kH = 5;
    int mismatches = 0;
    for (int ax = -3; ax <= kW + 2; ++ax)
        for (int ay = -3; ay <= kH + 2; ++ay)
            for (int bx = -3; bx <= kW + 2; ++bx)
                for (int by = -3; by <= kH + 2; ++by) {
                    std::vector<std::uint32_t> drawn = drawLine(kW, kH, Point{ax, ay}, Point{bx, by}, 1);
                    std::vector<bool> expected = steppedLine(kW, kH, Point{ax, ay}, Point{bx, by});
                    for (std::size_t i = 0; i < expected.size(); ++i)
                        if ((drawn[i] == 0x000000) != expected[i]) {
                            ++mismatches;
                            break;
                        }
                }
    EXPECT_EQ(mismatches, 0);
}

// A line from far outside draws, on every plane, the same pixels as its part
// from just outside the surface: the far end lies on the same line, a whole
// number of the line's steps further (so that a thin line steps alike).
TEST(LineClipping, ALineFromFarOutsideDrawsTheSamePixelsAsItsClippedPart) {
    setPlaneScales({1, 3});
    struct Case {
        const char* name;
        Point inside;   // one end, on the surface
        Point step;     // the line's direction in whole pixels
        int farSteps;   // the far end: this many steps away
    };
    const Case cases[] = {
        {"far right, level", {20, 15}, {1, 0}, 100000},
        {"far below, upright", {20, 15}, {0, 1}, 100000},
        {"far up and left, diagonal", {20, 15}, {-1, -1}, 100000},
        {"far down and right, shallow", {5, 5}, {2, 1}, 50000},
        {"far up and right, steep", {30, 25}, {1, -3}, 33000},
        {"at the end of the int range", {5, 5}, {1, 1}, INT_MAX - 5},
    };
    constexpr int kW = 40, kH = 30;
    constexpr int kNearSteps = 100;  // beyond the surface by more than any pen
    for (const Case& c : cases) {
        const Point far{c.inside.x + c.step.x * c.farSteps, c.inside.y + c.step.y * c.farSteps};
        const Point near{c.inside.x + c.step.x * kNearSteps, c.inside.y + c.step.y * kNearSteps};
        for (int width : {1, 2, 7, 8}) {
            SCOPED_TRACE(testing::Message() << c.name << ", width " << width);
            std::vector<std::uint32_t> clipped = drawLine(kW, kH, near, c.inside, width);
            EXPECT_NE(clipped, blank(kW, kH)) << "something is drawn";
            EXPECT_EQ(drawLine(kW, kH, far, c.inside, width), clipped) << "towards the surface";
            EXPECT_EQ(drawLine(kW, kH, c.inside, far, width), drawLine(kW, kH, c.inside, near, width))
                << "away from it";
        }
    }
    // Lines that pass the surface by, with both ends far outside, draw nothing.
    EXPECT_EQ(drawLine(kW, kH, Point{-100000, -20}, Point{100000, -20}, 8), blank(kW, kH));
    EXPECT_EQ(drawLine(kW, kH, Point{INT_MIN, INT_MIN}, Point{INT_MAX, INT_MIN}, 8), blank(kW, kH));
    EXPECT_EQ(drawLine(kW, kH, Point{INT_MIN, INT_MAX}, Point{INT_MIN, INT_MIN}, 1), blank(kW, kH));
    setPlaneScales({1});
}

}  // namespace
