// A simulated learner traces every one of the 1000 characters of the built
// database in the real writing exercise: stylus down on each stroke's first
// point, moves along its polyline, stylus up on its last point. The figures
// are printed for the documentation (docs/stroke-practice.md).
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "tests/practice/practice_fixture.h"

namespace {

constexpr int kCharacters = 1000;

bool isWarning(const PostedLine& line) { return line.text.rfind("Warning", 0) == 0; }
bool isFatal(const PostedLine& line) { return line.kind == FindingFatal; }

struct Attempt {
    bool complete = false;   // "WELL DONE: Character complete"
    int warnings = 0;        // "Warning: ..." lines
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
            bool problem = isWarning(line) || isFatal(line);
            a.warnings += isWarning(line);
            a.fatals += isFatal(line);
            if (problem && a.firstProblem.empty())
                a.firstProblem = "stroke " + std::to_string(stroke + 1) + ": " + line.text;
        }
    }

    // Traces the shown character from its first stroke; `sideways` gives the
    // jitter of the pen (empty: none).
    Attempt trace(double step, std::mt19937* jitter = nullptr) {
        press(u"Restart");
        Attempt a;
        for (int s = 0; s < strokeCount() && a.fatals == 0; ++s) {
            std::vector<Point> line = stroke(s);
            std::vector<double> sideways;
            if (jitter) {
                std::uniform_real_distribution<double> offset(-1.5, 1.5);
                for (int i = 0; i < 400; ++i) sideways.push_back(offset(*jitter));
            }
            std::vector<Point> pen = penAlong(line, step, sideways);
            note(a, down(line.front()), s);
            for (std::size_t m = 1; m < pen.size(); ++m) note(a, move(pen[m]), s);
            note(a, up(line.back()), s);
        }
        return a;
    }

    // Every character in turn, from the first.
    template <typename Each>
    void forEachCharacter(Each each) {
        press(u" Practice");
        for (int position = 0; position < kCharacters; ++position) {
            if (position > 0) {
                press(u"Next");
                press(u" Practice");
            }
            each(position + 1);
        }
    }
};

TEST_F(SimulatedLearner, APenFollowingEveryStrokeCompletesEveryCharacter) {
    for (double step : {1.0, 2.0}) {
        if (step > 1.0) {
            press(u" Close ");
            std::vector<std::int32_t> all;
            for (int id = 1; id <= kCharacters; ++id) all.push_back(id);
            open(all);
        }
        int complete = 0, warned = 0, failed = 0;
        std::string which;
        forEachCharacter([&](int id) {
            Attempt a = trace(step);
            complete += a.complete && a.fatals == 0 && a.warnings == 0;
            warned += a.warnings > 0;
            failed += a.fatals > 0;
            if (!a.firstProblem.empty() && which.size() < 2000)
                which += " (id " + std::to_string(id) + " " + a.firstProblem + ")";
        });
        std::printf("pen %.0f px per move: %d of %d characters complete without a warning; %d with a warning, %d "
                    "with a fatal line%s\n",
                    step, complete, kCharacters, warned, failed, which.c_str());
        EXPECT_EQ(complete, kCharacters) << "step " << step;
    }
}

}  // namespace
