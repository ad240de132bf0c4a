// Whether the point spacing and corner marks of "chars.dat" suit stroke
// tracing: the tracing judgement of the writing exercise runs a simulated
// learner's pen over every character of the database, in the practice
// view's pixels. A pen that follows the strokes must complete every
// character without a warning; a pen that draws a stroke backwards must be
// caught; a slightly unsteady pen must still get through nearly always.
// Prints the figures (docs/stroke-practice.md). The same learner runs
// through the real window in tests/practice.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>

#include "data/character_database.h"
#include "platform/program_files.h"
#include "practice/stroke_tracing.h"
#include "tests/support/learner_pen.h"

namespace {

constexpr int kCharacters = 1000;

struct TracingFit : ::testing::Test {
    static void SetUpTestSuite() {
        setProgramDirectory(std::string(PENV_APP_DIR) + "/");
        chars::closeDatabase();
        for (int id = 1; id <= kCharacters; ++id) characters.push_back(practiceStrokes(id));
        chars::closeDatabase();
    }
    static inline std::vector<StrokeBuffer> characters;
};

struct Steady {
    double step;
};
std::vector<Point> steadyPen(const std::vector<Point>& line, int, void* context) {
    return penAlong(line, static_cast<Steady*>(context)->step);
}

TEST_F(TracingFit, APenFollowingEveryStrokeCompletesEveryCharacter) {
    for (double step : {1.0, 2.0}) {
        Steady pen{step};
        int clean = 0, warned = 0, failed = 0;
        std::string which;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            TracedCharacter t = traceCharacter(characters[i], steadyPen, &pen);
            clean += t.complete && t.warnings == 0 && t.fatals == 0;
            warned += t.warnings > 0;
            failed += t.fatals > 0 || !t.complete;
            if (!t.firstProblem.empty()) which += " (id " + std::to_string(i + 1) + " " + t.firstProblem + ")";
        }
        std::printf("pen %.0f px per move: %d of %zu characters complete without a warning, %d with a warning, "
                    "%d not complete%s\n",
                    step, clean, characters.size(), warned, failed, which.c_str());
        EXPECT_EQ(clean, kCharacters) << "step " << step;
    }
}

TEST_F(TracingFit, AStrokeDrawnBackwardsIsCaught) {
    int tellable = 0, caught = 0, shortCaught = 0, shortStrokes = 0;
    std::map<std::string, int> lines;
    std::string missed;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        for (int s = 0; s < characters[i].strokeCount; ++s) {
            ReversedStroke r = traceReversed(characters[i], s, 1.0);
            if (r.caught) ++lines[r.line];
            if (!r.tellable) {
                ++shortStrokes;
                shortCaught += r.caught;
                continue;
            }
            ++tellable;
            caught += r.caught;
            if (!r.caught) missed += " (id " + std::to_string(i + 1) + " stroke " + std::to_string(s + 1) + ")";
        }
    }
    std::printf("stroke drawn backwards: caught in %d of %d strokes whose end lies outside their start square%s; "
                "%d of the %d shorter ones caught too; lines:",
                caught, tellable, missed.c_str(), shortCaught, shortStrokes);
    for (const auto& [line, count] : lines) std::printf(" %d \"%s\"", count, line.c_str());
    std::printf("\n");
    EXPECT_EQ(caught, tellable);
}

struct Unsteady {
    std::mt19937 random;
};
std::vector<Point> unsteadyPen(const std::vector<Point>& line, int, void* context) {
    std::uniform_real_distribution<double> offset(-1.5, 1.5);
    std::vector<double> sideways;
    for (std::size_t i = 0; i < 4 * line.size() + 8; ++i) sideways.push_back(offset(static_cast<Unsteady*>(context)->random));
    return penAlong(line, 1.0, sideways);
}

TEST_F(TracingFit, AnUnsteadyPenCompletesNearlyEveryCharacter) {
    // Up to 1.5 pixels to either side of the stroke at every stylus event.
    Unsteady pen{std::mt19937(20261215)};
    int complete = 0, clean = 0;
    std::map<std::string, int> first;
    for (const StrokeBuffer& character : characters) {
        TracedCharacter t = traceCharacter(character, unsteadyPen, &pen);
        complete += t.complete;
        clean += t.complete && t.warnings == 0;
        if (!t.complete) ++first[t.firstProblem.substr(t.firstProblem.find(':') + 2)];
    }
    std::printf("pen jittering up to 1.5 px sideways, 1 px per move: %d of %zu characters complete (%d without a "
                "warning); the rest end on:",
                complete, characters.size(), clean);
    for (const auto& [line, count] : first) std::printf(" %d \"%s\"", count, line.c_str());
    std::printf("\n");
    EXPECT_GE(complete, kCharacters * 95 / 100);
}

}  // namespace
