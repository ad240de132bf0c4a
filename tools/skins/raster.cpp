/*
 * Keeps pixels in one row-by-row array and builds the drawing on two primitives: setPixel for
 * exact colours and blendPixel for partial cover. Shapes are closures that answer whether a point
 * is inside; paintShape samples them and turns the hits into a blend amount. Later paint covers
 * earlier paint, so call order decides what stays visible.
 */
#include "tools/skins/raster.h"

#include <algorithm>
#include <cmath>

Raster makeRaster(int width, int height, Color fill) {
    return Raster{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, fill)};
}

// Does no bounds check, so callers must pass coordinates inside the raster.
std::uint32_t pixelAt(const Raster& raster, int x, int y) {
    return raster.pixels[static_cast<std::size_t>(y) * raster.width + x];
}

// Drops writes outside the raster, which lets fills, lines and blits overhang its edges. The mask
// keeps the top byte zero.
void setPixel(Raster& raster, int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= raster.width || y >= raster.height) return;
    raster.pixels[static_cast<std::size_t>(y) * raster.width + x] = color & 0xFFFFFF;
}

void fillRect(Raster& raster, Rect rect, Color color) {
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) setPixel(raster, x, y, color);
}

void horizontalLine(Raster& raster, int x0, int x1, int y, Color color) {
    fillRect(raster, Rect{x0, y, x1, y + 1}, color);
}

void verticalLine(Raster& raster, int x, int y0, int y1, Color color) {
    fillRect(raster, Rect{x, y0, x + 1, y1}, color);
}

// Blends each 8-bit channel separately: from 0x00 to 0x80 at 0.25 gives 32. Clamping the amount
// keeps a channel within 0 to 255, so it can't spill into its neighbour.
Color mixColors(Color from, Color to, double amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    Color result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        double a = (from >> shift) & 0xFF;
        double b = (to >> shift) & 0xFF;
        result |= static_cast<Color>(std::lround(a + (b - a) * amount)) << shift;
    }
    return result;
}

// The bounds test must come before pixelAt, which reads unchecked.
void blendPixel(Raster& raster, int x, int y, Color color, double amount) {
    if (x < 0 || y < 0 || x >= raster.width || y >= raster.height || amount <= 0) return;
    setPixel(raster, x, y, mixColors(pixelAt(raster, x, y), color, amount));
}

// Tests 25 points per pixel, at offsets 0.1, 0.3, 0.5, 0.7 and 0.9 on each axis; 10 hits blend the
// colour in at 0.4. `area` limits the pixels touched without changing the shape, so one shape can
// be painted row by row in different colours.
void paintShape(Raster& raster, const Shape& inside, Color color, Rect area) {
    constexpr int samples = 5;  // per axis
    area = rectIntersection(area, Rect{0, 0, raster.width, raster.height});
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            int hits = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx)
                    hits += inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples);
            blendPixel(raster, x, y, color, static_cast<double>(hits) / (samples * samples));
        }
    }
}

void paintShape(Raster& raster, const Shape& inside, Color color) {
    paintShape(raster, inside, color, Rect{0, 0, raster.width, raster.height});
}

Shape discShape(double cx, double cy, double radius) {
    return [=](double x, double y) { return std::hypot(x - cx, y - cy) < radius; };
}

Shape ringShape(double cx, double cy, double outer, double inner) {
    return [=](double x, double y) {
        double d = std::hypot(x - cx, y - cy);
        return d < outer && d >= inner;
    };
}

// t is the nearest place on the segment, held to 0..1 so the ends come out round. On a line from
// (0, 0) to (10, 0), the point (12, 0) gets t = 1 and distance 2. A zero-length line becomes a
// disc.
Shape capsuleShape(double x0, double y0, double x1, double y1, double halfWidth) {
    return [=](double x, double y) {
        double dx = x1 - x0, dy = y1 - y0;
        double length2 = dx * dx + dy * dy;
        double t = length2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.0, 1.0) : 0.0;
        return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) < halfWidth;
    };
}

// Even-odd rule: each edge crossed to the right of the point flips the answer, so corners may run
// in either direction.
Shape polygonShape(std::vector<Spot> corners) {
    return [corners = std::move(corners)](double x, double y) {
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            double xi = corners[i].x, yi = corners[i].y, xj = corners[j].x, yj = corners[j].y;
            // A horizontal edge fails the first test, so the division never sees yj == yi.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside;
    };
}

// Measures the distance to the box shrunk by the radius. In a 10x10 box at the origin with radius
// 3, (1, 1) clamps to (3, 3) and is inside at 2.83, while (0.5, 0.5) is outside at 3.54. The
// radius must not exceed half of either side, or the clamp bounds cross.
Shape roundedBoxShape(double left, double top, double right, double bottom, double radius) {
    return [=](double x, double y) {
        if (x < left || x >= right || y < top || y >= bottom) return false;
        double cx = std::clamp(x, left + radius, right - radius);
        double cy = std::clamp(y, top + radius, bottom - radius);
        return std::hypot(x - cx, y - cy) < radius;
    };
}

void blit(Raster& target, const Raster& source, int x, int y) {
    for (int row = 0; row < source.height; ++row)
        for (int column = 0; column < source.width; ++column)
            setPixel(target, x + column, y + row, pixelAt(source, column, row));
}

// The rectangle must lie wholly inside the source, since pixelAt does not clip.
Raster crop(const Raster& source, int x, int y, int w, int h) {
    Raster piece = makeRaster(w, h, 0xFFFFFF);
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column) setPixel(piece, column, row, pixelAt(source, x + column, y + row));
    return piece;
}

LibraryBitmap toLibraryBitmap(const Raster& raster) {
    return LibraryBitmap{raster.width, raster.height, raster.pixels};
}
