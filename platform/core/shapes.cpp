// Lines, rectangles, rounded rectangles and ellipses.
#include <algorithm>
#include <utility>
#include <cmath>
#include <vector>

#include "platform/core/surface_internal.h"

using namespace surface_detail;

namespace {

// A 1-pixel line from a to b without the end point (Bresenham).
void thinLine(Surface* s, Point a, Point b, Color color) {
    int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    int x = a.x, y = a.y;
    while (x != b.x || y != b.y) {
        paintSpan(s, y, x, x + 1, color);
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
}

// A wide line: every pixel whose centre is within width / 2 of the segment.
// Odd widths centre the path on the pixel centres, even widths on the pixel
// corners, so that the painted band is exactly `width` pixels across.
void wideLine(Surface* s, Point a, Point b, int width, Color color) {
    double offset = (width % 2) ? 0.5 : 0.0;
    double ax = a.x + offset, ay = a.y + offset, bx = b.x + offset, by = b.y + offset;
    double r = width / 2.0, r2 = r * r + 1e-9;
    double vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
    int top = int(std::floor(std::min(ay, by) - r)), bottom = int(std::ceil(std::max(ay, by) + r));
    int left = int(std::floor(std::min(ax, bx) - r)), right = int(std::ceil(std::max(ax, bx) + r));
    for (int y = top; y <= bottom; ++y) {
        int runStart = 0;
        bool inRun = false;
        for (int x = left; x <= right + 1; ++x) {
            bool inside = false;
            if (x <= right) {
                double px = x + 0.5 - ax, py = y + 0.5 - ay;
                double t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0, 1.0) : 0.0;
                double qx = px - t * vx, qy = py - t * vy;
                inside = qx * qx + qy * qy <= r2;
            }
            if (inside && !inRun) {
                runStart = x;
                inRun = true;
            } else if (!inside && inRun) {
                paintSpan(s, y, runStart, x, color);
                inRun = false;
            }
        }
    }
}

// Rounded-box membership of a pixel centre; corner 0 x 0 is a plain box and a
// corner as large as the box is an ellipse.
struct RoundBox {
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

RoundBox makeBox(int left, int top, int right, int bottom, double cornerW, double cornerH) {
    double w = right - left, h = bottom - top;
    double rx = std::clamp(cornerW, 0.0, w) / 2.0, ry = std::clamp(cornerH, 0.0, h) / 2.0;
    return RoundBox{double(left), double(top), double(right), double(bottom), rx, ry};
}

// Paints the inside of `shape` within `bounds` row by row, choosing the pen
// colour for pixels where `isOutline` holds and the brush elsewhere. Runs of
// one colour are painted together.
template <typename Inside, typename Outline>
void paintShape(Surface* s, const Rect& bounds, Inside inside, Outline isOutline, const Pen& pen,
                const Brush& brush) {
    bool fill = brush.kind != BrushKind::Hollow && (brush.kind != BrushKind::Pattern || brush.pattern);
    constexpr std::int64_t kNothing = -1;
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        std::int64_t runColor = kNothing;
        int runStart = bounds.left;
        for (int x = bounds.left; x <= bounds.right; ++x) {
            std::int64_t c = kNothing;
            if (x < bounds.right && inside(x, y)) {
                if (pen.visible && isOutline(x, y)) {
                    c = pen.color;
                } else if (fill) {
                    c = brush.color;
                    if (brush.kind == BrushKind::Pattern) {
                        const Surface* p = brush.pattern;
                        int px = ((x % p->width) + p->width) % p->width;
                        int py = ((y % p->height) + p->height) % p->height;
                        c = p->pixels[std::size_t(py) * p->width + px];
                    }
                }
            }
            if (c == runColor) continue;
            if (runColor != kNothing) paintSpan(s, y, runStart, x, Color(runColor));
            runColor = c;
            runStart = x;
        }
    }
    if (fill) forgetRunsUnder(s, clipToBounds(s, bounds));
}

// Outlines and fills a rounded box with the surface's pen and brush.
void drawRoundBox(Surface* s, int left, int top, int right, int bottom, double cornerW, double cornerH) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const Pen& pen = s->pen;
    if (!pen.visible) {
        // The null pen leaves a shape one pixel smaller.
        RoundBox box = makeBox(left, top, right - 1, bottom - 1, cornerW, cornerH);
        paintShape(
            s, Rect{left, top, right - 1, bottom - 1}, [&](int x, int y) { return box.contains(x, y); },
            [](int, int) { return false; }, pen, s->brush);
    } else if (pen.width <= 1) {
        RoundBox box = makeBox(left, top, right, bottom, cornerW, cornerH);
        auto inside = [&](int x, int y) { return box.contains(x, y); };
        auto ring = [&](int x, int y) {
            return !box.contains(x - 1, y) || !box.contains(x + 1, y) || !box.contains(x, y - 1) ||
                   !box.contains(x, y + 1);
        };
        paintShape(s, Rect{left, top, right, bottom}, inside, ring, pen, s->brush);
    } else {
        // A wide pen is centred on the 1-pixel outline.
        int outside = (pen.width - 1) / 2, inward = pen.width - outside;
        RoundBox outer = makeBox(left - outside, top - outside, right + outside, bottom + outside,
                                 cornerW > 0 ? cornerW + 2 * outside : 0, cornerH > 0 ? cornerH + 2 * outside : 0);
        RoundBox inner = makeBox(left + inward, top + inward, std::max(left + inward, right - inward),
                                 std::max(top + inward, bottom - inward), std::max(0.0, cornerW - 2 * inward),
                                 std::max(0.0, cornerH - 2 * inward));
        paintShape(
            s, Rect{left - outside, top - outside, right + outside, bottom + outside},
            [&](int x, int y) { return outer.contains(x, y); },
            [&](int x, int y) { return !inner.contains(x, y); }, pen, s->brush);
    }
    markChanged(s);
}

}  // namespace

Point moveTo(Surface* s, int x, int y) {
    std::lock_guard lock(s->mutex);
    return std::exchange(s->position, Point{x, y});
}

void lineTo(Surface* s, int x, int y) {
    std::lock_guard lock(s->mutex);
    Point from = s->position;
    Point to{x, y};
    s->position = to;
    if (!s->pen.visible) return;
    if (s->pen.width <= 1) thinLine(s, from, to, s->pen.color);
    else wideLine(s, from, to, s->pen.width, s->pen.color);
    markChanged(s);
}

void drawRectangle(Surface* s, int left, int top, int right, int bottom) {
    std::lock_guard lock(s->mutex);
    drawRoundBox(s, left, top, right, bottom, 0, 0);
}

void drawRoundRect(Surface* s, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
    std::lock_guard lock(s->mutex);
    drawRoundBox(s, left, top, right, bottom, cornerWidth, cornerHeight);
}

void drawEllipse(Surface* s, int left, int top, int right, int bottom) {
    std::lock_guard lock(s->mutex);
    drawRoundBox(s, left, top, right, bottom, std::abs(right - left), std::abs(bottom - top));
}
