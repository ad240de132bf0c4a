/*
 * Builds stylus contacts for the strokes of a character and plays them into the tracing judgement
 * to see what it reports. A stroke is read from the buffer as a polyline, and from that come an
 * exact contact, a randomly disturbed hand contact, or the wrong contacts that wrongTracesOf
 * gathers with their kinds. traceCharacter and traceWrong each start a fresh practice state, play
 * contacts into it in stroke order and stop once it no longer takes input. The contact builders
 * read the first and last point, so a polyline must not be empty.
 */
#include "tests/support/learner_pen.h"

#include <algorithm>
#include <cmath>

#include "data/character_database.h"
#include "hanzi/stroke_geometry.h"
#include "hanzi/view_transforms.h"
#include "platform/unicode.h"
#include "practice/stroke_tracing.h"

std::vector<Point> strokeLine(const StrokeBuffer& strokes, int stroke) {
    std::vector<Point> out;
    for (int j = 0; j < pointCount(strokes, stroke); ++j) out.push_back(pointAt(strokes, stroke, j));
    return out;
}

StrokeBuffer practiceStrokes(std::int32_t id) {
    StrokeBuffer buffer = makeStrokeBuffer(kPracticeStrokes);
    const std::int32_t* block = chars::load(id);
    std::int32_t length = chars::strokeBlockLength();
    // The length call takes no id, so it must follow the load it belongs to. A length of 44 gives
    // a count of 10; a length of 4 or less gives 0, because a negative difference would wrap to a
    // huge size_t.
    fillStrokeBuffer(buffer, block, length > 4 ? std::size_t(length - 4) / 4 : 0, toPracticePixels);
    return buffer;
}

// The rounding reaches only the moves; down and up are the polyline's own end points.
PenContact exactContact(const std::vector<Point>& line, double step, PenRounding rounding) {
    return PenContact{line.front(), penAlong(line, step, {}, rounding), line.back()};
}

// The values are positional, in the order of HandStyle's fields. With a jump chance of 0 the jump
// range is never drawn.
const HandStyle kCarefulHand{{1, 2}, {0.5, 1}, {40, 80}, 0.3, {1, 3}, 0.0, {8, 12}, 1.5, {-2, 2}};
const HandStyle kTypicalHand{{1, 3}, {1, 2}, {30, 80}, 0.5, {1, 6}, 0.02, {8, 12}, 3.0, {-3, 3}};
const HandStyle kHurriedHand{{2, 3}, {2, 3}, {30, 80}, 0.7, {2, 6}, 0.06, {8, 12}, 4.0, {-4, 4}};
// Equal bounds pin every step to 10 pixels.
const HandStyle kQuickHand{{1, 3}, {1, 2}, {30, 80}, 0.5, {10, 10}, 0.0, {10, 10}, 3.0, {-3, 3}};

namespace {

struct Spot {
    double x = 0, y = 0;
};

// A polyline with its arc length, read at any distance along it.
struct Path {
    std::vector<Spot> spots;
    std::vector<double> at;  // arc length at every spot

