#pragma once
// Whether a converted stroke can be traced in the writing exercise: the
// exercise's own tracing judgement follows a pen along the stroke in the
// practice view's pixels, as a careful learner would draw it. The converter
// keeps a sampling of the stroke only when that pen gets through without a
// single warning (see convertStroke).
#include <vector>

#include "platform/geometry.h"
#include "tools/chardb/stroke_rules.h"

namespace chardb {

// How a pen's exact position becomes a whole pixel: to the nearest one, or
// down to the one it lies in (as a pointer that reports the pixel under it).
// Where whole pixels fall decides whether a pen at the target's edge is 3 or
// 4 pixels off, so a stroke must not fit only one of them.
enum class PenRounding { Nearest, Down };

// Stylus positions every `step` pixels along the polyline, rounded to whole
// pixels without repeats, ending on its last point (its first point, where
// the stylus comes down, is not included). `sideways` (one value per
// position, in pixels) pushes each position off the line at right angles.
std::vector<Point> penAlong(const std::vector<Point>& line, double step, const std::vector<double>& sideways = {},
                            PenRounding rounding = PenRounding::Nearest);

// A pen moving 1 pixel and one moving 2 pixels per stylus event along the
// stroke, its positions rounded either way, down on its first point and up
// on its last, all finish it with no warning and no backward move.
bool tracesCleanly(const std::vector<StrokePoint>& stroke);

}  // namespace chardb
