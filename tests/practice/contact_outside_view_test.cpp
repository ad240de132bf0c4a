// Contacts of the practice view that wander out of it, through any
// position (the view's own x = -1 and y = -1, far off the screen) and lift
// anywhere: every one gets its verdict, a finished stroke or a FATAL line,
// and the next contact is judged as the stroke after it. The strokes lie
// along the view's four edges, so that a pen a pixel or two outside the
// view is still close to them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/practice/practice_fixture.h"
#include "tests/support/chars_fixture.h"
#include "tests/support/learner_pen.h"

namespace {

FixtureStroke line(int x0, int y0, int x1, int y1) {
    FixtureStroke s;
    for (int i = 0; i <= 20; ++i) s.xyTurn.insert(s.xyTurn.end(), {x0 + (x1 - x0) * i / 20, y0 + (y1 - y0) * i / 20, 0});
    return s;
}

// Four strokes about 3 pixels inside the view's left, top, right and bottom
// edges, and a fifth in the middle to follow them.
std::vector<std::uint8_t> database() {
    FixtureCharacter edges{u'口', u"edges", u"kou3", 30,
                           {line(2, 40, 2, 260), line(40, 2, 260, 2), line(300, 40, 300, 260), line(40, 300, 260, 300),
                            line(100, 150, 200, 150)}};
    return buildCharsDat({FixtureCharacter{}, edges});
}

enum class Verdict { Finished, Fatal };

struct Wander {
    const char* name;
    int stroke;
    // Where the pen goes after coming down on the stroke's start, relative to
    // the stroke: `out` is a position on the way, given as the fraction of
    // the stroke it lies beside and its place in view pixels (one coordinate
    // replaced, the other kept from the stroke); the lift is on the end or
    // at `lift`.
    double at;
    int outX, outY;  // kKeep keeps the stroke's coordinate
    bool liftOnEnd;
    Point lift;
    Verdict verdict;
};
constexpr int kKeep = 1 << 20;

const Wander kWanders[] = {
    {"left: through x = -1 and back, lifted on the end", 0, 0.5, -1, kKeep, true, {}, Verdict::Finished},
    {"left: to x = -1, lifted there", 0, 0.5, -1, kKeep, false, {-1, 60}, Verdict::Fatal},
    {"left: to x = -1, lifted far outside the view", 0, 0.5, -1, kKeep, false, {-60, 60}, Verdict::Fatal},
    {"left: off the screen", 0, 0.5, -200, kKeep, true, {}, Verdict::Fatal},
    {"top: through y = -1 and back, lifted on the end", 1, 0.5, kKeep, -1, true, {}, Verdict::Finished},
    {"top: to y = -1, lifted there", 1, 0.5, kKeep, -1, false, {60, -1}, Verdict::Fatal},
    {"top: off the screen", 1, 0.5, kKeep, -300, true, {}, Verdict::Fatal},
    {"right: a pixel outside the view and back, lifted on the end", 2, 0.5, 130, kKeep, true, {}, Verdict::Finished},
    {"right: off the screen, lifted there", 2, 0.5, 400, kKeep, false, {400, 60}, Verdict::Fatal},
    {"bottom: a pixel outside the view and back, lifted on the end", 3, 0.5, kKeep, 130, true, {}, Verdict::Finished},
    {"bottom: lifted on the end from below the view", 3, 1.0, kKeep, 131, false, {}, Verdict::Finished},
    {"bottom: off the screen, lifted there", 3, 0.5, kKeep, 500, false, {60, 500}, Verdict::Fatal},
};

class ContactOutsideTheView : public PracticeTest {};

TEST_F(ContactOutsideTheView, GetsItsVerdictWhereverItGoesAndLifts) {
    open({1}, database());
    for (const Wander& w : kWanders) {
        press(u"Strokes");
        press(u" Practice");
        // The strokes before it, finished.
        for (int s = 0; s < w.stroke; ++s) {
            down(stroke(s).front());
            up(stroke(s).back());
        }
        const std::vector<Point> points = stroke(w.stroke);
        const std::size_t middle = std::size_t(w.at * double(points.size() - 1));
        std::vector<PostedLine> lines = down(points.front());
        auto add = [&](const std::vector<PostedLine>& more) { lines.insert(lines.end(), more.begin(), more.end()); };
        for (std::size_t j = 1; j <= middle; ++j) add(move(points[j]));
        Point out{w.outX == kKeep ? points[middle].x : w.outX, w.outY == kKeep ? points[middle].y : w.outY};
        add(move(out));
        Point lift = w.lift;
        if (w.liftOnEnd) {
            for (std::size_t j = middle; j < points.size(); ++j) add(move(points[j]));
            lift = points.back();
        } else if (w.at == 1.0) {
            lift = out;
        } else {
            add(move(lift));
        }
        add(up(lift));
        const std::string finished = "Stroke number " + std::to_string(w.stroke + 1) + " completed";
        bool fatal = false, done = false;
        std::string all;
        for (const PostedLine& l : lines) {
            fatal |= l.kind == FindingFatal;
            done |= l.text == finished;
            all += " | " + l.text;
        }
        EXPECT_EQ(done, w.verdict == Verdict::Finished) << w.name << all;
        EXPECT_EQ(fatal, w.verdict == Verdict::Fatal) << w.name << all;
        // The contact is over: the next one is the next stroke, or nothing
        // at all after a fatal line.
        std::vector<PostedLine> next = down(stroke(w.stroke + 1).front());
        up(stroke(w.stroke + 1).front());
        if (w.verdict == Verdict::Finished) {
            ASSERT_FALSE(next.empty()) << w.name;
            EXPECT_EQ(next.front().text, "Started stroke number " + std::to_string(w.stroke + 2)) << w.name;
        } else {
            EXPECT_TRUE(next.empty()) << w.name;
        }
        if (buttonEnabled(u"Restart")) press(u"Restart");
    }
}

}  // namespace
