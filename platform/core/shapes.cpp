// Lines, rectangles, rounded rectangles and ellipses, on every plane of a
// surface.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/surface_internal.h"

using namespace surface_detail;

namespace {

// Every line is rasterised only where it meets its plane: a line may reach
// far outside the surface (a damaged stroke point), and its cost must stay
// bounded by the surface. The pixels inside are exactly those the whole line
// would give.

// A value clamped into [lo, hi] before it becomes an int, so that a
// coordinate far outside the plane never overflows.
int clampedInt(double v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : int(v); }

// A 1-pixel line from a to b without the end point, as Bresenham's algorithm
// steps it (with the error term e = dx - dy at the start, a step across when
// 2e >= -dy and a step down when 2e <= dx). Along the longer axis it moves one
// pixel per step; the other coordinate after t steps is, in closed form,
// floor((2 t short + long) / (2 long)), the longer axis taking the tie.
// So only the steps whose pixel lies on the plane are visited: the first one
// divides, the others carry the remainder along, and the pixels of one row
// are painted as one span (a horizontal line is a single span).
void thinLine(Surface* s, Plane& plane, Point a, Point b, Color color) {
    using Wide = __int128;
    const std::int64_t dx = std::abs(std::int64_t(b.x) - a.x), dy = std::abs(std::int64_t(b.y) - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    const bool acrossMajor = dx >= dy;
    const std::int64_t steps = acrossMajor ? dx : dy, minor = acrossMajor ? dy : dx;
    if (steps == 0) return;
    // Steps whose coordinate along the longer axis lies on the plane.
    const std::int64_t start = acrossMajor ? a.x : a.y, sign = acrossMajor ? sx : sy;
    const std::int64_t extent = acrossMajor ? plane.width : plane.height;
    std::int64_t first = sign > 0 ? -start : start - (extent - 1);
    std::int64_t last = sign > 0 ? extent - 1 - start : start;
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, steps - 1);
    if (first > last) return;
    if (minor == 0) {
        // Horizontal: one span; vertical: one pixel a row.
        const std::int64_t from = start + sign * first, to = start + sign * last;
        const std::int64_t low = std::min(from, to), high = std::max(from, to) + 1;
        if (acrossMajor) {
            if (a.y >= 0 && a.y < plane.height) paintDeviceSpan(s, plane, a.y, int(low), int(high), color);
        } else if (a.x >= 0 && a.x < plane.width) {
            for (std::int64_t y = low; y < high; ++y) paintDeviceSpan(s, plane, int(y), a.x, a.x + 1, color);
        }
        return;
    }
    // across(t) = quotient of (2 t minor + steps) by 2 steps; from one step to
    // the next the numerator grows by 2 minor <= 2 steps, so the quotient
    // grows by at most one.
    const std::int64_t divisor = 2 * steps, increment = 2 * minor;
    const Wide numerator = Wide(2) * first * minor + steps;
    std::int64_t across = std::int64_t(numerator / divisor);
    std::int64_t remainder = std::int64_t(numerator % divisor);
    // A run of pixels on one device row, painted when the row changes.
    std::int64_t runY = 0, runFrom = 0, runTo = 0;
    bool inRun = false;
    auto flush = [&] {
        if (inRun) paintDeviceSpan(s, plane, int(runY), int(runFrom), int(runTo), color);
        inRun = false;
    };
    for (std::int64_t t = first; t <= last; ++t) {
        const std::int64_t x = acrossMajor ? a.x + sx * t : a.x + sx * across;
        const std::int64_t y = acrossMajor ? a.y + sy * across : a.y + sy * t;
        remainder += increment;
        if (remainder >= divisor) {
            remainder -= divisor;
            ++across;
        }
        if (x < 0 || x >= plane.width || y < 0 || y >= plane.height) {
            flush();
            continue;
        }
        if (inRun && y == runY && x == runTo) {
            ++runTo;
        } else if (inRun && y == runY && x + 1 == runFrom) {
            --runFrom;
        } else {
            flush();
            inRun = true;
            runY = y;
            runFrom = x;
            runTo = x + 1;
        }
    }
    flush();
}

// A wide line: every pixel whose centre is within width / 2 of the segment.
// Odd widths centre the path on the pixel centres, even widths on the pixel
// corners, so that the painted band is exactly `width` pixels across.
void wideLine(Surface* s, Plane& plane, Point a, Point b, int width, Color color) {
    double offset = (width % 2) ? 0.5 : 0.0;
    double ax = a.x + offset, ay = a.y + offset, bx = b.x + offset, by = b.y + offset;
    double r = width / 2.0, r2 = r * r + 1e-9;
    double vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
    // The line's bounding box, within the plane.
    int top = clampedInt(std::floor(std::min(ay, by) - r), 0, plane.height);
    int bottom = clampedInt(std::ceil(std::max(ay, by) + r), -1, plane.height - 1);
    int left = clampedInt(std::floor(std::min(ax, bx) - r), 0, plane.width);
    int right = clampedInt(std::ceil(std::max(ax, bx) + r), -1, plane.width - 1);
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
                paintDeviceSpan(s, plane, y, runStart, x, color);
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

// The pixels x in [from, to) of row y whose centres lie in the box, as
// [x0, x1). Every row of a rounded box is one run of pixels: the membership
// test only grows towards the box's middle (its rounding is monotone too), so
// the run is found from both ends and the pixels between are inside without
// testing them.
bool boxRowAtScaleOne(const RoundBox& box, int y, int from, int to, int& x0, int& x1) {
    const double py = y + 0.5;
    if (py < box.top || py > box.bottom || from >= to) return false;
    x0 = from;
    while (x0 < to && !box.contains(x0, y)) ++x0;
    if (x0 == to) return false;
    x1 = to;
    while (x1 > x0 && !box.contains(x1 - 1, y)) --x1;
    return true;
}

// Paints [x0, x1) of row y with the brush (one span for a solid brush, runs
// of one colour for a pattern).
void fillRowAtScaleOne(Surface* s, Plane& plane, int y, int x0, int x1, const Brush& brush) {
    if (x0 >= x1 || !brushFills(brush)) return;
    if (brush.kind != BrushKind::Pattern) {
        paintDeviceSpan(s, plane, y, x0, x1, brush.color & 0xFFFFFF);
        return;
    }
    int runStart = x0;
    Color runColor = brushColorAt(brush, 1, x0, y);
    for (int x = x0 + 1; x < x1; ++x) {
        Color c = brushColorAt(brush, 1, x, y);
        if (c == runColor) continue;
        paintDeviceSpan(s, plane, y, runStart, x, runColor);
        runStart = x;
        runColor = c;
    }
    paintDeviceSpan(s, plane, y, runStart, x1, runColor);
}

// Outlines and fills a rounded box with the surface's pen and brush, one
// logical pixel per device pixel, row by row: the outline is the pixels of
// the outer shape outside the inner part, and the brush fills the inner part.
void drawRoundBoxAtScaleOne(Surface* s, Plane& plane, int left, int top, int right, int bottom, double cornerW,
                            double cornerH) {
    const Pen& pen = s->pen;
    const Brush& brush = s->brush;
    // Rows outside the plane are never painted.
    auto rows = [&](int from, int to, auto paintRow) {
        for (int y = std::max(from, 0); y < std::min(to, plane.height); ++y) paintRow(y);
    };
    auto outlineAround = [&](int y, int x0, int x1, int ix0, int ix1) {
        if (ix0 >= ix1) {
            paintDeviceSpan(s, plane, y, x0, x1, pen.color);
            return;
        }
        paintDeviceSpan(s, plane, y, x0, ix0, pen.color);
        fillRowAtScaleOne(s, plane, y, ix0, ix1, brush);
        paintDeviceSpan(s, plane, y, ix1, x1, pen.color);
    };
    if (!pen.visible) {
        // The null pen leaves a shape one pixel smaller.
        RoundBox box = makeBox(left, top, right - 1, bottom - 1, cornerW, cornerH);
        rows(top, bottom - 1, [&](int y) {
            int x0, x1;
            if (boxRowAtScaleOne(box, y, left, right - 1, x0, x1)) fillRowAtScaleOne(s, plane, y, x0, x1, brush);
        });
    } else if (pen.width <= 1) {
        // The outline is every pixel inside with a neighbour outside: the
        // ends of its row and whatever the rows above and below do not cover.
        RoundBox box = makeBox(left, top, right, bottom, cornerW, cornerH);
        rows(top, bottom, [&](int y) {
            int x0, x1, ux0, ux1, dx0, dx1;
            if (!boxRowAtScaleOne(box, y, left, right, x0, x1)) return;
            int ix0 = x0 + 1, ix1 = x1 - 1;
            if (boxRowAtScaleOne(box, y - 1, left, right, ux0, ux1) &&
                boxRowAtScaleOne(box, y + 1, left, right, dx0, dx1)) {
                ix0 = std::max({ix0, ux0, dx0});
                ix1 = std::min({ix1, ux1, dx1});
            } else {
                ix1 = ix0;
            }
            outlineAround(y, x0, x1, ix0, ix1);
        });
    } else {
        // A wide pen is centred on the 1-pixel outline.
        int outside = (pen.width - 1) / 2, inward = pen.width - outside;
        RoundBox outer = makeBox(left - outside, top - outside, right + outside, bottom + outside,
                                 cornerW > 0 ? cornerW + 2 * outside : 0, cornerH > 0 ? cornerH + 2 * outside : 0);
        RoundBox inner = makeBox(left + inward, top + inward, std::max(left + inward, right - inward),
                                 std::max(top + inward, bottom - inward), std::max(0.0, cornerW - 2 * inward),
                                 std::max(0.0, cornerH - 2 * inward));
        rows(top - outside, bottom + outside, [&](int y) {
            int x0, x1, ix0, ix1;
            if (!boxRowAtScaleOne(outer, y, left - outside, right + outside, x0, x1)) return;
            if (!boxRowAtScaleOne(inner, y, x0, x1, ix0, ix1)) ix0 = ix1 = x0;
            outlineAround(y, x0, x1, ix0, ix1);
        });
    }
}

// --- Larger scales --------------------------------------------------------
// On a plane of scale k every shape is the same logical shape drawn at the
// plane's resolution: straight edges land on block boundaries (a horizontal
// or vertical line, a rectangle, a fill cover exactly the k x k blocks of
// the pixels they cover at scale 1), while slanted and curved edges follow
// the true outline instead of a staircase of blocks.

// A device row's candidate range for `lo <= (px - ox) * cx + c0 < hi` as px
// varies, narrowed into [from, to]; false when no px qualifies.
bool narrow(double ox, double cx, double c0, double lo, double hi, double& from, double& to) {
    if (std::abs(cx) < 1e-12) return c0 >= lo - 1e-9 && c0 < hi + 1e-9;
    double a = (lo - c0) / cx + ox, b = (hi - c0) / cx + ox;
    if (a > b) std::swap(a, b);
    from = std::max(from, a);
    to = std::min(to, b);
    return from <= to;
}

// Paints, row by row, the device pixels whose centres pass `inside`, testing
// only the pixels in the range `candidates` gives for the row (one pixel of
// margin on each side).
template <typename Candidates, typename Inside>
void paintRows(Surface* s, Plane& plane, double top, double bottom, Candidates candidates, Inside inside,
               Color color) {
    int firstRow = clampedInt(std::floor(top) - 1, 0, plane.height);
    int lastRow = clampedInt(std::ceil(bottom), -1, plane.height - 1);
    for (int y = firstRow; y <= lastRow; ++y) {
        double py = y + 0.5, from = -1e18, to = 1e18;
        if (!candidates(py, from, to)) continue;
        int x0 = clampedInt(std::floor(from) - 1, 0, plane.width);
        int x1 = clampedInt(std::ceil(to) + 1, -1, plane.width - 1);
        int runStart = -1;
        for (int x = x0; x <= x1 + 1; ++x) {
            bool in = x <= x1 && inside(x + 0.5, py);
            if (in && runStart < 0) runStart = x;
            if (!in && runStart >= 0) {
                paintDeviceSpan(s, plane, y, runStart, x, color);
                runStart = -1;
            }
        }
    }
}

// A 1-pixel line at scale k: a band k device pixels wide centred on the
// segment between the centres of the first and the last block, starting at
// the first block's outer edge and stopping where the last block begins, so
// that the end point stays unpainted as at scale 1 and the next segment of a
// polyline starts exactly there.
void thinLineScaled(Surface* s, Plane& plane, Point a, Point b, Color color) {
    if (a.x == b.x && a.y == b.y) return;
    if (a.x == b.x || a.y == b.y) {
        // Horizontal or vertical: the band is exactly the blocks from the
        // start up to the end block.
        const std::int64_t k = plane.scale;
        std::int64_t left = a.x, right = std::int64_t(a.x) + 1, top = a.y, bottom = std::int64_t(a.y) + 1;
        if (a.y == b.y) {
            left = a.x < b.x ? a.x : std::int64_t(b.x) + 1;
            right = a.x < b.x ? b.x : std::int64_t(a.x) + 1;
        } else {
            top = a.y < b.y ? a.y : std::int64_t(b.y) + 1;
            bottom = a.y < b.y ? b.y : std::int64_t(a.y) + 1;
        }
        // The blocks' device pixels, within the plane.
        const int x0 = int(std::clamp<std::int64_t>(left * k, 0, plane.width));
        const int x1 = int(std::clamp<std::int64_t>(right * k, 0, plane.width));
        const int y1 = int(std::clamp<std::int64_t>(bottom * k, 0, plane.height));
        for (int y = int(std::clamp<std::int64_t>(top * k, 0, plane.height)); y < y1; ++y)
            paintDeviceSpan(s, plane, y, x0, x1, color);
        return;
    }
    const double k = plane.scale, half = k / 2;
    double ax = (a.x + 0.5) * k, ay = (a.y + 0.5) * k, bx = (b.x + 0.5) * k, by = (b.y + 0.5) * k;
    double len = std::hypot(bx - ax, by - ay);
    if (len == 0) return;
    double ux = (bx - ax) / len, uy = (by - ay) / len;
    // Along the segment: t in [-half, len - half); across: |d| < half.
    auto candidates = [&](double py, double& from, double& to) {
        return narrow(ax, ux, (py - ay) * uy, -half, len - half, from, to) &&
               narrow(ax, -uy, (py - ay) * ux, -half, half, from, to);
    };
    auto inside = [&](double px, double py) {
        double t = (px - ax) * ux + (py - ay) * uy, d = (py - ay) * ux - (px - ax) * uy;
        return t >= -half - 1e-9 && t < len - half - 1e-9 && std::abs(d) < half - 1e-9;
    };
    paintRows(s, plane, std::min(ay, by) - k, std::max(ay, by) + k, candidates, inside, color);
}

// A wide line at scale k: the scale-1 rule (every pixel whose centre lies
// within width / 2 of the segment) with the segment and the width scaled.
void wideLineScaled(Surface* s, Plane& plane, Point a, Point b, int width, Color color) {
    const double k = plane.scale;
    double offset = (width % 2) ? 0.5 : 0.0;
    double ax = (a.x + offset) * k, ay = (a.y + offset) * k, bx = (b.x + offset) * k, by = (b.y + offset) * k;
    double r = width * k / 2.0, r2 = r * r + 1e-9;
    double vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy, len = std::sqrt(len2);
    auto disc = [&](double cx, double cy, double py, double& from, double& to) {
        double dy = py - cy;
        if (dy * dy > r2) return false;
        double dx = std::sqrt(r2 - dy * dy);
        from = std::min(from, cx - dx);
        to = std::max(to, cx + dx);
        return true;
    };
    auto candidates = [&](double py, double& from, double& to) {
        double lo = 1e18, hi = -1e18;
        bool any = disc(ax, ay, py, lo, hi);
        any = disc(bx, by, py, lo, hi) || any;
        if (len > 0) {
            double ux = vx / len, uy = vy / len, bandFrom = -1e18, bandTo = 1e18;
            if (narrow(ax, ux, (py - ay) * uy, 0, len, bandFrom, bandTo) &&
                narrow(ax, -uy, (py - ay) * ux, -r, r, bandFrom, bandTo)) {
                lo = std::min(lo, bandFrom);
                hi = std::max(hi, bandTo);
                any = true;
            }
        }
        from = lo;
        to = hi;
        return any;
    };
    auto inside = [&](double px, double py) {
        double qx = px - ax, qy = py - ay;
        double t = len2 > 0 ? std::clamp((qx * vx + qy * vy) / len2, 0.0, 1.0) : 0.0;
        qx -= t * vx;
        qy -= t * vy;
        return qx * qx + qy * qy <= r2;
    };
    paintRows(s, plane, std::min(ay, by) - r, std::max(ay, by) + r, candidates, inside, color);
}

// The device pixels of a row whose centres lie in a rounded box: [x0, x1).
bool boxRow(const RoundBox& box, double py, int& x0, int& x1) {
    if (py < box.top || py > box.bottom) return false;
    double lo = box.left, hi = box.right;
    if (box.rx > 0 && box.ry > 0) {
        double cy = py < box.top + box.ry ? box.top + box.ry : (py > box.bottom - box.ry ? box.bottom - box.ry : py);
        double ny = (py - cy) / box.ry, q = 1.0 + 1e-9 - ny * ny;
        if (q < 0) return false;
        double dx = box.rx * std::sqrt(q);
        lo = std::max(lo, box.left + box.rx - dx);
        hi = std::min(hi, box.right - box.rx + dx);
    }
    x0 = int(std::ceil(lo - 0.5));
    x1 = int(std::floor(hi - 0.5)) + 1;
    return x0 < x1;
}

// A rounded box at scale k: the scale-1 geometry (outline of the pen's width
// centred on the box's outermost ring, the null pen's one pixel smaller box)
// with every coordinate scaled; a 1-pixel outline is k device pixels thick.
void drawRoundBoxScaled(Surface* s, Plane& plane, int left, int top, int right, int bottom, double cornerW,
                        double cornerH) {
    const int k = plane.scale;
    const Pen& pen = s->pen;
    const Brush& brush = s->brush;
    bool fill = brushFills(brush);
    RoundBox outer, inner;
    bool outline = pen.visible;
    if (!outline) {
        outer = makeBox(left * k, top * k, (right - 1) * k, (bottom - 1) * k, cornerW * k, cornerH * k);
    } else {
        int width = std::max(1, pen.width);
        int outside = (width - 1) / 2, inward = width - outside;
        outer = makeBox((left - outside) * k, (top - outside) * k, (right + outside) * k, (bottom + outside) * k,
                        cornerW > 0 ? (cornerW + 2 * outside) * k : 0, cornerH > 0 ? (cornerH + 2 * outside) * k : 0);
        inner = makeBox((left + inward) * k, (top + inward) * k, std::max(left + inward, right - inward) * k,
                        std::max(top + inward, bottom - inward) * k, std::max(0.0, cornerW - 2 * inward) * k,
                        std::max(0.0, cornerH - 2 * inward) * k);
    }
    int firstRow = std::max(0, int(std::floor(outer.top))), lastRow = std::min(plane.height, int(std::ceil(outer.bottom)) + 1);
    for (int y = firstRow; y < lastRow; ++y) {
        double py = y + 0.5;
        int ox0, ox1;
        if (!boxRow(outer, py, ox0, ox1)) continue;
        int ix0 = ox1, ix1 = ox1;  // the part the brush fills
        if (!outline) {
            ix0 = ox0;
        } else if (!boxRow(inner, py, ix0, ix1) || inner.right <= inner.left || inner.bottom <= inner.top) {
            ix0 = ix1 = ox1;
        }
        ix0 = std::clamp(ix0, ox0, ox1);
        ix1 = std::clamp(ix1, ix0, ox1);
        if (outline) {
            paintDeviceSpan(s, plane, y, ox0, ix0, pen.color);
            paintDeviceSpan(s, plane, y, ix1, ox1, pen.color);
        }
        if (!fill || ix0 >= ix1) continue;
        if (brush.kind == BrushKind::Solid) {
            paintDeviceSpan(s, plane, y, ix0, ix1, brush.color & 0xFFFFFF);
        } else {
            for (int x = ix0; x < ix1; ++x) paintDeviceSpan(s, plane, y, x, x + 1, brushColorAt(brush, k, x, y));
        }
    }
}

// Outlines and fills a rounded box with the surface's pen and brush on
// every plane.
void drawRoundBox(Surface* s, int left, int top, int right, int bottom, double cornerW, double cornerH) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    for (Plane& plane : s->planes) {
        if (plane.scale == 1) drawRoundBoxAtScaleOne(s, plane, left, top, right, bottom, cornerW, cornerH);
        else drawRoundBoxScaled(s, plane, left, top, right, bottom, cornerW, cornerH);
    }
    bool fill = brushFills(s->brush);
    if (fill) {
        // The area the fill may have covered, as the scale-1 drawing gives it.
        int grow = s->pen.visible ? (std::max(1, s->pen.width) - 1) / 2 : 0;
        int shrink = s->pen.visible ? 0 : 1;
        forgetRunsUnder(s, clipToBounds(s, Rect{left - grow, top - grow, right + grow - shrink, bottom + grow - shrink}));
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
    for (Plane& plane : s->planes) {
        if (s->pen.width <= 1) {
            if (plane.scale == 1) thinLine(s, plane, from, to, s->pen.color);
            else thinLineScaled(s, plane, from, to, s->pen.color);
        } else {
            if (plane.scale == 1) wideLine(s, plane, from, to, s->pen.width, s->pen.color);
            else wideLineScaled(s, plane, from, to, s->pen.width, s->pen.color);
        }
    }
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
