// The shared stroke formulas, case by case: the exact integer results the
// tracing thresholds and the pictures depend on.
#include <gtest/gtest.h>

#include <vector>

#include "hanzi/stroke_geometry.h"

namespace {

void expectPoint(Point actual, Point expected, const char* what) {
    EXPECT_EQ(actual.x, expected.x) << what;
    EXPECT_EQ(actual.y, expected.y) << what;
}

struct ArrowCase {
    const char* name;
    Point start, target;
    ArrowVariant variant;
    ArrowShape expected;  // shaft start, tip, barb 1, barb 2
};

const ArrowCase kArrows[] = {
    // A first segment within 4 pixels of level gets the horizontal shaft.
    {"flat right, review", {50, 50}, {70, 52}, ArrowVariant::Review, {{56, 50}, {66, 50}, {61, 47}, {61, 53}}},
    {"flat right, practice", {50, 50}, {70, 52}, ArrowVariant::Practice, {{55, 50}, {66, 50}, {61, 46}, {61, 53}}},
    // ... also when it runs to the left: the shaft still points right, only the head turns.
    {"flat left, review", {50, 50}, {30, 47}, ArrowVariant::Review, {{56, 50}, {66, 50}, {71, 53}, {71, 47}}},
    {"flat left, practice", {50, 50}, {30, 47}, ArrowVariant::Practice, {{55, 50}, {66, 50}, {70, 53}, {70, 46}}},
    // Straight down: hx = 0 gives the downward head.
    {"down, review", {50, 20}, {50, 60}, ArrowVariant::Review, {{50, 26}, {50, 36}, {53, 31}, {47, 31}}},
    {"down, practice", {50, 20}, {50, 60}, ArrowVariant::Practice, {{50, 25}, {50, 36}, {53, 31}, {46, 31}}},
    // Straight up: hx = 0 keeps the downward head.
    {"up, review", {50, 60}, {50, 20}, ArrowVariant::Review, {{50, 54}, {50, 44}, {53, 39}, {47, 39}}},
    // Steep segments on both sides of the vertical, down and up.
    {"steep down right, review", {20, 20}, {40, 60}, ArrowVariant::Review, {{22, 25}, {27, 34}, {27, 28}, {21, 31}}},
    {"steep down right, practice", {20, 20}, {40, 60}, ArrowVariant::Practice, {{22, 24}, {27, 34}, {27, 28}, {21, 31}}},
    {"steep up left, review", {60, 60}, {48, 30}, ArrowVariant::Review, {{58, 55}, {55, 46}, {54, 52}, {60, 50}}},
    {"steep up left, practice", {60, 60}, {48, 30}, ArrowVariant::Practice, {{59, 56}, {55, 46}, {53, 51}, {59, 49}}},
    {"down left, review", {30, 30}, {10, 50}, ArrowVariant::Review, {{26, 34}, {19, 41}, {25, 40}, {20, 35}}},
    {"down left, practice", {30, 30}, {10, 50}, ArrowVariant::Practice, {{27, 33}, {19, 41}, {24, 39}, {20, 35}}},
    {"shallow down right, review", {30, 30}, {60, 40}, ArrowVariant::Review, {{33, 31}, {45, 35}, {41, 30}, {39, 36}}},
};

TEST(StrokeGeometry, DirectionArrowsOfFlatAndSteepFirstSegments) {
    for (const ArrowCase& c : kArrows) {
        SCOPED_TRACE(c.name);
        ArrowShape a = directionArrow(c.start, c.target, c.variant);
        expectPoint(a.shaftStart, c.expected.shaftStart, "shaft start");
        expectPoint(a.tip, c.expected.tip, "tip");
        expectPoint(a.barb1, c.expected.barb1, "barb 1");
        expectPoint(a.barb2, c.expected.barb2, "barb 2");
    }
}

TEST(StrokeGeometry, ArrowTargetsDifferBetweenTheAnimationsAndTheStillPracticeDrawing) {
    struct Case {
        int points, animation, still;
    };
    const Case cases[] = {{2, 1, 1}, {8, 7, 7}, {9, 8, 8}, {11, 10, 8}, {12, 8, 8}, {40, 8, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(arrowTargetIndex(c.points, ArrowRule::Animation), c.animation);
        EXPECT_EQ(arrowTargetIndex(c.points, ArrowRule::StaticPractice), c.still);
    }
}

TEST(StrokeGeometry, InSquareTakesTheLeftAndTopEdgesOnly) {
    const Point m{50, 50};
    EXPECT_TRUE(inSquare(m, 12, Point{44, 44}));
    EXPECT_TRUE(inSquare(m, 12, Point{55, 55}));
    EXPECT_FALSE(inSquare(m, 12, Point{56, 50}));
    EXPECT_FALSE(inSquare(m, 12, Point{50, 56}));
    EXPECT_FALSE(inSquare(m, 12, Point{43, 50}));
    EXPECT_FALSE(inSquare(m, 12, Point{50, 43}));
    EXPECT_TRUE(inSquare(m, 13, Point{44, 55}));  // an odd side is rounded down
    EXPECT_FALSE(inSquare(m, 13, Point{56, 50}));
}

TEST(StrokeGeometry, ProgressAlongIsZeroAtTheStartAndNegativeBehindIt) {
    const Point a{10, 10}, b{20, 10};
    EXPECT_EQ(progressAlong(a, b, a), 0.0);
    EXPECT_DOUBLE_EQ(progressAlong(a, b, Point{5, 10}), -2.0);
    EXPECT_DOUBLE_EQ(progressAlong(a, b, Point{15, 12}), 2.0);  // sideways does not count
    EXPECT_DOUBLE_EQ(progressAlong(Point{0, 0}, Point{3, 4}, Point{3, 4}), 1.0);  // not normalised
}

TEST(StrokeGeometry, PixelDistanceTruncates) {
    EXPECT_EQ(pixelDistance(Point{0, 0}, Point{3, 4}), 5);
    EXPECT_EQ(pixelDistance(Point{0, 0}, Point{1, 1}), 1);
    EXPECT_EQ(pixelDistance(Point{10, 10}, Point{7, 6}), 5);
    EXPECT_EQ(pixelDistance(Point{4, 4}, Point{4, 4}), 0);
}

struct MarkerCase {
    const char* name;
    MarkerVariant variant;
    std::vector<Point> starts;  // strokes 0 to the marked one
    Point third;
    int penWidth;
    Point expected;
};

const MarkerCase kMarkers[] = {
    {"review, alone", MarkerVariant::Review, {{60, 60}, {30, 30}}, {36, 40}, 0, {0, 0}},
    // -trunc(-2.15 x 6), -trunc(-2.15 x 10)
    {"review, one collision", MarkerVariant::Review, {{30, 30}, {32, 31}}, {36, 40}, 0, {12, 21}},
    // (2, 21) from the first start plus (-2, 19) from the second
    {"review, two collisions", MarkerVariant::Review, {{30, 30}, {32, 31}, {31, 30}}, {31, 40}, 0, {0, 40}},
    {"review, right edge of the square", MarkerVariant::Review, {{38, 30}, {34, 30}}, {34, 40}, 0, {0, 0}},
    {"review, left edge of the square", MarkerVariant::Review, {{30, 30}, {34, 30}}, {34, 40}, 0, {8, 21}},
    {"stroke order, one collision", MarkerVariant::StrokeOrder, {{48, 48}, {50, 50}}, {50, 60}, 0, {0, 19}},
    // the second step starts from the marker as moved by the first
    {"stroke order, two collisions", MarkerVariant::StrokeOrder, {{48, 48}, {52, 52}, {50, 50}}, {50, 60}, 0, {0, 2}},
    {"stroke order, outside 6 x 6", MarkerVariant::StrokeOrder, {{47, 53}, {50, 50}}, {50, 60}, 0, {0, 0}},
    {"practice, one collision", MarkerVariant::Practice, {{47, 47}, {50, 50}}, {50, 60}, 6, {0, 21}},
    {"practice, two collisions count once", MarkerVariant::Practice, {{47, 47}, {52, 52}, {50, 50}}, {50, 60}, 6, {0, 21}},
    {"practice, outside the pen-width square", MarkerVariant::Practice, {{53, 50}, {50, 50}}, {50, 60}, 6, {0, 0}},
};

TEST(StrokeGeometry, MarkerOffsetsWithOneAndTwoCollisions) {
    for (const MarkerCase& c : kMarkers) {
        SCOPED_TRACE(c.name);
        int stroke = int(c.starts.size()) - 1;
        expectPoint(markerOffset(c.variant, c.starts.data(), stroke, c.third, c.penWidth), c.expected, "offset");
    }
}

}  // namespace
