#include "practice/stroke_tracing.h"

#include <algorithm>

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
};
Stroke currentStroke(const PracticeState& state, const StrokeBuffer& strokes) {
    int s = state.currentStroke;
    if (s < 0 || s >= strokes.strokeCount || pointCount(strokes, s) < 1) return {};
    return Stroke{strokePoints(strokes, s), pointCount(strokes, s)};
}

bool startsAt(const StrokeBuffer& strokes, int stroke, Point q) {
    return pointCount(strokes, stroke) > 0 && inSquare(pointAt(strokes, stroke, 0), kStartSquareSide, q);
}

// The pen is heading for the stroke's last point: it may run a little past it.
void judgeOvershoot(PracticeState& state, const Stroke& stroke, Point q, Judgement& judgement) {
    int k = state.target;
    if (k < 1) return;  // a one-point stroke has no last segment
    double e = progressAlong(stroke.at(k - 1), stroke.at(k), q);
    if (e > kOvershootFatal)
        post(state, judgement, Finding::LineTooLong);
    else if (e > kOvershootWarning)
        post(state, judgement, Finding::NotTooLong);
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

// Where the pen is, measured against the target: its distance from the
// line, its progress along the segment around the target, and whether it
// seems to go backwards.
struct PenPosition {
    int distance;
    double progress;
    bool backward;
};

// The pen is measured against the target, or against the point it has just
// reached while that one is nearer: points lie 2 to 4 pixels apart (and a
// corner moves the target two on), so a pen on the line that has only just
// left a point may be 4 pixels from the next.
PenPosition measureAgainstTarget(const PracticeState& state, const Stroke& stroke, Point q) {
    int k = state.target;
    int d = std::min(pixelDistance(q, stroke.at(k)), pixelDistance(q, stroke.at(k - 1)));
    double e = progressAlong(stroke.at(k - 1), stroke.at(k + 1), q);
    return PenPosition{d, e, e < state.previousProgress};
}

// The point further along the stroke that the pen is nearest to: the
// nearest of the next few points, and on from there as long as the points
// keep getting nearer; `target` itself when none is nearer. A pen that
// rounds a corner or a hook is found on the new leg; one that really turns
// back gets farther from every later point. A point beyond a farther one
// counts only where the pen is on the line again, so a pen cutting straight
// across a bend does not jump the corner.
int nearestPointAhead(const Stroke& stroke, int target, Point q) {
    // Nearer means nearer in whole squared pixels: the truncated distances
    // tie too often to tell which way the pen is going.
    auto squared = [&](int i) {
        Point p = stroke.at(i);
        return (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
    };
    const int k = target, n = stroke.n;
    int best = std::min(squared(k), squared(k - 1));
    int nearest = k;
    for (int i = k + 1; i < n && i <= k + kLookAhead; ++i) {
        // Beyond a farther point only where the pen is on the line again.
        int di = squared(i);
        if (di < best && (i == k + 1 || di <= kNearLine * kNearLine)) best = di, nearest = i;
    }
    if (nearest > k)
        for (int di; nearest + 1 < n && (di = squared(nearest + 1)) < best; ++nearest) best = di;
    return nearest;
}

// A pen ahead of the target, or one that seems to go backwards, is first
// looked for further along the stroke. Found there, it is not counted as
// going backwards: it is measured against the point it is nearest to, and
// the target catches up to the point after that one. Near the end the pen
// heads for the last point from now on and may run past it; returns whether
// it now does.
bool catchUp(PracticeState& state, const Stroke& stroke, Point q, PenPosition& pen) {
    const int nearest = nearestPointAhead(stroke, state.target, q);
    if (nearest <= state.target) return false;
    pen.distance = pixelDistance(q, stroke.at(nearest));
    pen.backward = false;
    if (nearest >= stroke.n - 2) {
        state.target = stroke.n - 1;
        state.previousProgress = kNoProgressYet;
        return true;
    }
    state.target = nearest + 1;
    state.previousProgress = pen.progress;
    pen.progress = progressAlong(stroke.at(nearest), stroke.at(nearest + 2), q);
    return false;
}

// Backward: counted over the whole attempt; the first warns, the seventh ends it.
void judgeBackwardMove(PracticeState& state, Judgement& judgement) {
    int errors = ++state.directionErrors;
    if (errors == 1)
        post(state, judgement, Finding::DirectionWarning);
    else if (errors > kDirectionErrorsAllowed)
        post(state, judgement, Finding::DirectionFatal);
}

// A pen that has come far enough along heads for the next point, jumping a
// corner point with the word to change direction; otherwise its progress is
// kept to tell whether the next move goes backwards.
void advanceTarget(PracticeState& state, const Stroke& stroke, double e, Judgement& judgement) {
    if (e > kAdvanceProgress) {
        state.target += 1;
        state.previousProgress = kNoProgressYet;
        int t = state.target;
        if (stroke.points[t].turn == 1 && t != stroke.n - 1) {
            state.target = t + 1;
            post(state, judgement, Finding::ChangeDirection);
            judgement.cornerPoint = state.target;
        }
    } else {
        state.previousProgress = e;
    }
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
    state.lastPen.x = -1;
}

void restartAttempt(PracticeState& state) {
    state.inputEnabled = 1;
    state.currentStroke = -1;
    state.lastPen.x = -1;
    state.target = 0;
    state.farWarned = 0;
    state.directionErrors = 0;
}

Judgement judgeDown(PracticeState& state, const StrokeBuffer& strokes, Point q) {
    Judgement judgement;
    state.lastPen = q;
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
    state.lastPen = q;
    Stroke stroke = currentStroke(state, strokes);
    judgement.strokeNumber = state.currentStroke + 1;
    if (!stroke.points) return judgement;
    int k = state.target;
    if (k >= stroke.n - 1) {
        judgeOvershoot(state, stroke, q, judgement);
        judgement.pump = true;
        return judgement;
    }
    if (k < 1) return judgement;  // no stroke started (cannot happen while input is on)

    PenPosition pen = measureAgainstTarget(state, stroke, q);
    const bool headingForEnd = (pen.distance > kNearLine || pen.backward) && catchUp(state, stroke, q, pen);
    if (pen.backward) {
        judgeBackwardMove(state, judgement);
        return judgement;
    }
    judgeDistance(state, pen.distance, judgement);
    if (!headingForEnd) advanceTarget(state, stroke, pen.progress, judgement);
    judgement.pump = true;
    return judgement;
}

Judgement judgeUp(PracticeState& state, const StrokeBuffer& strokes, Point q) {
    Judgement judgement;
    Stroke stroke = currentStroke(state, strokes);
    judgement.strokeNumber = state.currentStroke + 1;
    Point lastMove = state.lastPen;
    state.lastPen.x = -1;  // the contact is over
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