    // The arc lengths start at 0 and never decrease, which the binary search in operator() relies
    // on. A repeated spot gives two equal entries.
    explicit Path(std::vector<Spot> s) : spots(std::move(s)) {
        at.push_back(0.0);
        for (std::size_t i = 1; i < spots.size(); ++i)
            at.push_back(at.back() + std::hypot(spots[i].x - spots[i - 1].x, spots[i].y - spots[i - 1].y));
    }
    double length() const { return at.back(); }
    // Distances outside the path are clamped to its ends, so callers may ask for a little before
    // or after it.
    Spot operator()(double s) const {
        s = std::clamp(s, 0.0, length());
        // Finds the first spot strictly beyond s, which also steps over repeated spots. With spots
        // at 0 and 10, s = 4 gives j = 1 and f = 0.4; s = 10 finds none, and the last spot is
        // returned.
        std::size_t j = std::upper_bound(at.begin(), at.end(), s) - at.begin();
        if (j >= spots.size()) return spots.back();
        if (j == 0) return spots.front();
        double piece = at[j] - at[j - 1];
        double f = piece > 0 ? (s - at[j - 1]) / piece : 0.0;
        return Spot{spots[j - 1].x + f * (spots[j].x - spots[j - 1].x), spots[j - 1].y + f * (spots[j].y - spots[j - 1].y)};
    }
};

double uniform(std::mt19937& random, const double (&range)[2]) {
    return std::uniform_real_distribution<double>(range[0], range[1])(random);
}

// The stroke as a hand draws it: corners rounded by averaging the line over
// a window along it (a window of 2.8 c cuts a right angle by c), narrowed
// near the ends so that both ends stay where they are.
Path roundedPath(const std::vector<Point>& line, double cut) {
    std::vector<Spot> corners;
    for (Point p : line) corners.push_back(Spot{double(p.x), double(p.y)});
    Path exact(corners);
    // With a half window h centred on a right angle, each arm pulls the average h / 4 its own way,
    // so the result lies h / 4 * sqrt(2) = 0.354 h from the corner. A cut of 2 pixels therefore
    // needs h of about 5.65.
    double half = cut / 0.354;
    constexpr double kSample = 0.25;
    std::vector<Spot> smooth;
    for (double s = 0; s <= exact.length() + 1e-9; s += kSample) {
        // The window shrinks to the distance left to the nearer end, so it stays symmetrical and
        // never averages in clamped end points.
        double w = std::min({half, s, exact.length() - s});
        // At least one sample on each side, since n divides below; w = 2 gives n = 8 and 17
        // samples.
        int n = std::max(1, int(w / kSample));
        Spot sum;
        for (int i = -n; i <= n; ++i) {
            Spot p = exact(s + w * i / n);
            sum.x += p.x;
            sum.y += p.y;
        }
        smooth.push_back(Spot{sum.x / (2 * n + 1), sum.y / (2 * n + 1)});
    }
    // The sampling seldom lands on the length itself, so the exact end is added. Where it did land
    // there, this is a repeated spot, which Path copes with.
    smooth.push_back(corners.back());
    return Path(smooth);
}

Point toPixel(Spot p) { return Point{int(std::lround(p.x)), int(std::lround(p.y))}; }

// Drops a position equal to the one before it, so no event is a move to the same pixel. The first
// move is compared with `from`, the down point.
void addMove(std::vector<Point>& moves, Point from, Point q) {
    Point last = moves.empty() ? from : moves.back();
    if (q.x != last.x || q.y != last.y) moves.push_back(q);
}

// Distance from q to the nearest point of the polyline.
double distanceToLine(const std::vector<Point>& line, Point q) {
    double best = std::hypot(q.x - line[0].x, q.y - line[0].y);
    for (std::size_t i = 1; i < line.size(); ++i) {
        double ax = line[i - 1].x, ay = line[i - 1].y, bx = line[i].x - ax, by = line[i].y - ay;
        double l2 = bx * bx + by * by;
        // The projection is clamped to the piece, so beyond an end the distance is to that end:
        // from (13, 4) to the piece (0, 0)-(10, 0) it is 5. A piece of no length counts as its
        // point.
        double t = l2 > 0 ? std::clamp(((q.x - ax) * bx + (q.y - ay) * by) / l2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(q.x - ax - t * bx, q.y - ay - t * by));
    }
    return best;
}

}  // namespace

