#include "practice/stroke_tracing.h"

#include <algorithm>
#include <cmath>

#include "hanzi/stroke_geometry.h"

namespace {

const FindingText kTexts[] = {
    {u"Started stroke number %d", FindingInformation},
    {u"FATAL: Incorrect Stroke Order", FindingFatal},
    {u"FATAL: Too far from stroke start", FindingFatal},
    {u"FATAL: Line too long", FindingFatal},
    {u"Warning: Not too long!", FindingWarning},
    {u"Warning: Incorrect Direction!", FindingWarning},
    {u"FATAL: Incorrect Direction!", FindingFatal},
    {u"FATAL: Too far from line", FindingFatal},
    {u"Warning: Too far from line", FindingWarning},
    {u"Change direction now", FindingWarning},
    {u"Stroke number %d completed", FindingInformation},
    {u"WELL DONE: Character complete", FindingSuccess},
    {u"FATAL: Stroke too long", FindingFatal},
    {u"FATAL: Should continue stroke", FindingFatal},
};

// A line for the feedback panel. Once the attempt is over nothing more is
// posted, not even later in the same stylus event.
void post(PracticeState& state, Judgement& judgement, Finding finding) {
    if (!state.inputEnabled || judgement.count >= kMaxFindingsPerEvent) return;
    judgement.findings[judgement.count++] = finding;
    if (findingText(finding).kind == FindingFatal) state.inputEnabled = 0;
}

// The stroke being traced, or null when the current stroke index names none
// (more contacts than strokes, or a stroke without points).
struct Stroke {
    const StrokePoint* points = nullptr;
    int n = 0;
    Point at(int j) const { return Point{points[j].x, points[j].y}; }
    // A corner: the point after the one marked as turning.
    bool corner(int j) const { return j >= 1 && j < n && points[j - 1].turn == 1; }
};
Stroke currentStroke(const PracticeState& state, const StrokeBuffer& strokes) {
    int s = state.currentStroke;
    if (s < 0 || s >= strokes.strokeCount || pointCount(strokes, s) < 1) return {};
    return Stroke{strokePoints(strokes, s), pointCount(strokes, s)};
}

bool startsAt(const StrokeBuffer& strokes, int stroke, Point q) {
    return pointCount(strokes, stroke) > 0 && inSquare(pointAt(strokes, stroke, 0), kStartSquareSide, q);
}

double length(double x, double y) { return std::sqrt(x * x + y * y); }
double pointGap(const Stroke& stroke, int a, int b) {
    Point p = stroke.at(a), q = stroke.at(b);
    return length(double(q.x) - p.x, double(q.y) - p.y);
}

// The stroke's own direction where the pen heads from point k - 1 to point
// k: measured over up to five points of the same leg (between corners), as
// the points are rounded to whole pixels and two neighbours can lean by 20
// degrees and more. A unit vector, and the point it is measured from.
struct Direction {
    Point from;
    double ux = 1, uy = 0;
    double along(Point q) const { return (double(q.x) - from.x) * ux + (double(q.y) - from.y) * uy; }
};
Direction directionAt(const Stroke& stroke, int k) {
    int a = k - 1, b = k;
    while (a > 0 && a > k - 3 && !stroke.corner(a)) --a;
    while (b < stroke.n - 1 && b < k + 2 && !stroke.corner(b)) ++b;
    Point p = stroke.at(a), q = stroke.at(b);
    double dx = double(q.x) - p.x, dy = double(q.y) - p.y, l = length(dx, dy);
    if (l == 0) {
        p = stroke.at(k - 1), q = stroke.at(k);
        dx = double(q.x) - p.x, dy = double(q.y) - p.y, l = length(dx, dy);
    }
    Direction d{stroke.at(k - 1)};
    if (l > 0) d.ux = dx / l, d.uy = dy / l;
    return d;
}

// Distance from the pen to the stroke up to point `last`, truncated to whole
// pixels as pixelDistance is; past the end (last = n - 1) the stroke runs on
// in its own direction, so that a pen running straight past its end is on
// it and one beside it is not.
int distanceToStroke(const Stroke& stroke, int last, Point q) {
    const Point start = stroke.at(0);
    double best = length(double(q.x) - start.x, double(q.y) - start.y);
    for (int j = 1; j <= last; ++j) {
        Point a = stroke.at(j - 1), b = stroke.at(j);
        double bx = double(b.x) - a.x, by = double(b.y) - a.y, l2 = bx * bx + by * by;
        double px = double(q.x) - a.x, py = double(q.y) - a.y;
        double t = l2 > 0 ? std::clamp((px * bx + py * by) / l2, 0.0, 1.0) : 0.0;
        best = std::min(best, length(px - t * bx, py - t * by));
    }
    if (last == stroke.n - 1 && stroke.n >= 2) {
        Direction d = directionAt(stroke, stroke.n - 1);
        Point end = stroke.at(stroke.n - 1);
        double px = double(q.x) - end.x, py = double(q.y) - end.y, t = px * d.ux + py * d.uy;
        if (t > 0) best = std::min(best, std::abs(px * d.uy - py * d.ux));
    }
    return int(best);
}

// How far the pen is from the point it is measured against: warned once
// until it comes back closer than kNearLine, fatal beyond kFarFromLine.
void judgeDistance(PracticeState& state, int d, Judgement& judgement) {
    if (d > kFarFromLine) {
        post(state, judgement, Finding::FarFromLineFatal);
    } else if (d > kNearLine) {
        if (!state.farWarned) {
            post(state, judgement, Finding::FarFromLineWarning);
            state.farWarned = 1;
        }
    } else if (d < kNearLine) {
        state.farWarned = 0;
    }
}

// Backward: counted over the whole attempt; the first warns, the seventh ends it.
void judgeBackwardMove(PracticeState& state, Judgement& judgement) {
    int errors = ++state.directionErrors;
    if (errors == 1)
        post(state, judgement, Finding::DirectionWarning);
    else if (errors > kDirectionErrorsAllowed)
        post(state, judgement, Finding::DirectionFatal);
}

// Whether the pen at `along` went back from the farthest it had come since
// the target last moved, by kBackwardPixels or more. Less is one pixel step
// (a diagonal one is 1.4), the wobble of a pen rounded to whole pixels, or
// a move onto the line.
bool goesBack(const PracticeState& state, double along) {
    return state.previousProgress != kNoProgressYet && along <= state.previousProgress - kBackwardPixels;
}
void keepFarthest(PracticeState& state, double along) {
    if (state.previousProgress == kNoProgressYet || along > state.previousProgress) state.previousProgress = along;
}

// A move that goes backwards along the stroke is counted; one that has
// left the stroke meanwhile (measured against the part already passed) is
// too far from it, whichever way it went.
void judgeBackward(PracticeState& state, const Stroke& stroke, Point q, Judgement& judgement) {
    if (distanceToStroke(stroke, std::min(state.target, stroke.n - 1), q) > kFarFromLine)
        post(state, judgement, Finding::FarFromLineFatal);
    else
        judgeBackwardMove(state, judgement);
}

// The pen is heading for the stroke's last point: it may run a little past
// it along the stroke, but not away from it to the side and not back.
void judgeLastPart(PracticeState& state, const Stroke& stroke, Point q, Judgement& judgement) {
    const int k = stroke.n - 1;
    if (k < 1) return;  // a one-point stroke has no last segment
    double along = directionAt(stroke, k).along(q);
    if (goesBack(state, along)) {
        judgeBackward(state, stroke, q, judgement);
        return;
    }
    keepFarthest(state, along);
    judgeDistance(state, distanceToStroke(stroke, k, q), judgement);
    double e = progressAlong(stroke.at(k - 1), stroke.at(k), q);
    if (e > kOvershootFatal)
        post(state, judgement, Finding::LineTooLong);
    else if (e > kOvershootWarning)
        post(state, judgement, Finding::NotTooLong);
}

long long squaredDistance(Point a, Point b) {
    long long dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// The point further along the stroke that the pen is nearest to, among
// the next few: `target` itself when none is nearer. A pen that rounds a
// corner or a hook is found on the new leg; one that really turns back
// gets farther from every later point. A point beyond a farther one counts
// only where the pen is on the line again, so a pen cutting straight across
// a bend does not jump the corner. Nearer means nearer in whole squared
// pixels: the truncated distances tie too often to tell which way the pen
// is going.
int nearestPointAhead(const Stroke& stroke, int target, Point q) {
    const int k = target, n = stroke.n;
    long long best = std::min(squaredDistance(q, stroke.at(k)), squaredDistance(q, stroke.at(k - 1)));
    int nearest = k;
    for (int i = k + 1; i < n && i <= k + kLookAhead; ++i) {
        long long di = squaredDistance(q, stroke.at(i));
        if (di < best && (i == k + 1 || di <= kNearLine * kNearLine)) best = di, nearest = i;
    }
    return nearest;
}

// The target moves on to the point after `nearest`, the point the pen is
// nearest to, or to the last point when that is the last or the one before.
void targetAfter(PracticeState& state, const Stroke& stroke, int nearest) {
    state.target = nearest >= stroke.n - 2 ? stroke.n - 1 : nearest + 1;
    state.previousProgress = kNoProgressYet;
}

// A long move: between two reports the pen may have followed the stroke
// round a bend that the straight path between them cuts. The target moves
// on along the part of the stroke that one move can cover (at most
// kStrokePerMove pixels from the point before the target) and that lies
// near the path (as near as a pen covering that much could have stayed),
// to the point nearest to where the pen is now. A straight jump across a
// longer bent stroke covers too little of it, and the pen is then far from
// the target.
void followPath(PracticeState& state, const Stroke& stroke, Point from, Point q, double moved) {
    const int k = state.target;
    if (k < 1 || k >= stroke.n - 1) return;
    // How much of the stroke the pen may have covered: a bend comes
    // between two reports only as fast as a stroke can turn, so at most
    // four times the way between them, and never more than a fast pen
    // covers. A pen covering that much was at most `near` from the
    // straight path between the reports. (A little more of the stroke is
    // allowed for the target, up to two points ahead of the pen.)
    const double arc = std::min(kStrokePerMove, kPathPerMove * moved);
    const double reach = std::sqrt(std::max(0.0, arc * arc / 4 - moved * moved / 4));
    const double near = std::clamp(reach, double(kFarFromLine), double(kFarOffPath));
    const double budget = std::min(kStrokePerMove, arc + kTargetLead);
    const double px = double(from.x), py = double(from.y), vx = double(q.x) - px, vy = double(q.y) - py;
    const double v2 = vx * vx + vy * vy;
    long long best = std::min(squaredDistance(q, stroke.at(k)), squaredDistance(q, stroke.at(k - 1)));
    int nearest = k - 1;
    double covered = 0;
    for (int j = k; j < stroke.n; ++j) {
        covered += pointGap(stroke, j - 1, j);
        if (covered > budget) break;
        Point p = stroke.at(j);
        double t = std::clamp(((p.x - px) * vx + (p.y - py) * vy) / v2, 0.0, 1.0);
        if (length(p.x - px - t * vx, p.y - py - t * vy) > near) break;
        long long d = squaredDistance(q, p);
        if (d < best) best = d, nearest = j;
    }
    // Only a pen that came back near the line is known to have followed the
    // stroke: a hand drifts up to about 4 pixels off it, a pen beside it
    // stays beside it.
    if (nearest > k && best <= kFollowedNear * kFollowedNear) targetAfter(state, stroke, nearest);
}

// Where the pen is, measured against the target: its distance, its
// progress along the segment around the target, its way along the stroke.
struct PenPosition {
    int distance;
    double progress;
    double along;
};
PenPosition measureAgainstTarget(const Stroke& stroke, int k, Point q) {
    // Against the target or the point just reached, whichever is nearer:
    // points lie 2 to 4 pixels apart (and a corner moves the target two on),
    // so a pen on the line that has only just left a point may be 4 pixels
    // from the next.
    int d = std::min(pixelDistance(q, stroke.at(k)), pixelDistance(q, stroke.at(k - 1)));
    return PenPosition{d, progressAlong(stroke.at(k - 1), stroke.at(k + 1), q), directionAt(stroke, k).along(q)};
}

// A pen ahead of the target, or one that seems to go backwards, is first
// looked for further along the stroke. Found there, it is measured against
// the point it is nearest to and the target catches up. Returns whether it
// did.
bool catchUp(PracticeState& state, const Stroke& stroke, Point q, PenPosition& pen) {
    const int nearest = nearestPointAhead(stroke, state.target, q);
    if (nearest <= state.target) return false;
    targetAfter(state, stroke, nearest);
    pen.distance = pixelDistance(q, stroke.at(nearest));
    if (state.target < stroke.n - 1) {
        pen.progress = progressAlong(stroke.at(nearest), stroke.at(nearest + 2), q);
        pen.along = directionAt(stroke, state.target).along(q);
    }
    return true;
}

// A pen that has come far enough along heads for the next point, jumping a
// corner point with the word to change direction; otherwise the farthest
// it has come is kept to tell whether a later move goes backwards.
void advanceTarget(PracticeState& state, const Stroke& stroke, const PenPosition& pen, Judgement& judgement) {
    if (pen.progress <= kAdvanceProgress) {
        keepFarthest(state, pen.along);
        return;
    }
    state.target += 1;
    state.previousProgress = kNoProgressYet;
    int t = state.target;
    if (stroke.points[t].turn == 1 && t != stroke.n - 1) {
        state.target = t + 1;
        post(state, judgement, Finding::ChangeDirection);
        judgement.cornerPoint = state.target;
    }
}

// The pen's position after a move.
void judgePosition(PracticeState& state, const Stroke& stroke, Point q, Judgement& judgement) {
    if (state.target >= stroke.n - 1) {
        judgeLastPart(state, stroke, q, judgement);
        return;
    }
    if (state.target < 1) return;  // no stroke started (cannot happen while input is on)
    PenPosition pen = measureAgainstTarget(stroke, state.target, q);
    const bool backward = goesBack(state, pen.along);
    const bool caughtUp = (pen.distance > kNearLine || backward) && catchUp(state, stroke, q, pen);
    if (backward && !caughtUp) {
        judgeBackward(state, stroke, q, judgement);
        return;
    }
    judgeDistance(state, pen.distance, judgement);
    // Caught up with the end: heading for it from now on, not moved on.
    if (state.target < stroke.n - 1) advanceTarget(state, stroke, pen, judgement);
}

}  // namespace

const FindingText& findingText(Finding finding) { return kTexts[static_cast<int>(finding)]; }

bool isWarning(Finding finding) {
    return finding == Finding::NotTooLong || finding == Finding::DirectionWarning ||
           finding == Finding::FarFromLineWarning;
}

std::size_t formatFinding(Finding finding, int strokeNumber, char16_t (&line)[kFeedbackLineUnits]) {
    std::size_t n = 0;
    auto put = [&](char16_t c) {
        if (n + 1 < kFeedbackLineUnits) line[n++] = c;
    };
    for (const char16_t* t = findingText(finding).text; *t; ++t) {
        if (t[0] == u'%' && t[1] == u'd') {
            char16_t digits[12];
            int count = 0;
            unsigned v = strokeNumber < 0 ? 0u - static_cast<unsigned>(strokeNumber) : static_cast<unsigned>(strokeNumber);
            do {
                digits[count++] = static_cast<char16_t>(u'0' + v % 10);
                v /= 10;
            } while (v);
            if (strokeNumber < 0) put(u'-');
            while (count) put(digits[--count]);
            ++t;
            continue;
        }
        put(*t);
    }
    line[n] = 0;
    return n;
}

void resetForCharacter(PracticeState& state) {
    double kept = state.previousProgress;
    state = PracticeState{};
    state.previousProgress = kept;
}

void enterPractice(PracticeState& state) {
    state.practiceMode = 1;
    state.inputEnabled = 1;
    state.currentStroke = -1;
    state.inContact = 0;
}

void restartAttempt(PracticeState& state) {
    state.inputEnabled = 1;
    state.currentStroke = -1;
    state.inContact = 0;
    state.target = 0;
    state.farWarned = 0;
    state.directionErrors = 0;
}

Judgement judgeDown(PracticeState& state, const StrokeBuffer& strokes, Point q) {
    Judgement judgement;
    state.lastPen = q;
    state.inContact = 1;
    int s = ++state.currentStroke;
    judgement.strokeNumber = s + 1;
    state.farWarned = 0;
    state.target = 0;
    if (s < strokes.strokeCount && startsAt(strokes, s, q)) {
        post(state, judgement, Finding::StartedStroke);
        state.target = 1;
        state.previousProgress = kNoProgressYet;
        return judgement;
    }
    // The expected stroke was tested first, so a start shared with another
    // stroke counts as the right one.
    for (int i = 0; i < strokes.strokeCount; ++i) {
        if (i != s && startsAt(strokes, i, q)) {
            post(state, judgement, Finding::IncorrectOrder);
            return judgement;
        }
    }
    post(state, judgement, Finding::FarFromStart);
    return judgement;
}

Judgement judgeMove(PracticeState& state, const StrokeBuffer& strokes, Point q) {
    Judgement judgement;
    const Point from = state.lastPen;
    state.lastPen = q;
    Stroke stroke = currentStroke(state, strokes);
    judgement.strokeNumber = state.currentStroke + 1;
    if (!stroke.points) return judgement;
    const int errorsBefore = state.directionErrors;
    const double moved = length(double(q.x) - from.x, double(q.y) - from.y);
    if (moved > kLongMove) followPath(state, stroke, from, q, moved);
    judgePosition(state, stroke, q, judgement);
    // A backward move lets no paints run (it returns at once).
    judgement.pump = state.directionErrors == errorsBefore;
    return judgement;
}

Judgement judgeUp(PracticeState& state, const StrokeBuffer& strokes, Point q) {
    Judgement judgement;
    Stroke stroke = currentStroke(state, strokes);
    judgement.strokeNumber = state.currentStroke + 1;
    Point lastMove = state.lastPen;
    state.inContact = 0;  // the contact is over
    if (!stroke.points) return judgement;
    int n = stroke.n;
    if (pixelDistance(q, stroke.at(n - 1)) <= kFinishDistance) {
        judgement.strokeFinished = true;
        post(state, judgement, Finding::StrokeCompleted);
        if (state.currentStroke + 1 == strokes.strokeCount) {
            judgement.characterFinished = true;
            post(state, judgement, Finding::CharacterComplete);
            state.inputEnabled = 0;
        }
        return judgement;
    }
    double e = n >= 2 ? progressAlong(stroke.at(n - 2), stroke.at(n - 1), lastMove) : 0.0;
    post(state, judgement, e > kStrokeTooLong ? Finding::StrokeTooLong : Finding::ShouldContinue);
    return judgement;
}
