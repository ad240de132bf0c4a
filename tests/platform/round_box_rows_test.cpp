// Rounded boxes, rectangles and ellipses are painted a row at a time: each
// row's run is found from its two ends. They must keep exactly the pixels of
// the rule they are defined by, tested pixel by pixel: a pixel belongs to the
// box when its centre lies inside; a 1-pixel pen paints the pixels inside
// with a 4-neighbour outside; a wide pen paints what lies inside the grown
// box and outside the shrunk one; the null pen leaves a box one pixel
// smaller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace {

constexpr Color kPen = 0x000080, kBrush = 0x00C000, kPaper = 0xFFFFFF;
// The pattern brush: a 2 x 2 tile, tiled from the surface's origin.
constexpr Color kTile[2][2] = {{0x102030, 0x405060}, {0x708090, 0xA0B0C0}};

enum class Fill { None, Solid, Pattern };

struct Box {
    double left, top, right, bottom, rx, ry;
    bool contains(int x, int y) const {
        double px = x + 0.5, py = y + 0.5;
        if (px < left || px > right || py < top || py > bottom) return false;
        if (rx <= 0 || ry <= 0) return true;
        double cx = px < left + rx ? left + rx : (px > right - rx ? right - rx : px);
        double cy = py < top + ry ? top + ry : (py > bottom - ry ? bottom - ry : py);
        double nx = (px - cx) / rx, ny = (py - cy) / ry;
        return nx * nx + ny * ny <= 1.0 + 1e-9;
    }
};

Box box(int left, int top, int right, int bottom, double cornerW, double cornerH) {
    double w = right - left, h = bottom - top;
    return Box{double(left), double(top), double(right), double(bottom), std::clamp(cornerW, 0.0, w) / 2.0,
               std::clamp(cornerH, 0.0, h) / 2.0};
}

struct Shape {
    int left, top, right, bottom, cornerW, cornerH;
    int penWidth;  // 0: the null pen
    Fill fill;
};

Color brushAt(const Shape& s, int x, int y) {
    if (s.fill == Fill::None) return kPaper;
    return s.fill == Fill::Solid ? kBrush : kTile[y & 1][x & 1];
}

// The colour the rule gives pixel (x, y).
Color expectedPixel(const Shape& s, int x, int y) {
    if (s.penWidth == 0) {
        Box b = box(s.left, s.top, s.right - 1, s.bottom - 1, s.cornerW, s.cornerH);
        return b.contains(x, y) ? brushAt(s, x, y) : kPaper;
    }
    if (s.penWidth == 1) {
        Box b = box(s.left, s.top, s.right, s.bottom, s.cornerW, s.cornerH);
        if (!b.contains(x, y)) return kPaper;
        bool ring = !b.contains(x - 1, y) || !b.contains(x + 1, y) || !b.contains(x, y - 1) || !b.contains(x, y + 1);
        return ring ? kPen : brushAt(s, x, y);
    }
    int outside = (s.penWidth - 1) / 2, inward = s.penWidth - outside;
    Box outer = box(s.left - outside, s.top - outside, s.right + outside, s.bottom + outside,
                    s.cornerW > 0 ? s.cornerW + 2 * outside : 0, s.cornerH > 0 ? s.cornerH + 2 * outside : 0);
    Box inner = box(s.left + inward, s.top + inward, std::max(s.left + inward, s.right - inward),
                    std::max(s.top + inward, s.bottom - inward), std::max(0, s.cornerW - 2 * inward),
                    std::max(0, s.cornerH - 2 * inward));
    if (!outer.contains(x, y)) return kPaper;
    return !inner.contains(x, y) ? kPen : brushAt(s, x, y);
}

TEST(RoundBoxRows, EveryShapeKeepsThePixelsOfItsRule) {
    constexpr int kW = 48, kH = 40;
    std::vector<Shape> shapes;
    // Plain boxes, rounded boxes, ellipses (corner as large as the box), and
    // corners larger than the box, thin and flat ones, partly outside.
    const int corners[][2] = {{0, 0}, {1, 1}, {5, 3}, {20, 20}, {7, 30}, {200, 200}};
    const int rects[][4] = {{2, 3, 30, 25}, {0, 0, 48, 40}, {10, 10, 11, 30}, {4, 4, 40, 6},
                            {-8, -5, 20, 15}, {30, 20, 60, 55}, {5, 5, 5, 5}, {20, 18, 23, 21}};
    for (const auto& r : rects)
        for (const auto& c : corners)
            for (int pen : {0, 1, 2, 3, 6})
                for (Fill fill : {Fill::Solid, Fill::None, Fill::Pattern}) shapes.push_back(Shape{r[0], r[1], r[2], r[3], c[0], c[1], pen, fill});
    // Ellipses as drawEllipse asks for them: the corner is the box.
    for (const auto& r : rects)
        for (int pen : {0, 1, 4}) shapes.push_back(Shape{r[0], r[1], r[2], r[3], r[2] - r[0], r[3] - r[1], pen, Fill::Solid});
    Surface* tile = createSurface(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) setPixel(tile, x, y, kTile[y][x]);
    for (const Shape& s : shapes) {
        SCOPED_TRACE(testing::Message() << "box " << s.left << "," << s.top << "-" << s.right << "," << s.bottom
                                        << " corner " << s.cornerW << "x" << s.cornerH << " pen " << s.penWidth
                                        << " fill " << int(s.fill));
        Surface* surface = createSurface(kW, kH);
        fillRect(surface, Rect{0, 0, kW, kH}, kPaper);
        selectPen(surface, s.penWidth ? solidPen(s.penWidth, kPen) : stockPen(StockPen::Null));
        selectBrush(surface, s.fill == Fill::Solid     ? solidBrush(kBrush)
                             : s.fill == Fill::Pattern ? patternBrush(tile)
                                                       : stockBrush(StockBrush::Null));
        drawRoundRect(surface, s.left, s.top, s.right, s.bottom, s.cornerW, s.cornerH);
        std::vector<std::uint32_t> drawn = surfacePixels(surface);
        deleteSurface(surface);
        int wrong = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (drawn[std::size_t(y) * kW + x] != expectedPixel(s, x, y) && wrong++ == 0) {
                    firstX = x;
                    firstY = y;
                }
        EXPECT_EQ(wrong, 0) << "first at " << firstX << "," << firstY;
    }
    deleteSurface(tile);
}

}  // namespace
