// The practice view's stylus: the learner's ink goes into the view, every
// contact is judged (stroke_tracing.h) and what was found is posted to the
// feedback panel with its sounds.
#include <algorithm>

#include "hanzi/hanzi_drawing.h"
#include "platform/sound.h"
#include "practice/writing_exercise.h"
#include "practice/writing_exercise_state.h"
#include "widgets/controls/skin_button.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"

namespace {

// The program asks for its own cursors, which it does not define: in effect
// no cursor is shown over the practice view.
constexpr int kCursorIdle = 1001;
constexpr int kCursorDrawing = 1002;
constexpr int kCursorNotAccepting = 1003;

constexpr int kInkWidth = 6;
constexpr int kDownDotRadius = 4;
constexpr int kFinishedStrokeWidth = 6;

constexpr int kSoundStrokeDone = 7;
constexpr int kSoundCharacterDone = 1;

void useCursor(int id) { setCursor(loadCursor(id)); }

// Asks for the part of the view around the points to be copied to the
// screen: a stylus move changes a few pixels, not the whole view.
void repaintAround(const HanziView& view, Point a, Point b, int margin) {
    Rect r{std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin, std::max(a.x, b.x) + margin + 1,
           std::max(a.y, b.y) + margin + 1};
    invalidateRect(view.window, &r);
}

void post(const Judgement& judgement) {
    WritingExercise& w = writingState();
    for (int i = 0; i < judgement.count; ++i) {
        Finding finding = judgement.findings[i];
        char16_t line[kFeedbackLineUnits];
        formatFinding(finding, judgement.strokeNumber, line);
        if (finding == Finding::CharacterComplete) playSound(kSoundCharacterDone);
        showFeedbackLine(line, findingText(finding).kind);
        if (finding == Finding::StrokeCompleted) playSound(kSoundStrokeDone);
        if (finding == Finding::CharacterComplete && w.buttons[ButtonRestart]) setEnabled(*w.buttons[ButtonRestart], 1);
    }
}

void penDown(Point q) {
    WritingExercise& w = writingState();
    Surface* s = w.view.surface;
    selectPen(s, solidPen(1, look::kTracingInk));
    selectBrush(s, solidBrush(look::kTracingInk));
    drawDot(s, q, kDownDotRadius);
    repaintAround(w.view, q, q, kDownDotRadius + 1);
    Judgement judgement = judgeDown(w.practice, w.view.buffer, q);
    post(judgement);
    selectPen(s, stockPen(StockPen::Black));
    selectBrush(s, stockBrush(StockBrush::Black));
}

void penMove(Point q) {
    WritingExercise& w = writingState();
    Surface* s = w.view.surface;
    selectPen(s, solidPen(kInkWidth, look::kTracingInk));
    Point from = w.practice.lastPen;
    moveTo(s, from.x, from.y);
    lineTo(s, q.x, q.y);
    repaintAround(w.view, from, q, kInkWidth / 2 + 1);
    selectPen(s, stockPen(StockPen::Black));
    Judgement judgement = judgeMove(w.practice, w.view.buffer, q);
    post(judgement);
    if (judgement.cornerPoint >= 0) {
        Point corner = pointAt(w.view.buffer, w.practice.currentStroke, judgement.cornerPoint);
        setPixel(s, corner.x, corner.y, look::kCornerHint);
        repaintAround(w.view, corner, corner, 0);
    }
    if (judgement.pump) pumpMessages();
}

void penUp(Point q) {
    WritingExercise& w = writingState();
    int finishedStrokes = w.practice.currentStroke + 1;
    Judgement judgement = judgeUp(w.practice, w.view.buffer, q);
    if (judgement.strokeFinished) {
        // The learner's ink gives way to the finished strokes in dark red.
        drawSkeleton(w.view, look::kSkeleton, 5, 0, 0, 1, 0, -1);
        drawSkeleton(w.view, look::kTracedStroke, kFinishedStrokeWidth, 0, 0, 0, 1, finishedStrokes);
    }
    post(judgement);
}

}  // namespace

void practiceViewStylus(Msg msg, int x, int y) {
    WritingExercise& w = writingState();
    // The view keeps the stylus from down to up: a stroke that runs out of
    // the view is still followed, and its lift, wherever it lands, ends the
    // contact and is judged (it presses no button it happens to be over).
    if (msg == Msg::StylusDown) setCapture(w.view.window);
    if (msg == Msg::StylusUp && captureWindow() == w.view.window) releaseCapture();
    // Moves without a contact in the view (the stylus came down elsewhere)
    // are not even looked at.
    if (msg == Msg::StylusMove && !penInContact(w.practice)) return;
    if (!acceptsPen(w.practice)) {
        useCursor(kCursorNotAccepting);
        return;
    }
    Point q{x, y};
    switch (msg) {
        case Msg::StylusDown:
            useCursor(kCursorDrawing);
            penDown(q);
            break;
        case Msg::StylusMove:
            useCursor(kCursorDrawing);
            penMove(q);
            break;
        case Msg::StylusUp:
            useCursor(kCursorIdle);
            // A lift that ends no contact of the view (the stylus came down
            // outside it) has no stroke to judge.
            if (penInContact(w.practice)) penUp(q);
            break;
        default:
            break;
    }
}
