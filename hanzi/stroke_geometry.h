#pragma once
// The small formulas the renderer, the stroke order exercise and the tracing
// judgement share, all in view pixels. The arithmetic is exact: doubles where
// doubles are used, truncation toward zero, 32-bit integer products, and the
// constants as written (3.141593 and 1.5707965, not pi and pi/2), because
// the tracing thresholds are tuned to these very values.
#include "platform/geometry.h"

// Length of a - b, truncated.
int pixelDistance(Point a, Point b);

// How far P has advanced from A in the direction of B: 0.04 times the dot
// product of B - A and P - A. Not normalised, so its scale follows the
// spacing of the stroke's points; negative behind A.
double progressAlong(Point a, Point b, Point p);

// P lies in the square of side `side` centred on M: left and top edges
// inside, right and bottom edges outside.
bool inSquare(Point m, int side, Point p);

// Which point the direction arrow of an n-point stroke aims at.
enum class ArrowRule {
    Animation,       // the review and practice animations: the last point below 12 points, else point 8
    StaticPractice,  // the practice view's drawing: the last point up to 8 points, else point 8
};
int arrowTargetIndex(int pointCount, ArrowRule rule);

// The two arrow shapes: review (shaft from 6 to 16 pixels, barbs 7 pixels,
// barb offsets truncated before they are subtracted) and practice (shaft
// from 5 to 16 pixels, barbs 6 pixels, subtracted in doubles).
enum class ArrowVariant { Review, Practice };

struct ArrowShape {
    Point shaftStart;
    Point tip;
    Point barb1;
    Point barb2;
};
// The arrow on the first segment of a stroke from `start` towards `target`.
ArrowShape directionArrow(Point start, Point target, ArrowVariant variant);

// Where a stroke's number marker goes when earlier strokes start at nearly
// the same place: it is pushed along the stroke, towards its third point.
enum class MarkerVariant {
    Review,       // 8 x 8 square; every collision adds 2.15 x (third point - the earlier start)
    StrokeOrder,  // 6 x 6 square; every collision adds 1.95 x (third point - the marker so far)
    Practice,     // pen-width square; any collision gives 2.15 x (third point - own start), once
};
// The offset of the marker of stroke `stroke` from its start: `starts` holds
// the starts of strokes 0 to `stroke`, `thirdPoint` is the stroke's third
// point (or its stand-in), `penWidth` sizes the practice variant's square.
Point markerOffset(MarkerVariant variant, const Point* starts, int stroke, Point thirdPoint, int penWidth = 0);
