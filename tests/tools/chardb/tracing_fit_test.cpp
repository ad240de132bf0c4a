// Whether the point spacing and corner marks of "chars.dat" suit stroke
// tracing: the tracing judgement of the writing exercise, alone (no
// windows), follows simulated learners over every character of the
// database in the practice view's pixels, in a few seconds. Exact pens must
// complete every character, hands on a mouse nearly every one, and wrong
// traces must be caught. The same learners run through the real window in
// tests/practice/simulated_learner_test.cpp, which gives the figures of
// docs/stroke-practice.md.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>

#include "data/character_database.h"
#include "platform/program_files.h"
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

    struct Tally {
        int complete = 0, clean = 0;
        std::map<std::string, int> problems;
    };
    template <typename Pen>
    static Tally sweep(const char* name, Pen pen) {
        Tally t;
        auto call = [](const std::vector<Point>& line, int s, void* context) { return (*static_cast<Pen*>(context))(line, s); };
        for (const StrokeBuffer& character : characters) {
            TracedCharacter c = traceCharacter(character, call, &pen);
            t.complete += c.complete;
            t.clean += c.complete && c.warnings == 0;
            if (!c.firstProblem.empty()) ++t.problems[c.firstProblem.substr(c.firstProblem.find(':') + 2)];
        }
        std::printf("%-34s completed %4d  clean %4d  first lines:", name, t.complete, t.clean);
        for (const auto& [line, count] : t.problems) std::printf(" %d \"%s\"", count, line.c_str());
        std::printf("\n");
        return t;
    }
};

// Exact pens at 1 to 6 pixels per stylus event, and at 15 to 40 (a quick
// stroke on a mouse reporting 60 to 125 times a second).
const int kExactSteps[] = {1, 2, 3, 4, 5, 6, 15, 20, 30, 40};

TEST_F(TracingFit, ExactPensCompleteEveryCharacterCleanlyAtAnySpeed) {
    for (PenRounding rounding : {PenRounding::Nearest, PenRounding::Down}) {
        for (int step : kExactSteps) {
            std::string name = "exact " + std::to_string(step) + " px, rounded " +
                               (rounding == PenRounding::Nearest ? "to nearest" : "down");
            Tally t = sweep(name.c_str(), [&](const std::vector<Point>& line, int) {
                return exactContact(line, step, rounding);
            });
            EXPECT_EQ(t.complete, kCharacters) << name;
            EXPECT_EQ(t.clean, kCharacters) << name;
        }
    }
}

TEST_F(TracingFit, HandsOnAMouseCompleteNearlyEveryCharacter) {
    std::mt19937 random(2026);
    auto hand = [&](HandStyle style) {
        return [&random, style](const std::vector<Point>& line, int) { return handContact(line, style, random); };
    };
    HandStyle pastTheEnd = kCarefulHand;
    pastTheEnd.lift[0] = pastTheEnd.lift[1] = 3.0;
    Tally careful = sweep("careful hand", hand(kCarefulHand));
    Tally typical = sweep("typical hand", hand(kTypicalHand));
    Tally hurried = sweep("hurried hand", hand(kHurriedHand));
    Tally past = sweep("careful hand lifting 3 px past", hand(pastTheEnd));
    Tally quick = sweep("hand at 600 px/s, 60 Hz", hand(kQuickHand));
    EXPECT_GE(careful.clean, kCharacters * 99 / 100);
    EXPECT_GE(typical.complete, kCharacters * 995 / 1000);
    EXPECT_GE(typical.clean, kCharacters * 97 / 100);
    EXPECT_GE(hurried.complete, kCharacters * 97 / 100);
    EXPECT_GE(past.clean, kCharacters * 99 / 100);
    EXPECT_GE(quick.complete, kCharacters * 99 / 100);
}

TEST_F(TracingFit, WrongTracesAreCaught) {
    int tried[kWrongTraceKinds] = {}, caught[kWrongTraceKinds] = {};
    std::string missed[kWrongTraceKinds];
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const StrokeBuffer& b = characters[i];
        for (int s = 0; s < b.strokeCount; ++s) {
            for (const WrongContact& wrong : wrongTracesOf(b, s)) {
                const int g = wrong.kind;
                ++tried[g];
                bool c = traceWrong(b, s, wrong.contact).caught;
                caught[g] += c;
                if (!c && missed[g].size() < 200) missed[g] += " " + std::to_string(i + 1) + "/" + std::to_string(s + 1);
            }
        }
    }
    const char* const* names = kWrongTraceNames;
    for (int g = 0; g < kWrongTraceKinds; ++g)
        std::printf("%-34s caught %d of %d%s\n", names[g], caught[g], tried[g], missed[g].c_str());
    for (int g = 0; g < kWrongTraceKinds; ++g) EXPECT_EQ(caught[g], tried[g]) << names[g];
}

}  // namespace
