// Filling a view's stroke buffer and start list from a stroke block: the
// transform of every point, the capacity of each view, and blocks that do
// not add up.
#include <gtest/gtest.h>

#include <vector>

#include "hanzi/stroke_buffer.h"
#include "hanzi/view_transforms.h"
#include "tests/support/chars_fixture.h"

namespace {

// A block as chars::load hands it out: without its length word.
std::vector<std::int32_t> blockOf(const std::vector<FixtureStroke>& strokes) {
    // A block here begins with the stroke count, then holds for each stroke its point count n and
    // n triples of x, y and turn.
    std::vector<std::int32_t> block = makeStrokeBlock(strokes);
    block.erase(block.begin());
    return block;
}

// Spaces the points evenly from the first end to the last, multiplying before dividing so that
// little is lost to truncation: 0 to 300 in 4 points gives 0, 100, 200, 300. Only point 1 carries
// the turn flag, so a one-point stroke has none.
FixtureStroke line(int x0, int y0, int x1, int y1, int points) {
    FixtureStroke s;
    for (int j = 0; j < points; ++j) {
        // A single point would otherwise divide by zero; with 1 it lands on x0, y0.
        int d = points > 1 ? points - 1 : 1;
        s.xyTurn.insert(s.xyTurn.end(), {x0 + (x1 - x0) * j / d, y0 + (y1 - y0) * j / d, j == 1 ? 1 : 0});
    }
    return s;
}

TEST(StrokeBuffer, HoldsEveryPointInViewPixelsWithItsTurnFlag) {
    auto block = blockOf({line(0, 0, 300, 300, 4), line(300, 0, 0, 300, 2)});
    StrokeBuffer buffer = makeStrokeBuffer(kPracticeStrokes);
    fillStrokeBuffer(buffer, block.data(), block.size(), toPracticePixels);
    // Stops the test here on a wrong count, before the lines below index strokes that are not
    // there.
    ASSERT_EQ(buffer.strokeCount, 2);
    EXPECT_EQ(pointCount(buffer, 0), 4);
    EXPECT_EQ(pointCount(buffer, 1), 2);
    const StrokePoint* first = strokePoints(buffer, 0);
    EXPECT_EQ(first[0].x, 2);
    EXPECT_EQ(first[3].y, 126);
    EXPECT_EQ(first[1].turn, 1);
    EXPECT_EQ(first[2].turn, 0);
    EXPECT_EQ(pointAt(buffer, 1, 0).x, 126);
    EXPECT_EQ(pointAt(buffer, 1, 1).y, 126);
}

TEST(StrokeBuffer, StartListTakesFirstPointsAndTheMarkersThirdPointStandIns) {
    // Strokes of 5, 2 and 1 points: only the first has a real third point, at x = 300 * 2 / 4 =
    // 150.
    auto block = blockOf({line(0, 0, 300, 0, 5), line(0, 300, 300, 300, 2), line(300, 300, 300, 300, 1)});
    StartList list;
    fillStartList(list, block.data(), block.size(), toReviewPixels);
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.entries[0].x, 5);
    EXPECT_EQ(list.entries[0].y, 1);
    EXPECT_EQ(list.thirdPoints[0].x, toReviewPixels(150, 0).x);  // point 2 of 5
    EXPECT_EQ(list.thirdPoints[1].x, 94);                       // a 2-point stroke: its last point
    EXPECT_EQ(list.thirdPoints[2].x, 94);                       // a 1-point stroke: its only point
    EXPECT_EQ(list.thirdPoints[2].y, 90);

    StrokeBuffer buffer = makeStrokeBuffer(kReviewStrokes);
    fillStrokeBuffer(buffer, block.data(), block.size(), toReviewPixels);
    EXPECT_EQ(thirdPointOf(buffer, 0).x, toReviewPixels(150, 0).x);
    EXPECT_EQ(thirdPointOf(buffer, 1).x, 94);
    EXPECT_EQ(thirdPointOf(buffer, 2).y, 90);
}

