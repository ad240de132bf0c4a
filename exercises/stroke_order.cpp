#include "exercises/stroke_order.h"

#include <algorithm>

#include "data/review_state.h"
#include "data/scores.h"
#include "exercises/exercise_frame.h"
#include "hanzi/hanzi_drawing.h"
#include "hanzi/hanzi_view.h"
#include "hanzi/stroke_geometry.h"
#include "platform/sound.h"
#include "widgets/controls/skin_button.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"

namespace StrokeOrderEx {

namespace {

constexpr char kViewClass[] = "StrokeOrderEx_Display";
constexpr Point kViewAt{10, 22};
constexpr int kHitSquare = 30;  // a tap this close to the expected start (centred) is a hit

// What the feedback line shows; this exercise's own numbering.
enum StrokeFeedback : int {
    FeedbackMiss = -1,           // a wrong tap
    FeedbackStart = 0,           // the question is presented
    FeedbackHit = 1,             // a right tap, strokes remain
    FeedbackDone = 2,            // all strokes right at the first try, more questions follow
    FeedbackDoneLast = 3,        // the same on the last question
    FeedbackFinished = 4,        // finished after a wrong tap, or Answer; more questions follow
    FeedbackFinishedLast = 5,    // finished after a wrong tap on the last question
    FeedbackShownLastOrder = 6,  // Answer on the last question
};

struct StrokeOrderExercise {
    ExerciseFrame frame;
    HanziView view;
    int selected = 0;  // strokes whose start was tapped; stroke `selected` is expected next
    int feedback = FeedbackStart;
};

StrokeOrderExercise gExercise;

// The strokes to tap: those the view draws (and can number).
int strokeCount(const StrokeOrderExercise& ex) { return std::min(ex.view.buffer.strokeCount, ex.view.starts.count); }

void drawView(StrokeOrderExercise& ex) {
    drawOrderSkeleton(ex.view, ex.selected);
    repaintView(ex.view);
}

// The stylus lifted in the view at (x, y): the start of the expected stroke,
// or a miss.
void tap(int x, int y) {
    StrokeOrderExercise& ex = gExercise;
    ExerciseFrame& frame = ex.frame;
    if (activeFrame() != &frame) return;
    // The character is finished, or its answer was shown.
    if (ex.selected >= strokeCount(ex)) return;
    if (inSquare(ex.view.starts.entries[ex.selected], kHitSquare, Point{x, y})) {
        ex.selected += 1;
        drawView(ex);
        if (ex.selected == strokeCount(ex)) {
            playSound(kSoundRightLast);
            setEnabled(*frame.controls.answerButton, 0);
            bool last = isLastQuestion(frame);
            if (frame.firstTry)
                ex.feedback = last ? FeedbackDoneLast : FeedbackDone;
            else
                ex.feedback = last ? FeedbackFinishedLast : FeedbackFinished;
        } else {
            ex.feedback = FeedbackHit;
            playSound(kSoundRight);
        }
        // Every right tap before any wrong one passes the character.
        if (frame.firstTry) scores::setScore(frame.currentId, ExerciseStrokeOrder, 1);
    } else {
        // The same stroke stays expected.
        ex.feedback = FeedbackMiss;
        frame.firstTry = 0;
        playSound(kSoundWrong);
        scores::clearScores(frame.currentId);
        review::noteWrongAnswer(frame.currentId);
    }
    renderFeedback(frame);
}

void onViewStylus(Msg msg, int x, int y) {
    if (msg == Msg::StylusUp) tap(x, y);
}

// --- Hooks of the frame ------------------------------------------------------------

void renderOwnFeedback(ExerciseFrame& frame) {
    StrokeOrderExercise& ex = gExercise;
    Surface* s = frame.feedbackSurface;
    drawStripes(s, 0, 0, surfaceWidth(s), surfaceHeight(s), 1);
    SelectedFont font(s, createControlFont("Tahoma", 11, 700));
    setBackgroundMode(s, BackgroundMode::Transparent);
    auto line = [s](int y, Color color, const char16_t* text) {
        setTextColor(s, color);
        textOut(s, 0, y, text);
    };
    auto lines = [&](Color firstColor, const char16_t* first, Color secondColor, const char16_t* second) {
        if (first) line(0, firstColor, first);
        if (second) line(12, secondColor, second);
    };
    switch (ex.feedback) {
        case FeedbackStart:
            lines(look::kFeedbackPrompt, u"Select the start of each stroke", look::kFeedbackPrompt,
                  u"in the order they are drawn.");
            break;
        case FeedbackMiss:
            lines(0, nullptr, look::kFeedbackWrong, u"Incorrect... try again.");
            break;
        case FeedbackHit:
            lines(look::kFeedbackRight, u"Correct!", look::kFeedbackNote, u"Select the next stroke start.");
            break;
        case FeedbackDone:
            if (frame.autoprogress) {
                lines(look::kFeedbackRight, u"Correct!", look::kFeedbackNote, u"Autoprogressing...");
                setEnabled(*frame.controls.nextButton, 0);
                startAutoprogress(frame);
            } else {
                lines(look::kFeedbackRight, u"Correct!", look::kFeedbackNote, u"Click 'Next' to proceed.");
            }
            break;
        case FeedbackDoneLast:
            lines(look::kFeedbackRight, u"Correct!", look::kFeedbackNote,
                  frame.doAll ? u"Click 'Close' to proceed." : u"Exercise Complete.");
            break;
        case FeedbackFinished:
            lines(look::kFeedbackNote, u"Done.", look::kFeedbackNote, u"Click 'Next' to proceed to next kanji.");
            break;
        case FeedbackFinishedLast:
            lines(look::kFeedbackNote, u"Done!", look::kFeedbackNote, u"Exercise Complete.");
            break;
        case FeedbackShownLastOrder:
            lines(look::kFeedbackNote, u"All hanzi have been completed.", 0, nullptr);
            break;
        default:
            break;
    }
    invalidateWindow(frame.feedbackWindow);
}

void clearRunState(ExerciseFrame&) {
    gExercise.selected = 0;
    gExercise.feedback = FeedbackStart;
}

void createView(ExerciseFrame& frame) {
    StrokeOrderExercise& ex = gExercise;
    registerViewClass(kViewClass, Cursor::Cross);
    openHanziView(ex.view, ViewKind::StrokeOrder, kViewClass, frame.window, kViewAt.x, kViewAt.y);
    ex.view.stylus = onViewStylus;
    showWindow(ex.view.window, true);
}

void closeView(ExerciseFrame&) { closeHanziView(gExercise.view); }

void prepareQuestion(ExerciseFrame& frame) {
    StrokeOrderExercise& ex = gExercise;
    ex.selected = 0;
    ex.feedback = FeedbackStart;
    loadViewStrokes(ex.view, frame.currentId);
    drawView(ex);
}

// Only Answer renders the answer area: every stroke gets its number.
void showAllStrokes(ExerciseFrame& frame) {
    StrokeOrderExercise& ex = gExercise;
    ex.feedback = frame.feedbackState == FeedbackShownLast ? FeedbackShownLastOrder : FeedbackFinished;
    ex.selected = strokeCount(ex);
    drawView(ex);
}

const ExerciseDefinition kDefinition = [] {
    ExerciseDefinition definition;
    definition.type = ExerciseStrokeOrder;
    definition.windowClass = "StrokeOrderExWindow";
    definition.feedbackClass = "StrokeOrderEx_Feedback";
    definition.hasAnswerArea = false;  // the stroke-order view
    definition.layout.heading = u"Hanzi Stroke Orders:";
    definition.layout.feedback = rectFromSize(12, 176, 216, 28);
    definition.layout.counter = rectFromSize(10, 210, 218, 43);
    definition.layout.answerButton = Point{164, 91};
    definition.layout.nextButton = Point{164, 119};
    definition.layout.closeButton = Point{164, 151};
    definition.swapsPerQuestion = 3;
    definition.askable = [](std::int32_t, const ScoreRecord& record) { return record.slot[ExerciseStrokeOrder] == 0; };
    definition.nothingLeftMessage =
        u"All hanzi in the Learning List have been successfully answered in this stroke order exercise.";
    definition.answerDescription = u"Click to show stroke order for this kanji";
    definition.closeDescription = u"Click to exit this exercise";
    definition.clearRunState = clearRunState;
    definition.createExtras = createView;
    definition.prepareQuestion = prepareQuestion;
    definition.renderAnswerArea = showAllStrokes;
    definition.renderFeedback = renderOwnFeedback;
    definition.destroyExtras = closeView;
    return definition;
}();

}  // namespace

void open(int doAll) { openExerciseOf(gExercise, kDefinition, doAll); }

void setAutoprogress(int on) { setExerciseAutoprogress(gExercise.frame, on); }

}  // namespace StrokeOrderEx