// Smooths the stroke, draws this hand's habits once, then walks along the path with a random step
// for each event. The order of the draws is part of the result: moving one changes the contact a
// given seed produces.
PenContact handContact(const std::vector<Point>& line, const HandStyle& hand, std::mt19937& random) {
    Path path = roundedPath(line, uniform(random, hand.cornerRounding));
    double length = path.length();
    // Where the stroke ends for this hand: past the end along the last few
    // pixels' direction, or short of it.
    double lift = uniform(random, hand.lift);
    // On a path shorter than 4 pixels the clamp makes `before` the start.
    Spot end = path(length), before = path(length - 4);
    double ex = end.x - before.x, ey = end.y - before.y, el = std::hypot(ex, ey);
    // The lift splits into a shortfall and an overshoot. For a length of 50, a lift of -2 gives
    // reach 48 and past 0, and a lift of 3 gives reach 50 and past 3.
    double reach = std::max(0.0, length + std::min(lift, 0.0));
    double past = std::max(lift, 0.0);
    auto along = [&](double s) {
        // Past the end the path would only repeat its last spot, so the line is continued straight
        // on. If the last stretch has no direction the end is kept.
        if (s <= length || el == 0) return path(s);
        return Spot{end.x + ex / el * (s - length), end.y + ey / el * (s - length)};
    };
    double drift = uniform(random, hand.drift), wave = uniform(random, hand.driftWave);
    double phase = std::uniform_real_distribution<double>(0, 2 * M_PI)(random);
    double startAngle = std::uniform_real_distribution<double>(0, 2 * M_PI)(random);
    double startOff = std::uniform_real_distribution<double>(0, hand.startOff)(random);
    std::uniform_real_distribution<double> tremor(-hand.tremor, hand.tremor);
    std::uniform_real_distribution<double> chance(0, 1);
    // The pen at distance s along the stroke: the drift at right angles to
    // it (growing over the first 8 pixels, while the start offset fades),
    // the tremor.
    auto pen = [&](double s) {
        Spot p = along(s);
        // The direction is taken from points a pixel to either side; at the start only the one
        // ahead differs from s.
        Spot a = along(std::max(0.0, s - 1)), b = along(s + 1);
        double tx = b.x - a.x, ty = b.y - a.y, tl = std::hypot(tx, ty);
        // Runs from 1 at the start to 0 at 8 pixels. At s = 4 half the start offset is left and
        // half the drift has come in.
        double fade = std::max(0.0, 1.0 - s / 8.0);
        double side = drift * std::sin(2 * M_PI * s / wave + phase) * (1.0 - fade);
        // The side vector (-ty, tx) is divided by the length, so where the path has no direction
        // the drift is skipped.
        if (tl > 0) {
            p.x += -ty / tl * side;
            p.y += tx / tl * side;
        }
        p.x += std::cos(startAngle) * startOff * fade + tremor(random);
        p.y += std::sin(startAngle) * startOff * fade + tremor(random);
        return toPixel(p);
    };
    PenContact contact;
    contact.down = pen(0);
    double last = reach + past;
    for (double s = 0;;) {
        s += chance(random) < hand.jumpChance ? uniform(random, hand.jump) : uniform(random, hand.step);
        // The step that would reach or pass the end is dropped, and the final position is added
        // after the loop at exactly `last`. The step and jump ranges must stay above 0 or the walk
        // would not end.
        if (s >= last) break;
        addMove(contact.moves, contact.down, pen(s));
    }
    addMove(contact.moves, contact.down, pen(last));
    // The pen lifts where it was last reported; another call of pen would draw a fresh tremor.
    contact.up = contact.moves.empty() ? contact.down : contact.moves.back();
    return contact;
}

PenContact backwardContact(const std::vector<Point>& line) {
    std::vector<Point> backwards(line.rbegin(), line.rend());
    return exactContact(backwards, 2.0);
}

PenContact besideContact(const std::vector<Point>& line, double offset) {
    // Off to the side from the first move on, and beside it all along: the
    // positions that come nearer than 7.5 pixels (8 beside) or 7 (7 beside)
    // to some part of the stroke (inside a bend, or rounded towards it) are
    // left out.
    PenContact c{line.front(), {}, line.back()};
    const double nearest = std::min(7.5, std::abs(offset));
    for (Point q : penAlong(line, 2.0, std::vector<double>(400, offset)))
        if (distanceToLine(line, q) >= nearest) c.moves.push_back(q);
    // Without moves the lift stays on the stroke's end, which is no trace beside it; wrongTracesOf
    // leaves such a contact out.
    if (!c.moves.empty()) c.up = c.moves.back();
    return c;
}

PenContact chordContact(const std::vector<Point>& line) {
    return exactContact({line.front(), line.back()}, 2.0);
}

namespace {

// Straight from the last move (or the down) to `to`, 2 pixels per event.
void lineTo(PenContact& c, Point to) {
    Point from = c.moves.empty() ? c.down : c.moves.back();
    for (Point q : penAlong({from, to}, 2.0)) addMove(c.moves, c.down, q);
}

// Along the points from the last move (or the down), 2 pixels per event.
void alongTo(PenContact& c, const std::vector<Point>& points) {
    std::vector<Point> line{c.moves.empty() ? c.down : c.moves.back()};
    line.insert(line.end(), points.begin(), points.end());
    std::vector<Point> unique{line.front()};
    for (Point p : line)
        if (p.x != unique.back().x || p.y != unique.back().y) unique.push_back(p);
    // Nothing to draw if every point is the current position, as when legsReversedContact's corner
    // is the last point and the list is empty.
    if (unique.size() < 2) return;
    for (Point q : penAlong(unique, 2.0)) addMove(c.moves, c.down, q);
}

}  // namespace

PenContact jumpContact(const std::vector<Point>& line) { return PenContact{line.front(), {line.back()}, line.back()}; }

