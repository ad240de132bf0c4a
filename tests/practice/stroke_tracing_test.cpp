// The tracing judgement on small strokes laid out in view pixels: where a
// contact starts a stroke, the order of strokes, the direction count over an
// attempt, the far warning and its way back, lifting near or far from the
// end, running past the end, corners, and the end of the attempt.
#include <gtest/gtest.h>

#include <vector>

#include "hanzi/stroke_buffer.h"
#include "practice/stroke_tracing.h"

namespace {

Point identity(int x, int y) { return Point{x, y}; }

// Strokes as (x, y, turn) triples, in view pixels.
StrokeBuffer strokesOf(const std::vector<std::vector<std::int32_t>>& strokes) {
    std::vector<std::int32_t> block{std::int32_t(strokes.size())};
    for (const auto& s : strokes) {
        block.push_back(std::int32_t(s.size() / 3));
        block.insert(block.end(), s.begin(), s.end());
    }
    StrokeBuffer buffer = makeStrokeBuffer(kPracticeStrokes);
    fillStrokeBuffer(buffer, block.data(), block.size(), identity);
    return buffer;
}

// A level stroke from (x0, y) to (x1, y), a point every 2 pixels.
std::vector<std::int32_t> level(int x0, int x1, int y) {
    std::vector<std::int32_t> s;
    for (int x = x0; x <= x1; x += 2) s.insert(s.end(), {x, y, 0});
    return s;
}
std::vector<std::int32_t> upright(int x, int y0, int y1) {
    std::vector<std::int32_t> s;
    for (int y = y0; y <= y1; y += 2) s.insert(s.end(), {x, y, 0});
    return s;
}

std::vector<Finding> found(const Judgement& j) { return std::vector<Finding>(j.findings, j.findings + j.count); }
using F = std::vector<Finding>;

class Tracing : public ::testing::Test {
protected:
    // Level stroke A (20,20)-(80,20), upright stroke B (50,40)-(50,100).
    StrokeBuffer strokes = strokesOf({level(20, 80, 20), upright(50, 40, 100)});
    PracticeState state;

