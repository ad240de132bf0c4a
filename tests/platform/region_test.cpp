// Regions: the frame-shaped window region and set operations.
#include <gtest/gtest.h>

#include "platform/region.h"

// Checks region arithmetic mainly through areas, which come out right only if overlapping pieces
// are not counted twice. Rectangles are half-open: the hole starts at (6, 10) and its last point
// is (213, 68).
TEST(Region, FrameShapeIsTheOuterRectangleWithoutTheInnerOne) {
    // The frame box's shape: (0, 0, 220, 75) minus (6, 10, 214, 69).
    Region frame = regionSubtractRect(regionFromRect(Rect{0, 0, 220, 75}), Rect{6, 10, 214, 69});
    EXPECT_EQ(regionArea(frame), 220L * 75 - 208L * 59);
    EXPECT_TRUE(regionContains(frame, Point{0, 0}));
    EXPECT_TRUE(regionContains(frame, Point{219, 74}));
    EXPECT_TRUE(regionContains(frame, Point{5, 40}));
    EXPECT_FALSE(regionContains(frame, Point{6, 10}));
    EXPECT_FALSE(regionContains(frame, Point{213, 68}));
    EXPECT_TRUE(rectsEqual(regionBounds(frame), Rect{0, 0, 220, 75}));
}

TEST(Region, SetOperationsKeepPiecesDisjoint) {
    Region a = regionFromRect(Rect{0, 0, 10, 10});
    regionAddRect(a, Rect{5, 5, 15, 15});
    // The squares share 5 x 5 points, so 175 remain.
    EXPECT_EQ(regionArea(a), 100L + 100 - 25);
    Region b = regionFromRect(Rect{8, 8, 20, 20});
    EXPECT_EQ(regionArea(regionIntersect(a, b)), regionArea(regionIntersectRect(a, Rect{8, 8, 20, 20})));
    Region u = regionUnion(a, b);
    // Here 175 + 144 - 49 = 270; taking b away again leaves 126.
    EXPECT_EQ(regionArea(u), regionArea(a) + regionArea(b) - regionArea(regionIntersect(a, b)));
    EXPECT_EQ(regionArea(regionSubtract(u, b)), regionArea(u) - regionArea(b));
    EXPECT_TRUE(regionIsEmpty(regionSubtract(b, b)));
    EXPECT_TRUE(regionContains(regionOffset(b, -8, -8), Point{0, 0}));
    // A rectangle without width gives an empty region, whatever its height.
    EXPECT_TRUE(regionIsEmpty(regionFromRect(Rect{3, 3, 3, 9})));
}
