#include "tests/support/learner_pen.h"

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

namespace {

void note(TracedCharacter& t, const Judgement& j, int stroke) {
    for (int i = 0; i < j.count; ++i) {
        const FindingText& line = findingText(j.findings[i]);
        bool warning = isWarning(j.findings[i]);
        bool fatal = isFatal(j.findings[i]);
        t.complete |= j.findings[i] == Finding::CharacterComplete;
        t.warnings += warning;
        t.fatals += fatal;
        if ((warning || fatal) && t.firstProblem.empty())
            t.firstProblem = "stroke " + std::to_string(stroke + 1) + ": " + toUtf8(line.text);
    }
}

}  // namespace

TracedCharacter traceCharacter(const StrokeBuffer& strokes, PenPath pen, void* context) {
    TracedCharacter t;
    PracticeState state;
    enterPractice(state);
    restartAttempt(state);
    for (int s = 0; s < strokes.strokeCount && state.inputEnabled; ++s) {
        std::vector<Point> line = strokeLine(strokes, s);
        note(t, judgeDown(state, strokes, line.front()), s);
        for (Point q : pen(line, s, context)) {
            if (!state.inputEnabled) break;
            note(t, judgeMove(state, strokes, q), s);
        }
        if (state.inputEnabled) note(t, judgeUp(state, strokes, line.back()), s);
    }
    t.directionErrors = state.directionErrors;
    return t;
}

ReversedStroke traceReversed(const StrokeBuffer& strokes, int stroke, double step) {
    ReversedStroke r;
    PracticeState state;
    enterPractice(state);
    restartAttempt(state);
    for (int s = 0; s < stroke; ++s) {
        std::vector<Point> line = strokeLine(strokes, s);
        judgeDown(state, strokes, line.front());
        judgeUp(state, strokes, line.back());
    }
    std::vector<Point> line = strokeLine(strokes, stroke);
    r.tellable = !inSquare(line.front(), kStartSquareSide, line.back());
    std::vector<Point> backwards(line.rbegin(), line.rend());
    auto note = [&](const Judgement& j) {
        for (int i = 0; i < j.count; ++i)
            if (isFatal(j.findings[i]) && !r.caught) r.caught = true, r.line = toUtf8(findingText(j.findings[i]).text);
    };
    note(judgeDown(state, strokes, backwards.front()));
    for (Point q : penAlong(backwards, step)) {
        if (!state.inputEnabled) break;
        note(judgeMove(state, strokes, q));
    }
    if (state.inputEnabled) note(judgeUp(state, strokes, backwards.back()));
    return r;
}
