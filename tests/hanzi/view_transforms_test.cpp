#include <gtest/gtest.h>

#include "hanzi/view_transforms.h"

namespace {

struct Case {
    int design;
    Point review;
    int practice;
    int order;
};

// Corners of the design square and values at the edge of each view.
const Case kCases[] = {
    {0, {5, 1}, 2, 0},
    {1, {5, 1}, 2, 0},        // 1.19 + 1 and 1.19 + 5 still truncate into pixels 0 and 1
    {3, {6, 2}, 3, 1},        // first step of every view
    {300, {94, 90}, 126, 143},
    {308, {96, 92}, 129, 146},   // the practice view's last pixel
    {309, {97, 93}, 130, 147},   // one beyond: outside the 130-pixel practice view
    {314, {98, 94}, 132, 149},   // the stroke-order view's last pixel
    {318, {99, 95}, 133, 151},   // the review view's last column
    {-4, {5, 0}, 1, -1},      // truncation toward zero, not flooring
};

TEST(ViewTransforms, MapDesignUnitsToThePixelsOfEachView) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.design);
        Point r = toReviewPixels(c.design, c.design);
        EXPECT_EQ(r.x, c.review.x);
        EXPECT_EQ(r.y, c.review.y);
        Point p = toPracticePixels(c.design, c.design);
        EXPECT_EQ(p.x, c.practice);
        EXPECT_EQ(p.y, c.practice);
        Point o = toOrderPixels(c.design, c.design);
        EXPECT_EQ(o.x, c.order);
        EXPECT_EQ(o.y, c.order);
    }
}

TEST(ViewTransforms, TreatTheTwoAxesIndependently) {
    Point r = toReviewPixels(0, 300);
    EXPECT_EQ(r.x, 5);
    EXPECT_EQ(r.y, 90);
    Point p = toPracticePixels(300, 0);
    EXPECT_EQ(p.x, 126);
    EXPECT_EQ(p.y, 2);
}

TEST(ViewTransforms, SaturateInsteadOfOverflowingOnDamagedValues) {
    Point r = toReviewPixels(2147483647, -2147483647 - 1);
    EXPECT_GT(r.x, 0);
    EXPECT_LE(r.y, 0);
    Point o = toOrderPixels(2147483647, -2147483647 - 1);
    EXPECT_GT(o.x, 0);
    EXPECT_LT(o.y, 0);
}

}  // namespace
