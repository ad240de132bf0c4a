/*
 * Computes the pixel geometry behind tracing, direction arrows and stroke markers, without drawing
 * anything. The functions share no state. Fractions are cut off rather than rounded, and the place
 * where that happens differs between variants, so reordering a sum can move a result by a pixel.
 */
#include "hanzi/stroke_geometry.h"

#include <cmath>
#include <cstdlib>

#include "hanzi/exact_arithmetic.h"

using exact::minus32;
using exact::trunc32;

namespace {

constexpr double kPi = 3.141593;
constexpr double kHalfPi = 1.5707965;
constexpr double kBarbSpread = 0.6;
constexpr int kShaftEnd = 16;

struct ArrowSizes {
    int shaftStart;
    int barb;
};
ArrowSizes sizesOf(ArrowVariant variant) {
    return variant == ArrowVariant::Review ? ArrowSizes{6, 7} : ArrowSizes{5, 6};
}

}  // namespace

int pixelDistance(Point a, Point b) {
    const std::int32_t dx = minus32(b.x, a.x);
    const std::int32_t dy = minus32(b.y, a.y);
    return trunc32(std::sqrt(static_cast<double>(exact::dot32(dx, dx, dy, dy))));
}

// The dot product of a-b and a-p, scaled but not divided by the segment's length: at b it is 1 for
// a segment of 5 pixels and 4 for one of 10. It is negative when p lies behind a.
double progressAlong(Point a, Point b, Point p) {
    return 0.04 * exact::dot32(minus32(b.x, a.x), minus32(p.x, a.x), minus32(b.y, a.y), minus32(p.y, a.y));
}

// The right and lower edges are excluded: side 8 around x = 10 accepts 6 to 13.
bool inSquare(Point m, int side, Point p) {
    const long long h = side / 2;
    return m.x - h <= p.x && p.x < m.x + h && m.y - h <= p.y && p.y < m.y + h;
}

// Under the Animation rule 11 points give index 10, but 12 give 8. Zero points would give -1, so
// callers need at least one.
int arrowTargetIndex(int pointCount, ArrowRule rule) {
    const bool short_ = rule == ArrowRule::Animation ? pointCount < 12 : pointCount <= 8;
    return short_ ? pointCount - 1 : 8;
}

ArrowShape directionArrow(Point start, Point target, ArrowVariant variant) {
    const ArrowSizes sizes = sizesOf(variant);
    int sx = sizes.shaftStart, sy = 0, hx = kShaftEnd, hy = 0;
    const std::int32_t rise = minus32(target.y, start.y);
    // For start (0, 0), target (30, 40) and a shaft start of 6, k is 0.75 and q is 0.64, so the
    // shaft runs from (3, 4) to (9, 12). Smaller rises keep the horizontal defaults, which also
    // keeps zero out of the division.
    if (std::llabs(rise) > 4) {
        const double k = static_cast<double>(minus32(target.x, start.x)) / rise;
        const double q = 1.0 / (k * k + 1.0);
        hy = trunc32(std::sqrt(kShaftEnd * kShaftEnd * q));
        sy = trunc32(std::sqrt(sizes.shaftStart * sizes.shaftStart * q));
        // The roots are positive, so the sign must be set before hx and sx are derived from hy and
        // sy.
        if (target.y < start.y) {
            hy = -hy;
            sy = -sy;
        }
        hx = trunc32(hy * k);
        sx = trunc32(sy * k);
    }
    ArrowShape arrow;
    arrow.shaftStart = Point{start.x + sx, start.y + sy};
    arrow.tip = Point{start.x + hx, start.y + hy};

    double theta = hx != 0 ? std::atan(static_cast<double>(hy) / hx) : -kHalfPi;
    if (target.x < start.x || hx == 0) theta += kPi;
    const double phi1 = (kHalfPi - theta) - kBarbSpread;
    const double phi2 = theta - kBarbSpread;
    const double m = sizes.barb;
    const Point tip = arrow.tip;
    // Cutting the offset or the final coordinate differs: tip 20 less 5.7 gives 15 here, but 14 in
    // the other branch.
    if (variant == ArrowVariant::Review) {
        arrow.barb1 = Point{tip.x - trunc32(m * std::sin(phi1)), tip.y - trunc32(m * std::cos(phi1))};
        arrow.barb2 = Point{tip.x - trunc32(m * std::cos(phi2)), tip.y - trunc32(m * std::sin(phi2))};
    } else {
        arrow.barb1 = Point{trunc32(tip.x - m * std::sin(phi1)), trunc32(tip.y - m * std::cos(phi1))};
        arrow.barb2 = Point{trunc32(tip.x - m * std::cos(phi2)), trunc32(tip.y - m * std::sin(phi2))};
    }
    return arrow;
}

Point markerOffset(MarkerVariant variant, const Point* starts, int stroke, Point thirdPoint, int penWidth) {
    const Point own = starts[stroke];
    Point offset{};
    switch (variant) {
        case MarkerVariant::Review:
            for (int i = 0; i < stroke; ++i) {
                if (!inSquare(own, 8, starts[i])) continue;
                // Every earlier start nearby adds its own shift, measured from that start: a
                // distance of 10 adds 21.
                offset.x -= trunc32(-2.15 * minus32(thirdPoint.x, starts[i].x));
                offset.y -= trunc32(-2.15 * minus32(thirdPoint.y, starts[i].y));
            }
            return offset;
        case MarkerVariant::StrokeOrder: {
            Point marker = own;
            for (int i = 0; i < stroke; ++i) {
                if (!inSquare(own, 6, starts[i])) continue;
                // Each hit moves on from the marker's current place: with own x 0 and third point
                // x 10, the first gives 19 and the second brings it back to 2.
                marker.x -= trunc32(-1.95 * minus32(thirdPoint.x, marker.x));
                marker.y -= trunc32(-1.95 * minus32(thirdPoint.y, marker.y));
            }
            return Point{marker.x - own.x, marker.y - own.y};
        }
        case MarkerVariant::Practice:
            for (int i = 0; i < stroke; ++i) {
                if (!inSquare(own, penWidth, starts[i])) continue;
                // The shift does not depend on which start matched, so the first hit settles it.
                return Point{trunc32(2.15 * minus32(thirdPoint.x, own.x)), trunc32(2.15 * minus32(thirdPoint.y, own.y))};
            }
            return offset;
    }
    return offset;
}
