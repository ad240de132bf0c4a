// Simulated learners trace every one of the 1000 characters of the built
// database in the real writing exercise: the practice view gets real stylus
// input at its place on the screen, and the test reads the feedback lines
// the window posts. The pens: exact ones on the stroke's points at 1 to 6
// pixels per stylus event (with either rounding to whole pixels), hands on a
// mouse (careful, typical, hurried: rounded corners, a slow sideways drift,
// tremor, uneven steps and jumps, starts and lifts a little off), and the
// wrong traces that must be caught. The figures are printed for
// docs/stroke-practice.md.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "practice/stroke_tracing.h"
#include "tests/practice/practice_fixture.h"
#include "tests/support/learner_pen.h"

namespace {

constexpr int kCharacters = 1000;

bool isWarningLine(const PostedLine& line) { return line.text.rfind("Warning", 0) == 0; }

struct Attempt {
    bool complete = false;  // "WELL DONE: Character complete"
    int warnings = 0;       // "Warning: ..." lines
    int warnedStrokes = 0;
    int fatals = 0;
    std::string firstProblem;
};

// Per pen: how many characters were completed, how many with no warning.
struct Tally {
    int complete = 0, clean = 0, strokes = 0, warnedStrokes = 0;
    std::map<std::string, int> problems;  // first warning or fatal line of a character
    std::string notComplete;              // ids, the first few
    int shown = 0;
};

using PenFor = std::function<PenContact(const std::vector<Point>& line, int stroke)>;

class SimulatedLearner : public PracticeTest {
protected:
    void SetUp() override {
        PracticeTest::SetUp();
        std::vector<std::int32_t> all;
        for (int id = 1; id <= kCharacters; ++id) all.push_back(id);
        open(all);
    }

    void note(Attempt& a, const std::vector<PostedLine>& lines, int stroke, bool& warned) {
        for (const PostedLine& line : lines) {
            a.complete |= line.text == "WELL DONE: Character complete";
            bool warning = isWarningLine(line);
            a.warnings += warning;
            warned |= warning;
            a.fatals += line.kind == FindingFatal;
            if ((warning || line.kind == FindingFatal) && a.firstProblem.empty())
                a.firstProblem = "stroke " + std::to_string(stroke + 1) + ": " + line.text;
        }
    }
    // One contact through the practice view; `stroke` names it in the lines.
    void trace(Attempt& a, const PenContact& c, int stroke) {
        bool warned = false;
        note(a, down(c.down), stroke, warned);
        for (Point q : c.moves) note(a, move(q), stroke, warned);
        note(a, up(c.up), stroke, warned);
        a.warnedStrokes += warned;
    }

    // A fresh attempt from the first stroke: Restart after a verdict, else
    // out of practice mode and in again (a held button cannot be pressed).
    void startAgain() {
        if (buttonEnabled(u"Restart")) {
            press(u"Restart");
            return;
        }
        press(u"Strokes");
        press(u" Practice");
    }

    // Every character in turn, from the first, each fresh in practice mode.
    template <typename Each>
    void forEachCharacter(Each each) {
        reopen();
        for (int position = 0; position < kCharacters; ++position) {
            if (position > 0) press(u"Next");
            press(u" Practice");
            ASSERT_EQ(writingExercise().position, position);
            each(position + 1);
        }
    }

    // Every character traced once with `pen`, stroke after stroke.
    Tally sweep(const PenFor& pen) {
        Tally t;
        forEachCharacter([&](int id) {
            Attempt a;
            for (int s = 0; s < strokeCount() && a.fatals == 0; ++s) trace(a, pen(stroke(s), s), s);
            t.complete += a.complete;
            t.clean += a.complete && a.warnings == 0;
            t.strokes += strokeCount();
            t.warnedStrokes += a.warnedStrokes;
            if (!a.firstProblem.empty()) ++t.problems[a.firstProblem.substr(a.firstProblem.find(':') + 2)];
            if (!a.complete && t.shown++ < 12) t.notComplete += " " + std::to_string(id) + " (" + a.firstProblem + ")";
        });
        return t;
    }
    static void print(const std::string& pen, const Tally& t) {
        std::printf("%-34s completed %4d  clean %4d  strokes warned %5.1f %%  first lines:", pen.c_str(), t.complete,
                    t.clean, 100.0 * t.warnedStrokes / std::max(1, t.strokes));
        for (const auto& [line, count] : t.problems) std::printf(" %d \"%s\"", count, line.c_str());
        std::printf("\n    not completed:%s\n", t.notComplete.c_str());
    }