    void SetUp() override { enterPractice(state); }
    F down(int x, int y) { return found(judgeDown(state, strokes, Point{x, y})); }
    F move(int x, int y) { return found(judgeMove(state, strokes, Point{x, y})); }
    F up(int x, int y) { return found(judgeUp(state, strokes, Point{x, y})); }
    // A whole stroke along its points.
    void traceA() {
        down(20, 20);
        for (int x = 21; x <= 80; ++x) move(x, 20);
        up(80, 20);
    }
    // A step back and forth on stroke A near its start (one backward move
    // each: 2 pixels back).
    F backAndForth() {
        move(22, 20);
        return move(20, 20);
    }
};

TEST_F(Tracing, AContactStartsTheStrokeInsideTheSquareAroundItsStart) {
    struct Case {
        int dx, dy;
        Finding finding;
    } cases[] = {
        {0, 0, Finding::StartedStroke},  {-6, 0, Finding::StartedStroke}, {5, 5, Finding::StartedStroke},
        {0, -6, Finding::StartedStroke}, {6, 0, Finding::FarFromStart},   {0, 6, Finding::FarFromStart},
        {-7, 0, Finding::FarFromStart},
    };
    for (const Case& c : cases) {
        state = PracticeState{};
        enterPractice(state);
        EXPECT_EQ(down(20 + c.dx, 20 + c.dy), F{c.finding}) << c.dx << ", " << c.dy;
        EXPECT_EQ(state.inputEnabled, c.finding == Finding::StartedStroke);
        EXPECT_EQ(state.target, c.finding == Finding::StartedStroke ? 1 : 0);
    }
}

TEST_F(Tracing, TouchingAnotherStrokesStartIsTheWrongOrderBothWays) {
    EXPECT_EQ(down(50, 40), F{Finding::IncorrectOrder});  // the second stroke first
    EXPECT_EQ(state.inputEnabled, 0);

    restartAttempt(state);
    traceA();
    EXPECT_EQ(down(20, 20), F{Finding::IncorrectOrder});  // the first stroke again
}

TEST_F(Tracing, AStartSharedWithAnotherStrokeCountsForTheExpectedOne) {
    strokes = strokesOf({level(20, 80, 20), level(24, 80, 22)});  // B starts 4 pixels from A
    traceA();
    EXPECT_EQ(down(22, 21), F{Finding::StartedStroke});
}

TEST_F(Tracing, BackwardMovesAreCountedOverTheWholeAttempt) {
    down(20, 20);
    EXPECT_EQ(backAndForth(), F{Finding::DirectionWarning});
    EXPECT_EQ(backAndForth(), F{});
    EXPECT_EQ(backAndForth(), F{});
    for (int x = 21; x <= 80; ++x) move(x, 20);
    up(80, 20);
    ASSERT_EQ(state.directionErrors, 3);
    // The second stroke goes on counting: the 4th to 6th are silent, the 7th is fatal.
    down(50, 40);
    auto backAndForthB = [&] {
        move(50, 42);
        return move(50, 40);
    };
    EXPECT_EQ(backAndForthB(), F{});
    EXPECT_EQ(backAndForthB(), F{});
    EXPECT_EQ(backAndForthB(), F{});
    EXPECT_EQ(backAndForthB(), F{Finding::DirectionFatal});
    EXPECT_EQ(state.inputEnabled, 0);
}

TEST_F(Tracing, APixelStepBackOrAStepOntoTheLineIsNotBackwards) {
    // Points rounded to whole pixels: the line leans by a pixel between
    // (20, 20), (22, 21) and (24, 20); its direction is level.
    strokes = strokesOf({{20, 20, 0, 22, 21, 0, 24, 20, 0, 26, 20, 0, 28, 21, 0, 30, 20, 0, 32, 20, 0, 34, 20, 0}});
    down(20, 20);
    EXPECT_EQ(move(21, 20), F{});
    EXPECT_EQ(move(22, 20), F{});
    EXPECT_EQ(move(22, 21), F{});  // onto the line
    EXPECT_EQ(move(21, 21), F{});  // a pixel back
    EXPECT_EQ(move(23, 20), F{});
    EXPECT_EQ(state.directionErrors, 0);
    EXPECT_EQ(move(21, 20), F{Finding::DirectionWarning});  // two back: a real turn back
}

TEST_F(Tracing, TheDirectionCountSurvivesPracticeButNotRestartOrANewCharacter) {
    down(20, 20);
    EXPECT_EQ(backAndForth(), F{Finding::DirectionWarning});
    enterPractice(state);  // "Practice" again: the count stays, so no second warning
    down(20, 20);
    EXPECT_EQ(backAndForth(), F{});
    EXPECT_EQ(state.directionErrors, 2);

    restartAttempt(state);
    down(20, 20);
    EXPECT_EQ(backAndForth(), F{Finding::DirectionWarning});

    resetForCharacter(state);
    EXPECT_EQ(state.directionErrors, 0);
    EXPECT_EQ(state.practiceMode, 0);
    EXPECT_FALSE(acceptsPen(state));
}

TEST_F(Tracing, TheFarWarningComesOnceUntilThePenIsBackCloserThanThreePixels) {
    down(20, 20);
    struct Step {
        int x, y;
        F findings;
    } steps[] = {
        {21, 24, {Finding::FarFromLineWarning}},  // 4 pixels off
        {22, 25, {}},                             // still off: no second warning
        {23, 23, {}},                             // 3 pixels: neither warned nor back
        {24, 25, {}},
        {25, 22, {}},                             // 2 pixels: back on the line
        {26, 26, {Finding::FarFromLineWarning}},  // off again
        {27, 27, {Finding::FarFromLineFatal}},    // 7 pixels
    };
    for (const Step& s : steps) EXPECT_EQ(move(s.x, s.y), s.findings) << s.x << ", " << s.y;
    EXPECT_EQ(state.inputEnabled, 0);
}

TEST_F(Tracing, APenAheadOfTheTargetIsCaughtUpWith) {
    down(20, 20);
    EXPECT_EQ(move(30, 21), F{});  // 10 pixels on in one move: the nearest point is (30, 20)
    EXPECT_GE(state.target, 6);
}

TEST_F(Tracing, LiftingWithinTwelvePixelsOfTheEndFinishesTheStroke) {
    for (int lift : {68, 67}) {
        state = PracticeState{};
        enterPractice(state);
        down(20, 20);
        for (int x = 21; x <= lift; ++x) move(x, 20);
        F lines = up(lift, 20);
        if (lift == 68) {
            EXPECT_EQ(lines, F{Finding::StrokeCompleted});
            EXPECT_EQ(state.inputEnabled, 1);
        } else {
            EXPECT_EQ(lines, F{Finding::ShouldContinue});
            EXPECT_EQ(state.inputEnabled, 0);
        }
        EXPECT_FALSE(penInContact(state));
    }
}

TEST_F(Tracing, ALiftFarFromTheEndIsTooLongWhenTheLastMoveWentPastIt) {
    // Three points with a long last segment: the move that reaches for the
    // last point has not been checked for running past it yet, and it is
    // already 3.2 along the last segment at (22, 62).
    strokes = strokesOf({{20, 60, 0, 22, 60, 0, 22, 100, 0}});
    struct Case {
        int lastY;
        Finding finding;
    } cases[] = {{62, Finding::StrokeTooLong}, {61, Finding::ShouldContinue}};
    for (const Case& c : cases) {
        state = PracticeState{};
        enterPractice(state);
        down(20, 60);
        move(22, 60);
        EXPECT_EQ(move(22, c.lastY), F{}) << c.lastY;
        EXPECT_EQ(up(22, c.lastY), F{c.finding}) << c.lastY;
    }
}

TEST_F(Tracing, RunningPastTheLastPointWarnsOnEveryMoveThenEndsTheAttempt) {
    down(20, 20);
    for (int x = 21; x <= 80; ++x) move(x, 20);
    ASSERT_EQ(state.target, 30);
    // The last segment is 2 pixels long: 0.08 of progress per pixel past (78, 20).
    EXPECT_EQ(move(96, 20), F{});  // 1.44
    EXPECT_EQ(move(97, 20), F{Finding::NotTooLong});  // 1.52
    EXPECT_EQ(move(109, 20), F{Finding::NotTooLong});  // 2.48
    EXPECT_EQ(move(110, 20), F{Finding::LineTooLong});  // 2.56
}

TEST_F(Tracing, AtACornerTheTargetMovesOntoItAndSaysSo) {
    // Level to (40, 20), then down; the point before the corner is flagged.
    std::vector<std::int32_t> bent = level(20, 38, 20);
    bent[bent.size() - 1] = 1;
    bent.insert(bent.end(), {40, 20, 0});
    for (int y = 22; y <= 40; y += 2) bent.insert(bent.end(), {40, y, 0});
    strokes = strokesOf({bent});
    down(20, 20);
    F lines;
    int x = 21;
    for (; x <= 40 && lines.empty(); ++x) lines = move(x, 20);
    EXPECT_EQ(lines, F{Finding::ChangeDirection});
    EXPECT_EQ(state.target, 10);  // (40, 20), the corner itself
    Judgement j;
    state = PracticeState{};
    enterPractice(state);
    down(20, 20);
    for (int step = 21; step < x; ++step) j = judgeMove(state, strokes, Point{step, 20});
    EXPECT_EQ(j.cornerPoint, 10);
}

TEST_F(Tracing, TheLastStrokeFinishedEndsTheAttemptInSuccess) {
    traceA();
    down(50, 40);
    for (int y = 41; y <= 100; ++y) move(50, y);
    Judgement j = judgeUp(state, strokes, Point{50, 100});
    EXPECT_EQ(found(j), (F{Finding::StrokeCompleted, Finding::CharacterComplete}));
    EXPECT_TRUE(j.strokeFinished);
    EXPECT_TRUE(j.characterFinished);
    EXPECT_FALSE(acceptsPen(state));
}

TEST_F(Tracing, NothingIsPostedAfterAFatalFindingInTheSameEvent) {
    // A move 7 pixels off that also advances the target onto a corner.
    std::vector<std::int32_t> bent{20, 20, 0, 22, 20, 0, 30, 20, 1, 30, 22, 0, 30, 24, 0, 30, 26, 0};
    strokes = strokesOf({bent});
    down(20, 20);
    Judgement j = judgeMove(state, strokes, Point{22, 27});
    EXPECT_EQ(found(j), F{Finding::FarFromLineFatal});
    EXPECT_EQ(j.cornerPoint, 3);  // the steps after it still run
}

TEST_F(Tracing, AContactLastsFromDownToUpWhereverThePenGoes) {
    // x = -1 and far off the view are positions like any other.
    for (Point out : {Point{-1, 20}, Point{40, -1}, Point{-2000, 3000}}) {
        state = PracticeState{};
        enterPractice(state);
        down(20, 20);
        move(out.x, out.y);
        EXPECT_TRUE(penInContact(state)) << out.x << ", " << out.y;
        EXPECT_EQ(state.inputEnabled, 0) << "far from the line";
        state.inputEnabled = 1;  // judge the lift as well
        EXPECT_EQ(up(out.x, out.y), F{Finding::ShouldContinue}) << out.x << ", " << out.y;
        EXPECT_FALSE(penInContact(state));
    }
}

// A stroke level from (20, 20) to (60, 20), then down to (60, 60): a point
// every 2 pixels, the one before the corner marked.
StrokeBuffer bentStroke() {
    std::vector<std::int32_t> bent = level(20, 58, 20);
    bent[bent.size() - 1] = 1;
    for (int y = 20; y <= 60; y += 2) bent.insert(bent.end(), {60, y, 0});
    return strokesOf({bent});
}

TEST_F(Tracing, AFastPenRoundACornerIsFollowedButAJumpAcrossTheStrokeIsNot) {
    strokes = bentStroke();
    struct Case {
        const char* name;
        std::vector<Point> moves;
        Finding last;  // the last line of the contact
    } cases[] = {
        {"20 px per event", {{40, 20}, {60, 20}, {60, 40}, {60, 60}}, Finding::CharacterComplete},
        {"30 px per event, the corner cut", {{50, 20}, {60, 40}, {60, 60}}, Finding::CharacterComplete},
        {"one jump from start to end", {{60, 60}}, Finding::FarFromLineFatal},
        {"the chord at 5 px per event", {{24, 24}, {28, 28}, {32, 32}, {36, 36}}, Finding::FarFromLineFatal},
    };
    for (const Case& c : cases) {
        state = PracticeState{};
        enterPractice(state);
        down(20, 20);
        F lines;
        for (Point q : c.moves) {
            F more = move(q.x, q.y);
            lines.insert(lines.end(), more.begin(), more.end());
        }
        if (state.inputEnabled) {
            F more = up(c.moves.back().x, c.moves.back().y);
            lines.insert(lines.end(), more.begin(), more.end());
        }
        ASSERT_FALSE(lines.empty()) << c.name;
        EXPECT_EQ(lines.back(), c.last) << c.name;
        if (c.last == Finding::CharacterComplete) {
            for (Finding f : lines) EXPECT_FALSE(isWarning(f)) << c.name;
        }
    }
}

TEST_F(Tracing, AfterTheLastPointThePenMayRunOnButNotAsideOrBack) {
    struct Case {
        const char* name;
        std::vector<Point> moves;  // after stroke A traced to its end at (80, 20)
        Finding finding;           // the last line they post
        int directionErrors;
    } cases[] = {
        {"straight on", {{90, 20}}, Finding{}, 0},
        {"5 px aside", {{82, 22}, {82, 25}}, Finding::FarFromLineWarning, 0},
        {"7 px aside", {{82, 24}, {82, 27}}, Finding::FarFromLineFatal, 0},
        {"15 px aside off the end", {{80, 22}, {80, 26}, {80, 30}, {80, 35}}, Finding::FarFromLineFatal, 0},
        {"back along the stroke", {{78, 20}, {76, 20}}, Finding::DirectionWarning, 1},
    };
    for (const Case& c : cases) {
        state = PracticeState{};
        enterPractice(state);
        down(20, 20);
        for (int x = 21; x <= 80; ++x) move(x, 20);
        ASSERT_EQ(state.target, 30);
        F lines;
        for (Point q : c.moves) {
            F more = move(q.x, q.y);
            lines.insert(lines.end(), more.begin(), more.end());
        }
        if (c.finding == Finding{}) {
            EXPECT_EQ(lines, F{}) << c.name;
        } else {
            EXPECT_EQ(lines.empty() ? Finding{} : lines.back(), c.finding) << c.name;
        }
        EXPECT_EQ(state.directionErrors, c.directionErrors) << c.name;
    }
}

TEST(FindingLines, NameTheStrokeWhereTheyHaveANumber) {
    char16_t line[kFeedbackLineUnits];
    EXPECT_EQ(formatFinding(Finding::StartedStroke, 12, line), 24u);
    EXPECT_EQ(std::u16string(line), u"Started stroke number 12");
    formatFinding(Finding::StrokeCompleted, 3, line);
    EXPECT_EQ(std::u16string(line), u"Stroke number 3 completed");
    formatFinding(Finding::LineTooLong, 3, line);
    EXPECT_EQ(std::u16string(line), u"FATAL: Line too long");
    EXPECT_TRUE(isWarning(Finding::NotTooLong));
    EXPECT_FALSE(isWarning(Finding::ChangeDirection));
    EXPECT_EQ(findingText(Finding::ChangeDirection).kind, FindingWarning);
}

}  // namespace
