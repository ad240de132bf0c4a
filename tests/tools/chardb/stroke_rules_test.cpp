#include <gtest/gtest.h>

#include <cmath>

#include "hanzi/view_transforms.h"
#include "tools/chardb/stroke_rules.h"

using namespace chardb;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A polyline from `from` heading `degrees` (0 = right, 90 = down) for `length`.
void extend(std::vector<DesignPoint>& line, double degrees, double length, int steps = 10) {
    DesignPoint start = line.back();
    for (int i = 1; i <= steps; ++i) {
        double d = length * i / steps;
        line.push_back({start.x + d * std::cos(degrees * kPi / 180), start.y + d * std::sin(degrees * kPi / 180)});
    }
}

// Two straight legs meeting at `turn` degrees.
std::vector<DesignPoint> bent(double turn, double first = 100, double second = 100) {
    std::vector<DesignPoint> line{{100, 100}};
    extend(line, 0, first);
    extend(line, turn, second);
    return line;
}

TEST(DesignMapping, PutsEveryPointOnThePixelWhereTheReviewViewDrawsIt) {
    // The review glyph: 99-pixel em at x = 1, baseline 87 pixels down, y flipped.
    for (double sx : {60.0, 250.0, 512.0, 700.0, 950.0}) {
        for (double sy : {40.0, 200.0, 388.0, 600.0, 860.0}) {
            SCOPED_TRACE(testing::Message() << sx << ", " << sy);
            DesignPoint d = sourceToDesign(sx, sy);
            Point p = toReviewPixels(static_cast<int>(std::lround(d.x)), static_cast<int>(std::lround(d.y)));
            EXPECT_NEAR(p.x, std::floor(1 + sx * 99 / 1024), 1);
            EXPECT_NEAR(p.y, std::floor(87 - sy * 99 / 1024), 1);
        }
    }
}

TEST(DesignMapping, FlipsYAndScalesBothAxesAlike) {
    DesignPoint origin = sourceToDesign(300, 300), right = sourceToDesign(400, 300), up = sourceToDesign(300, 400);
    EXPECT_NEAR(right.x - origin.x, 100 * 99.0 / 1024 * 360 / 107, 1e-9);
    EXPECT_DOUBLE_EQ(right.y, origin.y);
    EXPECT_NEAR(origin.y - up.y, right.x - origin.x, 1e-9);  // up in the source is up on screen
    EXPECT_DOUBLE_EQ(up.x, origin.x);
}

TEST(DesignMapping, ClampsIntoEveryView) {
    DesignPoint low = sourceToDesign(-300, -300), high = sourceToDesign(1300, 1300);
    EXPECT_EQ(low.x, 0);
    EXPECT_EQ(low.y, kDesignMax);
    EXPECT_EQ(high.x, kDesignMax);
    EXPECT_EQ(high.y, 0);
    Point practice = toPracticePixels(static_cast<int>(kDesignMax), static_cast<int>(kDesignMax));
    EXPECT_LT(practice.x, 130);
    Point order = toOrderPixels(static_cast<int>(kDesignMax), static_cast<int>(kDesignMax));
    EXPECT_LT(order.x, 150);
    Point review = toReviewPixels(static_cast<int>(kDesignMax), static_cast<int>(kDesignMax));
    EXPECT_LT(review.x, 100);
    EXPECT_LT(review.y, 100);
}

TEST(Resampling, SpacesPointsEvenlyAlongTheWholeStroke) {
    struct Case {
        std::vector<DesignPoint> line;
        double length;
    } cases[] = {
        {{{0, 0}, {100, 0}}, 100},
        {bent(90), 200},
        {{{10, 10}, {13, 14}, {13, 14}, {40, 50}, {100, 50}}, 5 + 45 + 60},  // a repeated point
    };
    for (const Case& c : cases) {
        std::vector<DesignPoint> even = resampleEvenly(c.line, kPointSpacing);
        ASSERT_EQ(even.size(), static_cast<std::size_t>(std::ceil(c.length / kPointSpacing)) + 1);
        EXPECT_DOUBLE_EQ(even.front().x, c.line.front().x);
        EXPECT_DOUBLE_EQ(even.back().y, c.line.back().y);
        double step = c.length / static_cast<double>(even.size() - 1);
        EXPECT_LE(step, kPointSpacing);
        // Along a straight part the chord equals the arc step; at the bend it is shorter.
        for (std::size_t i = 1; i < even.size(); ++i)
            EXPECT_LE(std::hypot(even[i].x - even[i - 1].x, even[i].y - even[i - 1].y), step + 1e-9);
        EXPECT_NEAR(std::hypot(even[1].x - even[0].x, even[1].y - even[0].y), step, 1e-9);
    }
}

TEST(Resampling, KeepsBetweenThreeAndAThousandPoints) {
    EXPECT_EQ(resampleEvenly({{5, 5}, {6, 5}}, kPointSpacing).size(), kMinPointsPerStroke);
    EXPECT_EQ(resampleEvenly({{5, 5}}, kPointSpacing).size(), kMinPointsPerStroke);
    EXPECT_EQ(resampleEvenly({{0, 0}, {10000, 0}}, kPointSpacing).size(), kMaxPointsPerStroke);
}

