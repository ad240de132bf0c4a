// A simulated learner traces every one of the 1000 characters of the built
// database in the real writing exercise: the practice view's window gets
// real stylus input (down on a stroke's first point, moves along its
// polyline, up on its last point) and the test reads the feedback lines the
// window posts. The figures are printed for docs/stroke-practice.md; the
// same learner without windows runs in tests/chardb/tracing_fit_test.cpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "hanzi/stroke_geometry.h"
#include "tests/practice/practice_fixture.h"
#include "tests/support/learner_pen.h"

namespace {

constexpr int kCharacters = 1000;

bool isWarningLine(const PostedLine& line) { return line.text.rfind("Warning", 0) == 0; }

struct Attempt {
    bool complete = false;  // "WELL DONE: Character complete"
    int warnings = 0;       // "Warning: ..." lines
    int fatals = 0;
    std::string firstProblem;
};

class SimulatedLearner : public PracticeTest {
protected:
    void SetUp() override {
        PracticeTest::SetUp();
        std::vector<std::int32_t> all;
        for (int id = 1; id <= kCharacters; ++id) all.push_back(id);
        open(all);
    }

    void note(Attempt& a, const std::vector<PostedLine>& lines, int stroke) {
        for (const PostedLine& line : lines) {
            a.complete |= line.text == "WELL DONE: Character complete";
            bool problem = isWarningLine(line) || line.kind == FindingFatal;
            a.warnings += isWarningLine(line);
            a.fatals += line.kind == FindingFatal;
            if (problem && a.firstProblem.empty())
                a.firstProblem = "stroke " + std::to_string(stroke + 1) + ": " + line.text;
        }
    }

    // Traces the shown character from its first stroke (a fresh attempt).
    // `sideways` gives each position's offset from the line (none: steady).
    Attempt trace(double step, std::mt19937* unsteady = nullptr) {
        press(u"Restart");
        Attempt a;
        for (int s = 0; s < strokeCount() && a.fatals == 0; ++s) {
            std::vector<Point> line = stroke(s);
            std::vector<double> sideways;
            std::uniform_real_distribution<double> offset(-1.5, 1.5);
            if (unsteady)
                for (std::size_t i = 0; i < 4 * line.size() + 8; ++i) sideways.push_back(offset(*unsteady));
            note(a, down(line.front()), s);
            for (Point q : penAlong(line, step, sideways)) note(a, move(q), s);
            note(a, up(line.back()), s);
        }
        return a;
    }

    // Every character in turn, from the first, in practice mode.
    template <typename Each>
    void forEachCharacter(Each each) {
        press(u" Practice");
        for (int position = 0; position < kCharacters; ++position) {
            if (position > 0) {
                press(u"Next");
                press(u" Practice");
            }
            ASSERT_EQ(writingExercise().position, position);
            each(position + 1);
        }
    }

    void steadyPen(double step) {
        int clean = 0, warned = 0, failed = 0;
        std::string which;
        forEachCharacter([&](int id) {
            Attempt a = trace(step);
            clean += a.complete && a.fatals == 0 && a.warnings == 0;
            warned += a.warnings > 0;
            failed += a.fatals > 0 || !a.complete;
            if (!a.firstProblem.empty()) which += " (id " + std::to_string(id) + " " + a.firstProblem + ")";
        });
        std::printf("practice view, pen %.0f px per move: %d of %d characters end in \"WELL DONE\" with no warning "
                    "and no fatal line; %d with a warning, %d not complete%s\n",
                    step, clean, kCharacters, warned, failed, which.c_str());
        EXPECT_EQ(clean, kCharacters) << "step " << step;
    }
};

TEST_F(SimulatedLearner, APenMovingOnePixelAtATimeCompletesEveryCharacterCleanly) { steadyPen(1.0); }

TEST_F(SimulatedLearner, APenMovingTwoPixelsAtATimeCompletesEveryCharacterCleanly) { steadyPen(2.0); }

TEST_F(SimulatedLearner, AStrokeDrawnBackwardsIsCaught) {
    // Stroke s backwards after strokes 0 to s - 1 were finished (a touch on
    // each start and a lift on its end finish a stroke).
    int tellable = 0, caught = 0;
    std::map<std::string, int> lines;
    forEachCharacter([&](int) {
        for (int s = 0; s < strokeCount(); ++s) {
            press(u"Restart");
            for (int before = 0; before < s; ++before) {
                down(stroke(before).front());
                up(stroke(before).back());
            }
            std::vector<Point> line = stroke(s);
            std::vector<Point> backwards(line.rbegin(), line.rend());
            Attempt a;
            note(a, down(backwards.front()), s);
            for (Point q : penAlong(backwards, 1.0)) note(a, move(q), s);
            note(a, up(backwards.back()), s);
            bool tell = !inSquare(line.front(), kStartSquareSide, line.back());
            tellable += tell;
            caught += tell && a.fatals > 0;
            if (a.fatals > 0) ++lines[a.firstProblem.substr(a.firstProblem.find(':') + 2)];
        }
    });
    std::printf("practice view, strokes drawn backwards: %d of %d caught with a fatal line:", caught, tellable);
    for (const auto& [line, count] : lines) std::printf(" %d \"%s\"", count, line.c_str());
    std::printf("\n");
    EXPECT_EQ(caught, tellable);
}

TEST_F(SimulatedLearner, AnUnsteadyPenCompletesNearlyEveryCharacter) {
    std::mt19937 unsteady(20261215);
    int complete = 0, clean = 0;
    forEachCharacter([&](int) {
        Attempt a = trace(1.0, &unsteady);
        complete += a.complete;
        clean += a.complete && a.warnings == 0;
    });
    std::printf("practice view, pen jittering up to 1.5 px sideways, 1 px per move: %d of %d characters complete "
                "(%d without a warning)\n",
                complete, kCharacters, clean);
    EXPECT_GE(complete, kCharacters * 95 / 100);
}

}  // namespace
