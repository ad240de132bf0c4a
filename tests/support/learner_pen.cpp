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
    fillStrokeBuffer(buffer, block, length > 4 ? std::size_t(length - 4) / 4 : 0, toPracticePixels);
    return buffer;
}

PenContact exactContact(const std::vector<Point>& line, double step, PenRounding rounding) {
    return PenContact{line.front(), penAlong(line, step, {}, rounding), line.back()};
}

const HandStyle kCarefulHand{{1, 2}, {0.5, 1}, {40, 80}, 0.3, {1, 3}, 0.0, {8, 12}, 1.5, {-2, 2}};
const HandStyle kTypicalHand{{1, 3}, {1, 2}, {30, 80}, 0.5, {1, 6}, 0.02, {8, 12}, 3.0, {-3, 3}};
const HandStyle kHurriedHand{{2, 3}, {2, 3}, {30, 80}, 0.7, {2, 6}, 0.06, {8, 12}, 4.0, {-4, 4}};

namespace {

struct Spot {
    double x = 0, y = 0;
};

// A polyline with its arc length, read at any distance along it.
struct Path {
    std::vector<Spot> spots;
    std::vector<double> at;  // arc length at every spot

    explicit Path(std::vector<Spot> s) : spots(std::move(s)) {
        at.push_back(0.0);
        for (std::size_t i = 1; i < spots.size(); ++i)
            at.push_back(at.back() + std::hypot(spots[i].x - spots[i - 1].x, spots[i].y - spots[i - 1].y));
    }
    double length() const { return at.back(); }
    Spot operator()(double s) const {
        s = std::clamp(s, 0.0, length());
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
    double half = cut / 0.354;
    constexpr double kSample = 0.25;
    std::vector<Spot> smooth;
    for (double s = 0; s <= exact.length() + 1e-9; s += kSample) {
        double w = std::min({half, s, exact.length() - s});
        int n = std::max(1, int(w / kSample));
        Spot sum;
        for (int i = -n; i <= n; ++i) {
            Spot p = exact(s + w * i / n);
            sum.x += p.x;
            sum.y += p.y;
        }
        smooth.push_back(Spot{sum.x / (2 * n + 1), sum.y / (2 * n + 1)});
    }
    smooth.push_back(corners.back());
    return Path(smooth);
}

Point toPixel(Spot p) { return Point{int(std::lround(p.x)), int(std::lround(p.y))}; }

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
        double t = l2 > 0 ? std::clamp(((q.x - ax) * bx + (q.y - ay) * by) / l2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(q.x - ax - t * bx, q.y - ay - t * by));
    }
    return best;
}

}  // namespace

PenContact handContact(const std::vector<Point>& line, const HandStyle& hand, std::mt19937& random) {
    Path path = roundedPath(line, uniform(random, hand.cornerRounding));
    double length = path.length();
    // Where the stroke ends for this hand: past the end along the last few
    // pixels' direction, or short of it.
    double lift = uniform(random, hand.lift);
    Spot end = path(length), before = path(length - 4);
    double ex = end.x - before.x, ey = end.y - before.y, el = std::hypot(ex, ey);
    double reach = std::max(0.0, length + std::min(lift, 0.0));
    double past = std::max(lift, 0.0);
    auto along = [&](double s) {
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
        Spot a = along(std::max(0.0, s - 1)), b = along(s + 1);
        double tx = b.x - a.x, ty = b.y - a.y, tl = std::hypot(tx, ty);
        double fade = std::max(0.0, 1.0 - s / 8.0);
        double side = drift * std::sin(2 * M_PI * s / wave + phase) * (1.0 - fade);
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
        if (s >= last) break;
        addMove(contact.moves, contact.down, pen(s));
    }
    addMove(contact.moves, contact.down, pen(last));
    contact.up = contact.moves.empty() ? contact.down : contact.moves.back();
    return contact;
}

PenContact backwardContact(const std::vector<Point>& line) {
    std::vector<Point> backwards(line.rbegin(), line.rend());
    return exactContact(backwards, 2.0);
}

PenContact besideContact(const std::vector<Point>& line, double offset) {
    // Off to the side from the first move on, and beside it all along: the
    // positions that come nearer than 7.5 pixels to some part of the stroke
    // (inside a bend) are left out.
    PenContact c{line.front(), {}, line.back()};
    for (Point q : penAlong(line, 2.0, std::vector<double>(400, offset)))
        if (distanceToLine(line, q) >= 7.5) c.moves.push_back(q);
    if (!c.moves.empty()) c.up = c.moves.back();
    return c;
}

PenContact chordContact(const std::vector<Point>& line) {
    return exactContact({line.front(), line.back()}, 2.0);
}

bool hasCorner(const StrokeBuffer& strokes, int stroke) {
    for (int j = 0; j < pointCount(strokes, stroke); ++j)
        if (strokePoints(strokes, stroke)[j].turn == 1) return true;
    return false;
}

bool chordStrays(const std::vector<Point>& line, double pixels) {
    double ax = line.front().x, ay = line.front().y, bx = line.back().x - ax, by = line.back().y - ay;
    double l2 = bx * bx + by * by;
    for (Point p : line) {
        double t = l2 > 0 ? std::clamp(((p.x - ax) * bx + (p.y - ay) * by) / l2, 0.0, 1.0) : 0.0;
        if (std::hypot(p.x - ax - t * bx, p.y - ay - t * by) > pixels) return true;
    }
    return false;
}

const char* const kWrongTraceNames[kWrongTraceKinds] = {"stroke drawn backwards", "next stroke first",
                                                        "8 px beside the stroke", "chord of a stroke with a corner"};

std::vector<WrongContact> wrongTracesOf(const StrokeBuffer& strokes, int stroke) {
    std::vector<WrongContact> wrong;
    const std::vector<Point> line = strokeLine(strokes, stroke);
    if (!inSquare(line.front(), kStartSquareSide, line.back())) wrong.push_back({Backwards, backwardContact(line)});
    if (stroke + 1 < strokes.strokeCount)
        wrong.push_back({NextFirst, exactContact(strokeLine(strokes, stroke + 1), 2.0)});
    for (double side : {8.0, -8.0}) {
        PenContact beside = besideContact(line, side);
        if (!beside.moves.empty()) wrong.push_back({Beside, std::move(beside)});
    }
    if (hasCorner(strokes, stroke)) wrong.push_back({Chord, chordContact(line)});
    return wrong;
}

namespace {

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
    for (int s = 0; s < stroke; ++s) {
        std::vector<Point> line = strokeLine(strokes, s);
        judgeDown(state, strokes, line.front());
        judgeUp(state, strokes, line.back());
    }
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