TEST(Corners, AreFoundAtSharpBendsOnly) {
    struct Case {
        double turn;
        bool corner;
    } cases[] = {{0, false}, {45, false}, {60, false}, {70, true}, {90, true}, {135, true}, {170, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        std::vector<DesignPoint> even = resampleEvenly(bent(c.turn), kPointSpacing);
        std::vector<std::size_t> apexes = cornerApexes(even);
        if (!c.corner) {
            EXPECT_TRUE(apexes.empty());
            continue;
        }
        ASSERT_EQ(apexes.size(), 1u);
        // The apex is the sample at the bend (100 units along).
        EXPECT_NEAR(even[apexes[0]].x, 200, kPointSpacing);
        EXPECT_NEAR(even[apexes[0]].y, 100, kPointSpacing);
    }
}

TEST(Corners, IgnoreSmoothCurvesAndTheBrushEntry) {
    // A quarter circle of radius 150: a big change of direction, but no corner.
    std::vector<DesignPoint> arc;
    for (int i = 0; i <= 90; ++i) arc.push_back({150 * std::cos(i * kPi / 180), 150 * std::sin(i * kPi / 180)});
    EXPECT_TRUE(cornerApexes(resampleEvenly(arc, kPointSpacing)).empty());

    // A sharp kink 10 units after the start is the brush entering, not a corner.
    std::vector<DesignPoint> entry{{100, 100}};
    extend(entry, 0, 10, 2);
    extend(entry, 100, 150);
    EXPECT_TRUE(cornerApexes(resampleEvenly(entry, kPointSpacing)).empty());

    // A hook 14 units before the end is a corner.
    std::vector<DesignPoint> hook{{100, 30}};
    extend(hook, 90, 200);
    extend(hook, 225, 14, 2);
    EXPECT_EQ(cornerApexes(resampleEvenly(hook, kPointSpacing)).size(), 1u);

    // Two bends far apart are two corners (the shape of a horizontal-fold-hook).
    std::vector<DesignPoint> twice = bent(90);
    extend(twice, 180, 100);
    EXPECT_EQ(cornerApexes(resampleEvenly(twice, kPointSpacing)).size(), 2u);
}

TEST(ConvertStroke, GivesIntegerPointsWithTheTurnJustBeforeTheApex) {
    // A source "horizontal then down" stroke (y up in the source).
    std::vector<DesignPoint> source{{200, 700}, {500, 700}, {500, 300}};
    std::vector<StrokePoint> stroke = convertStroke(source);
    ASSERT_GE(stroke.size(), kMinPointsPerStroke);
    int turns = 0;
    std::size_t turnAt = 0;
    for (std::size_t i = 0; i < stroke.size(); ++i) {
        EXPECT_GE(stroke[i].x, 0);
        EXPECT_LE(stroke[i].x, kDesignMax);
        EXPECT_GE(stroke[i].y, 0);
        EXPECT_LE(stroke[i].y, kDesignMax);
        if (stroke[i].turn) ++turns, turnAt = i;
    }
    ASSERT_EQ(turns, 1);
    DesignPoint bend = sourceToDesign(500, 700);
    // The flagged point leads into the bend; the next one is the sample at the bend.
    EXPECT_NEAR(stroke[turnAt + 1].x, bend.x, kPointSpacing / 2 + 1);
    EXPECT_NEAR(stroke[turnAt + 1].y, bend.y, kPointSpacing / 2 + 1);
    EXPECT_LT(stroke[turnAt].x, stroke[turnAt + 1].x);
    EXPECT_EQ(stroke.front().turn, 0);
    EXPECT_EQ(stroke.back().turn, 0);
}

TEST(ConvertStroke, TakesTheFirstSpacingThatTracesCleanly) {
    std::vector<DesignPoint> source{{200, 700}, {700, 700}};
    auto pointsOf = [](double spacing) { return sampleStroke({sourceToDesign(200, 700), sourceToDesign(700, 700)}, spacing).size(); };
    struct Case {
        StrokeCheck check;
        int mended;
        std::size_t points;
    };
    static std::size_t wanted;
    const Case cases[] = {
        {nullptr, 0, pointsOf(kPointSpacing)},
        {[](const std::vector<StrokePoint>&) { return true; }, 0, pointsOf(kPointSpacing)},
        {[](const std::vector<StrokePoint>& s) { return s.size() == wanted; }, 2, pointsOf(kFallbackSpacings[1])},
        {[](const std::vector<StrokePoint>&) { return false; }, -1, pointsOf(kPointSpacing)},
    };
    for (const Case& c : cases) {
        wanted = pointsOf(kFallbackSpacings[1]);
        int mended = 99;
        std::vector<StrokePoint> stroke = convertStroke(source, c.check, &mended);
        EXPECT_EQ(mended, c.mended);
        EXPECT_EQ(stroke.size(), c.points);
    }
}

}  // namespace
