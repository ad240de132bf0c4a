#include "hanzi/view_transforms.h"

#include <cstdint>

#include "hanzi/exact_arithmetic.h"

namespace {

using exact::trunc32;

// The scales are written as the expressions they come from: the rounding of
// each double expression is part of the result.
const double kReviewScale = 107.0 / (0.9 * 100.0);
const double kPracticeScale = -0.8264462809917356;  // -100 / 121
const double kOrderScale = 107.0 / (2.55 * 22.0);

int reviewX(int x) { return trunc32(x * kReviewScale + 1.0) / 4 + 5; }
int reviewY(int y) { return trunc32(y * kReviewScale + 5.0) / 4; }
int practice(int v) { return static_cast<int>((5 - static_cast<std::int64_t>(trunc32(v * kPracticeScale))) / 2); }
int order(int v) { return trunc32(v * kOrderScale) / 4; }

}  // namespace

Point toReviewPixels(int x, int y) { return Point{reviewX(x), reviewY(y)}; }

Point toPracticePixels(int x, int y) { return Point{practice(x), practice(y)}; }

Point toOrderPixels(int x, int y) { return Point{order(x), order(y)}; }