TEST(StrokeBuffer, EveryViewHoldsTheLargestCharacterAndADamagedBlockShowsItsFirstStrokes) {
    std::vector<FixtureStroke> strokes;
    // Each stroke has its own x, so the check of stroke 20 at x = 200 also catches strokes stored
    // out of place.
    for (int i = 0; i < 21; ++i) strokes.push_back(line(10 * i, 0, 10 * i, 300, 3));  // as many as 露
    auto block = blockOf(strokes);
    for (int capacity : {kReviewStrokes, kPracticeStrokes, kOrderStrokes}) {
        StrokeBuffer buffer = makeStrokeBuffer(capacity);
        fillStrokeBuffer(buffer, block.data(), block.size(), toReviewPixels);
        EXPECT_EQ(buffer.strokeCount, 21);
        EXPECT_EQ(pointAt(buffer, 20, 0).x, toReviewPixels(200, 0).x);
    }
    StartList list;
    fillStartList(list, block.data(), block.size(), toReviewPixels);
    EXPECT_EQ(list.count, 21);

    // More strokes than any character may have: the first ones, and nothing beyond the tables.
    for (int i = 0; i < 12; ++i) strokes.push_back(line(0, 10 * i, 300, 10 * i, 3));  // 33 strokes
    block = blockOf(strokes);
    // The list still holds 21 entries from the fill above; a new fill starts over instead of
    // adding to them.
    fillStartList(list, block.data(), block.size(), toReviewPixels);
    EXPECT_EQ(list.count, kMaxStrokesPerCharacter);
    StrokeBuffer practice = makeStrokeBuffer(kPracticeStrokes);
    fillStrokeBuffer(practice, block.data(), block.size(), toPracticePixels);
    EXPECT_EQ(practice.strokeCount, kMaxStrokesPerCharacter);
    EXPECT_EQ(practice.pointCounts.size(), std::size_t(kMaxStrokesPerCharacter));
}

TEST(StrokeBuffer, ABlockThatDoesNotAddUpStopsWhereItStopsMakingSense) {
    // 21 words: the stroke count at 0, the first stroke at 1 to 10 and the second at 11 to 20.
    auto good = blockOf({line(0, 0, 300, 0, 3), line(0, 0, 0, 300, 3)});
    struct Case {
        const char* name;
        std::vector<std::int32_t> block;
        // Whole strokes expected before the damage, the same for the buffer and the start list.
        int strokes;
    };
    std::vector<Case> cases;
    auto tooMany = good;
    tooMany[0] = 1000000;  // more strokes than the block holds
    cases.push_back({"stroke count past the end", tooMany, 2});
    auto shortened = good;
    // The second stroke still claims 3 points but has words for fewer, so it is dropped whole, not
    // kept with 2.
    shortened.resize(shortened.size() - 1);  // the last triple is cut
    cases.push_back({"last stroke cut short", shortened, 1});
    auto negative = good;
    // Index 11: past the stroke count, the first stroke's point count and its 3 triples.
    negative[1 + 1 + 9] = -3;  // the second stroke's point count
    cases.push_back({"negative point count", negative, 1});
    auto huge = good;
    // A stroke is found only through the counts before it, so a bad first count also loses the
    // intact second stroke.
    huge[1] = kMaxPointsPerStroke + 1;
    cases.push_back({"more points than a stroke may have", huge, 0});
    // There is not even a stroke count to read, and data() may be null, so the length has to be
    // checked first.
    cases.push_back({"empty", {}, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrokeBuffer buffer = makeStrokeBuffer(kReviewStrokes);
        fillStrokeBuffer(buffer, c.block.data(), c.block.size(), toReviewPixels);
        EXPECT_EQ(buffer.strokeCount, c.strokes);
        StartList list;
        fillStartList(list, c.block.data(), c.block.size(), toReviewPixels);
        EXPECT_EQ(list.count, c.strokes);
    }
}

TEST(StrokeBuffer, FarCoordinatesOfADamagedBlockArePulledIn) {
    // The largest and smallest 32-bit values, which would overflow if scaled as they are. The
    // stroke is kept, with its coordinates limited.
    auto block = blockOf({FixtureStroke{{2147483647, -2147483647 - 1, 0, 0, 0, 0}}});
    StrokeBuffer buffer = makeStrokeBuffer(kReviewStrokes);
    fillStrokeBuffer(buffer, block.data(), block.size(), toReviewPixels);
    ASSERT_EQ(buffer.strokeCount, 1);
    EXPECT_LE(pointAt(buffer, 0, 0).x, 1 << 20);
    EXPECT_GE(pointAt(buffer, 0, 0).y, -(1 << 20));
}

}  // namespace