PenContact detourContact(const std::vector<Point>& line, double pixels) {
    PenContact c = exactContact(line, 2.0);
    // Out at right angles to the stroke's last few pixels.
    Point end = line.back(), before = line.front();
    // Searches back from the end for the first point at least 4 pixels away, so a tiny last piece
    // does not decide the direction. If there is none, the first point serves.
    for (auto p = line.rbegin(); p != line.rend(); ++p)
        if (std::hypot(p->x - end.x, p->y - end.y) >= 4) {
            before = *p;
            break;
        }
    double dx = end.x - before.x, dy = end.y - before.y, l = std::hypot(dx, dy);
    // Start and end coincide, so any direction will do; this one sends the detour straight up or
    // down.
    if (l == 0) dx = 1, dy = 0, l = 1;
    // To the side away from the stroke (a hooked end curls towards it).
    Point out[2];
    for (int side : {0, 1}) {
        double sign = side == 0 ? 1.0 : -1.0;
        // For a stroke arriving rightwards at (50, 20) and 15 pixels, the two candidates are (50,
        // 35) and (50, 5).
        out[side] = Point{int(std::lround(end.x - sign * dy / l * pixels)), int(std::lround(end.y + sign * dx / l * pixels))};
    }
    lineTo(c, distanceToLine(line, out[0]) >= distanceToLine(line, out[1]) ? out[0] : out[1]);
    lineTo(c, end);
    c.up = end;
    return c;
}

PenContact backToMiddleContact(const std::vector<Point>& line) {
    PenContact c = exactContact(line, 2.0);
    // The middle is counted in points, not pixels. With 5 points it is index 2: back over 4, 3, 2,
    // then forward over 2, 3, 4.
    std::size_t middle = line.size() / 2;
    std::vector<Point> back(line.rbegin(), line.rend() - middle);
    alongTo(c, back);
    alongTo(c, std::vector<Point>(line.begin() + middle, line.end()));
    c.up = line.back();
    return c;
}

PenContact legsReversedContact(const StrokeBuffer& strokes, int stroke) {
    const std::vector<Point> line = strokeLine(strokes, stroke);
    // The corner is the point after the one marked as turning.
    std::size_t corner = 0;
    // The last marked point wins, and the bound keeps the corner inside the line. With 5 points
    // and the mark on 1 the corner is 2: the pen goes 2, 3, 4, straight to 0, then 1, 2.
    for (int j = 0; j + 1 < pointCount(strokes, stroke); ++j)
        if (strokePoints(strokes, stroke)[j].turn == 1) corner = j + 1;
    PenContact c{line[corner], {}, line[corner]};
    alongTo(c, std::vector<Point>(line.begin() + corner + 1, line.end()));
    lineTo(c, line.front());
    alongTo(c, std::vector<Point>(line.begin() + 1, line.begin() + corner + 1));
    c.up = line[corner];
    return c;
}

PenContact scribbleContact(const std::vector<Point>& line, std::mt19937& random) {
    std::uniform_int_distribution<int> place(0, 129);
    PenContact c{line.front(), {}, line.front()};
    // Braces evaluate left to right, so x is drawn before y and a seed gives the same places
    // everywhere the distribution does.
    for (int i = 0; i < 6; ++i) lineTo(c, Point{place(random), place(random)});
    if (!c.moves.empty()) c.up = c.moves.back();
    return c;
}

double strokeLength(const std::vector<Point>& line) {
    double length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    return length;
}

bool hasCorner(const StrokeBuffer& strokes, int stroke) {
    for (int j = 0; j < pointCount(strokes, stroke); ++j)
        if (strokePoints(strokes, stroke)[j].turn == 1) return true;
    return false;
}

bool chordStrays(const std::vector<Point>& line, double pixels) {
    double ax = line.front().x, ay = line.front().y, bx = line.back().x - ax, by = line.back().y - ay;
    double l2 = bx * bx + by * by;
    // Checking the points is enough: along a straight piece the distance to the chord is greatest
    // at one of its ends.
    for (Point p : line) {
        double t = l2 > 0 ? std::clamp(((p.x - ax) * bx + (p.y - ay) * by) / l2, 0.0, 1.0) : 0.0;
        if (std::hypot(p.x - ax - t * bx, p.y - ay - t * by) > pixels) return true;
    }
    return false;
}

// Indexed by WrongTrace, so the order must follow the enum.
const char* const kWrongTraceNames[kWrongTraceKinds] = {
    "stroke drawn backwards",       "next stroke first",          "8 px beside the stroke",
    "chord of a stroke with a corner", "one jump across a bent stroke", "15 px detour off the end",
    "back to the middle after the end", "legs of a bent stroke reversed", "a scribble",
    "7 px beside the stroke"};

