// Characters of the built database that once were judged unfairly or let a
// wrong trace through, traced in the real writing exercise: a lift outside
// the practice view, a stroke ending at the view's edge, a pen whose steps
// fall awkwardly on a bend, a corner rounded as a hand rounds it, a contact
// through the view's x = -1, fast pens, a step onto the line, and the wrong
// traces that must end the attempt.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>

#include "data/character_database.h"
#include "practice/stroke_tracing.h"
#include "tests/practice/practice_fixture.h"
#include "tests/support/learner_pen.h"
#include "tests/support/real_characters.h"

namespace {

// A hand that rounds corners by 2 pixels and otherwise keeps to the line.
const HandStyle kRoundingHand{{2, 2}, {0, 0}, {50, 50}, 0.0, {2, 2}, 0.0, {0, 0}, 0.0, {0, 0}};

enum class Outcome { Finished, Clean, Fatal };

struct Case {
    const char* name;
    char16_t hanzi;
    int stroke;  // the stroke traced as described; the ones before it are traced exactly
    PenContact (*pen)(const std::vector<Point>& line, const std::vector<Point>& next);
    Outcome outcome;  // of the described stroke: finished (maybe with a warning), finished with no warning, or fatal
};

const Case kCases[] = {
    {"人: a third of stroke 1, then lifted outside the view", u'人', 0,
     [](const std::vector<Point>& line, const std::vector<Point>&) {
         PenContact c = exactContact(line, 2.0);
         c.moves.resize(c.moves.size() / 3);
         c.up = Point{-8, c.moves.back().y};
         return c;
     },
     Outcome::Fatal},
    {"年: the last stroke lifted 2 px below the view", u'年', -1,
     [](const std::vector<Point>& line, const std::vector<Point>&) {
         PenContact c = exactContact(line, 2.0);
         c.up = Point{line.back().x, 131};
         c.moves.push_back(c.up);
         return c;
     },
     Outcome::Finished},
    {"参: every stroke at 3 px per event", u'参', -2,
     [](const std::vector<Point>& line, const std::vector<Point>&) { return exactContact(line, 3.0); }, Outcome::Clean},
    {"连: stroke 2 with its corner rounded by 2 px", u'连', 1,
     [](const std::vector<Point>& line, const std::vector<Point>&) {
         std::mt19937 random(1);
         return handContact(line, kRoundingHand, random);
     },
     Outcome::Clean},
    {"人: stroke 1 drawn backwards", u'人', 0,
     [](const std::vector<Point>& line, const std::vector<Point>&) { return backwardContact(line); }, Outcome::Fatal},
    {"人: stroke 2 first", u'人', 0,
     [](const std::vector<Point>&, const std::vector<Point>& next) { return exactContact(next, 2.0); }, Outcome::Fatal},
    {"年: stroke 1 traced 8 px beside", u'年', 0,
     [](const std::vector<Point>& line, const std::vector<Point>&) { return besideContact(line, 8.0); }, Outcome::Fatal},
    {"连: the straight chord of stroke 2", u'连', 1,
     [](const std::vector<Point>& line, const std::vector<Point>&) { return chordContact(line); }, Outcome::Fatal},
    // The view's x = -1 is a position like any other: the contact goes on
    // and its lift is judged.
    {"认: stroke 2 out to x = -1 in one move and lifted there", u'认', 1,
     [](const std::vector<Point>&, const std::vector<Point>&) { return PenContact{{2, 61}, {{-1, 61}}, {-1, 61}}; },
     Outcome::Fatal},
    // One event carries the pen past the corner, 0.9 pixels from the stroke.
    {"器: stroke 5 round its corner at 6 to 10 px per event", u'器', 4,
     [](const std::vector<Point>&, const std::vector<Point>&) {
         return PenContact{{76, 16}, {{82, 16}, {88, 15}, {95, 23}, {93, 28}}, {92, 29}};
     },
     Outcome::Clean},
    {"器: every stroke at 30 px per event", u'器', -2,
     [](const std::vector<Point>& line, const std::vector<Point>&) { return exactContact(line, 30.0); }, Outcome::Clean},
    {"子: stroke 2 (a vertical hook) in one jump from its start to its end", u'子', 1,
     [](const std::vector<Point>& line, const std::vector<Point>&) { return jumpContact(line); }, Outcome::Fatal},
    {"人: stroke 2, then 15 px out to the side off its end and back", u'人', 1,
     [](const std::vector<Point>& line, const std::vector<Point>&) { return detourContact(line, 15.0); },
     Outcome::Fatal},
    {"人: stroke 2, then back to its middle and forward again", u'人', 1,
     [](const std::vector<Point>& line, const std::vector<Point>&) { return backToMiddleContact(line); },
     Outcome::Fatal},
    // (53, 26) to (53, 27) is a step onto the line, not back along it.
    {"靠: stroke 2 at 1 px per event with a step from (53, 26) down onto the line", u'靠', 1,
     [](const std::vector<Point>& line, const std::vector<Point>&) {
         PenContact c{line.front(), {{48, 27}, {49, 27}, {50, 27}, {51, 27}, {52, 27}, {53, 26}, {53, 27}}, line.back()};
         for (Point q : exactContact(line, 1.0).moves)
             if (q.x > 53) c.moves.push_back(q);
         return c;
     },
     Outcome::Clean},
};

class NamedCharacters : public PracticeTest {};

TEST_F(NamedCharacters, AreJudgedFairlyAndWrongTracesEndTheAttempt) {
    copyAppFiles(dir_, {"chars.dat"});
    chars::closeDatabase();
    std::vector<std::int32_t> ids;
    for (const Case& c : kCases) ids.push_back(realIdOf(c.hanzi));
    chars::closeDatabase();
    open(ids);
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const Case& c = kCases[i];
        if (i > 0) press(u"Next");
        press(u" Practice");
        int last = strokeCount() - 1;
        // -1: the last stroke as described; -2: every stroke as described.
        int from = c.stroke == -1 ? last : c.stroke == -2 ? 0 : c.stroke;
        int to = c.stroke >= 0 ? c.stroke : last;
        std::vector<PostedLine> lines;
        for (int s = 0; s < from; ++s) {
            PenContact exact = exactContact(stroke(s), 1.0);
            down(exact.down);
            for (Point q : exact.moves) move(q);
            up(exact.up);
        }
        for (int s = from; s <= to; ++s) {
            PenContact pen = c.pen(stroke(s), s + 1 <= last ? stroke(s + 1) : stroke(s));
            auto add = [&](const std::vector<PostedLine>& more) { lines.insert(lines.end(), more.begin(), more.end()); };
            add(down(pen.down));
            for (Point q : pen.moves) add(move(q));
            add(up(pen.up));
        }
        bool fatal = false, warned = false, finished = false;
        std::string all;
        for (const PostedLine& line : lines) {
            fatal |= line.kind == FindingFatal;
            warned |= line.text.rfind("Warning", 0) == 0;
            finished |= line.text == "Stroke number " + std::to_string(to + 1) + " completed";
            all += " | " + line.text;
        }
        switch (c.outcome) {
            case Outcome::Fatal:
                EXPECT_TRUE(fatal) << c.name << all;
                EXPECT_FALSE(finished) << c.name << all;
                break;
            case Outcome::Clean:
                EXPECT_FALSE(warned) << c.name << all;
                [[fallthrough]];
            case Outcome::Finished:
                EXPECT_FALSE(fatal) << c.name << all;
                EXPECT_TRUE(finished) << c.name << all;
                break;
        }
        // A fatal trace ends the attempt: the rest of the character is not judged.
        if (c.outcome == Outcome::Fatal) {
            Point next = stroke(std::min(to + 1, last)).front();
            std::vector<PostedLine> after = down(next);
            up(next);
            EXPECT_TRUE(after.empty()) << c.name;
        }
    }
}

}  // namespace