    // Stroke s traced wrongly, after the strokes before it were finished:
    // whether a fatal line ends the attempt.
    bool caught(int s, const PenContact& wrong) {
        startAgain();
        for (int before = 0; before < s; ++before) {
            down(stroke(before).front());
            up(stroke(before).back());
        }
        Attempt a;
        trace(a, wrong, s);
        return a.fatals > 0;
    }
};

TEST_F(SimulatedLearner, ExactPensCompleteEveryCharacterCleanlyAtAnySpeed) {
    for (PenRounding rounding : {PenRounding::Nearest, PenRounding::Down}) {
        for (int step : {1, 2, 3, 4, 5, 6, 15, 20, 30, 40}) {
            Tally t = sweep([&](const std::vector<Point>& line, int) { return exactContact(line, step, rounding); });
            print("exact " + std::to_string(step) + " px, rounded " + (rounding == PenRounding::Nearest ? "to nearest" : "down"), t);
            EXPECT_EQ(t.complete, kCharacters) << step;
            EXPECT_EQ(t.clean, kCharacters) << step;
        }
    }
}

TEST_F(SimulatedLearner, HandsOnAMouseCompleteNearlyEveryCharacter) {
    struct Hand {
        const char* name;
        HandStyle style;
        int seed;
    } hands[] = {
        {"careful hand", kCarefulHand, 1},
        {"typical hand", kTypicalHand, 2},
        {"hurried hand", kHurriedHand, 3},
        {"careful hand lifting 3 px past", kCarefulHand, 4},
        {"hand at 600 px/s, 60 Hz", kQuickHand, 5},
    };
    hands[3].style.lift[0] = hands[3].style.lift[1] = 3.0;
    std::map<std::string, Tally> tallies;
    for (const Hand& hand : hands) {
        std::mt19937 random(hand.seed);
        Tally t = sweep([&](const std::vector<Point>& line, int) { return handContact(line, hand.style, random); });
        print(hand.name, t);
        tallies[hand.name] = t;
    }
    EXPECT_GE(tallies["careful hand"].clean, kCharacters * 99 / 100);
    EXPECT_GE(tallies["typical hand"].complete, kCharacters * 995 / 1000);
    EXPECT_GE(tallies["typical hand"].clean, kCharacters * 97 / 100);
    EXPECT_GE(tallies["hurried hand"].complete, kCharacters * 97 / 100);
    EXPECT_GE(tallies["careful hand lifting 3 px past"].clean, kCharacters * 99 / 100);
    EXPECT_GE(tallies["hand at 600 px/s, 60 Hz"].complete, kCharacters * 99 / 100);
}

TEST_F(SimulatedLearner, WrongTracesAreCaughtWithAFatalLine) {
    struct Guard {
        int tried = 0, caught = 0;
        std::string missed;
        void count(bool c, int id, int s) {
            ++tried;
            caught += c;
            if (!c && missed.size() < 300) missed += " " + std::to_string(id) + "/" + std::to_string(s + 1);
        }
    } guards[kWrongTraceKinds];
    forEachCharacter([&](int id) {
        const StrokeBuffer& b = writingExercise().practiceView->buffer;
        for (int s = 0; s < strokeCount(); ++s)
            for (const WrongContact& wrong : wrongTracesOf(b, s)) guards[wrong.kind].count(caught(s, wrong.contact), id, s);
    });
    for (int g = 0; g < kWrongTraceKinds; ++g)
        std::printf("%-34s caught %d of %d%s\n", kWrongTraceNames[g], guards[g].caught, guards[g].tried,
                    guards[g].missed.c_str());
    for (int g = 0; g < kWrongTraceKinds; ++g) EXPECT_EQ(guards[g].caught, guards[g].tried) << kWrongTraceNames[g];
}

}  // namespace