std::vector<WrongContact> wrongTracesOf(const StrokeBuffer& strokes, int stroke) {
    std::vector<WrongContact> wrong;
    const std::vector<Point> line = strokeLine(strokes, stroke);
    if (!inSquare(line.front(), kStartSquareSide, line.back())) wrong.push_back({Backwards, backwardContact(line)});
    if (stroke + 1 < strokes.strokeCount)
        wrong.push_back({NextFirst, exactContact(strokeLine(strokes, stroke + 1), 2.0)});
    // Both sides are tried for each width, so one kind can appear twice in the list.
    for (double side : {8.0, -8.0, 7.0, -7.0}) {
        PenContact beside = besideContact(line, side);
        if (!beside.moves.empty()) wrong.push_back({std::abs(side) == 8.0 ? Beside : Beside7, std::move(beside)});
    }
    const double length = strokeLength(line);
    if (hasCorner(strokes, stroke)) {
        wrong.push_back({Chord, chordContact(line)});
        // A jump over no more of a stroke than a fast pen covers between two
        // reports is that pen's stroke: the same stylus events.
        if (length > kJumpableStroke) wrong.push_back({Jump, jumpContact(line)});
        wrong.push_back({LegsReversed, legsReversedContact(strokes, stroke)});
    }
    wrong.push_back({Detour, detourContact(line, 15.0)});
    // Back to the middle of a short stroke is fewer than seven moves back.
    if (length >= kLongEnoughToCountBack) wrong.push_back({BackToMiddle, backToMiddleContact(line)});
    // The same scribble for the same stroke every time.
    std::mt19937 random(std::uint32_t(stroke * 7919 + line.front().x * 131 + line.front().y));
    wrong.push_back({Scribble, scribbleContact(line, random)});
    return wrong;
}

namespace {

// Adds one judgement's findings to the totals. `warned` is only ever set here, so it gathers over
// all the events of a contact and traceCharacter can count the stroke once.
void note(TracedCharacter& t, const Judgement& j, int stroke, bool& warned) {
    for (int i = 0; i < j.count; ++i) {
        const FindingText& line = findingText(j.findings[i]);
        bool warning = isWarning(j.findings[i]);
        bool fatal = isFatal(j.findings[i]);
        t.complete |= j.findings[i] == Finding::CharacterComplete;
        t.warnings += warning;
        warned |= warning;
        t.fatals += fatal;
        if ((warning || fatal) && t.firstProblem.empty())
            t.firstProblem = "stroke " + std::to_string(stroke + 1) + ": " + toUtf8(line.text);
    }
}

}  // namespace

TracedCharacter traceCharacter(const StrokeBuffer& strokes, PenFor pen, void* context) {
    TracedCharacter t;
    PracticeState state;
    enterPractice(state);
    restartAttempt(state);
    for (int s = 0; s < strokes.strokeCount && state.inputEnabled; ++s) {
        PenContact c = pen(strokeLine(strokes, s), s, context);
        bool warned = false;
        note(t, judgeDown(state, strokes, c.down), s, warned);
        for (Point q : c.moves) {
            // A finding may have ended the attempt in the middle of the contact, so the remaining
            // moves and the lift are not judged.
            if (!state.inputEnabled) break;
            note(t, judgeMove(state, strokes, q), s, warned);
        }
        if (state.inputEnabled) note(t, judgeUp(state, strokes, c.up), s, warned);
        t.warnedStrokes += warned;
    }
    t.directionErrors = state.directionErrors;
    return t;
}

WrongStroke traceWrong(const StrokeBuffer& strokes, int stroke, const PenContact& wrong) {
    WrongStroke r;
    PracticeState state;
    enterPractice(state);
    restartAttempt(state);
    // The findings for the earlier strokes are dropped; only their effect on the state matters, as
    // it decides which stroke is expected next.
    for (int s = 0; s < stroke; ++s) {
        std::vector<Point> line = strokeLine(strokes, s);
        judgeDown(state, strokes, line.front());
        judgeUp(state, strokes, line.back());
    }
    // Keeps the first fatal line only. Warnings do not count as caught.
    auto note = [&](const Judgement& j) {
        for (int i = 0; i < j.count; ++i)
            if (isFatal(j.findings[i]) && !r.caught) r.caught = true, r.line = toUtf8(findingText(j.findings[i]).text);
    };
    note(judgeDown(state, strokes, wrong.down));
    for (Point q : wrong.moves) {
        if (!state.inputEnabled) break;
        note(judgeMove(state, strokes, q));
    }
    if (state.inputEnabled) note(judgeUp(state, strokes, wrong.up));
    return r;
}
