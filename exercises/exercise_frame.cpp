/*
 * Runs one exercise from opening to closing, with an ExerciseDefinition supplying the texts,
 * layout and optional handlers that differ between exercises. openExercise fills the
 * ExerciseFrame, builds questions and controls and presents question 0. A verdict on a pick goes
 * to judge and the Answer button to showAnswer; both set feedbackState before renderFeedback draws
 * it. nextQuestion, called by the Next button or the autoprogress timer, presents the following
 * question. closeExercise audits, frees the controls and saves the options, while abandonExercise
 * only frees when the main window goes away first.
 */
#include "exercises/exercise_frame.h"

#include <cstdlib>
#include <utility>

#include "data/learning_list.h"
#include "data/review_state.h"
#include "data/settings.h"
#include "platform/sound.h"
#include "widgets/dialogs/message_box.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"
#include "widgets/window_host.h"
#include "widgets/window_keys.h"

namespace {

constexpr int kAutoprogressMs = 1500;

// Button actions and the timer callback get no frame and find the exercise here. openExercise sets
// it and the closing paths clear it; while it is null they leave the exercise alone.
ExerciseFrame* gActive = nullptr;

int autoprogressSlot(const ExerciseFrame& frame) { return settings::autoprogressSlot(frame.definition->type); }

// The autoprogress timer lives on the feedback window, named by its handle.
std::uintptr_t autoprogressTimerId(const ExerciseFrame& frame) {
    // The id follows feedbackWindow, so a timer has to be killed before destroyControls resets
    // that handle; afterwards the id would no longer match.
    return std::uintptr_t(windowValue(frame.feedbackWindow));
}

void onAutoprogressTimer(Window feedbackWindow, std::uintptr_t id) {
    ExerciseFrame* frame = gActive;
    // The window check keeps a late timer of one exercise from moving another one on. The timer is
    // killed in either case, so it does not fire again for an exercise that is gone.
    if (frame && frame->feedbackWindow == feedbackWindow) nextQuestion(*frame);
    killTimer(feedbackWindow, id);
}

void onAnswerButton() {
    if (gActive) showAnswer(*gActive);
}
void onNextButton() {
    if (gActive) nextQuestion(*gActive);
}
void onCloseButton() {
    if (gActive) closeExercise(*gActive);
}

void destroyControls(ExerciseFrame& frame);

// The keys of the exercise window: the exercise's own first, then Space and
// Enter for the shown button and Escape for Close.
bool exerciseKey(Window target, int key, int modifiers) {
    ExerciseFrame* frame = gActive;
    // Keys aimed at another top-level window, such as a message box over the exercise, are left
    // alone.
    if (!frame || !frame->definition || rootWindow(target) != frame->window) return false;
    if (frame->definition->keyDown && frame->definition->keyDown(*frame, target, key, modifiers)) return true;
    // The exercise's own handler has already seen Control and Alt combinations; the shared keys
    // ignore them, while Shift makes no difference.
    if (modifiers & (ModControl | ModAlt)) return false;
    if (key == KeySpace || key == KeyEnter) {
        pressShownButton(*frame);
        return true;
    }
    if (key == KeyEscape) {
        pressByKey(*frame->controls.closeButton);
        return true;
    }
    return false;
}

// The main window went away with the exercise still open (the program ends):
// the parts are freed, nothing is saved or audited.
void abandonExercise(ExerciseFrame& frame) {
    killTimer(frame.feedbackWindow, autoprogressTimerId(frame));
    frame.window = Window::None;  // being destroyed already
    destroyControls(frame);
    frame.questionSet.clear();
    if (gActive == &frame) gActive = nullptr;
}

// The exercise window: the ruled background and the heading.
std::intptr_t exerciseWindowProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    ExerciseFrame* frame = widgetOf<ExerciseFrame>(window);
    // In an ordinary close destroyControls has already set frame->window to None, so the
    // comparison fails and the cleanup does not run twice.
    if (msg == Msg::Destroy && frame && frame->window == window) {
        abandonExercise(*frame);
        return 0;
    }
    if (msg != Msg::Paint) return defaultWindowProc(window, msg, a, b);
    PaintInfo paint = beginPaint(window);
    drawStripesOver(paint.surface, paint.area, 1);
    if (frame && frame->definition && frame->definition->layout.heading)
        drawLabel(paint.surface, 13, 6, frame->definition->layout.heading, 11, LabelTahomaBold, 1);
    endPaint(window);
    return 0;
}

// Shows the surface that renderFeedback drew, so a repaint needs no knowledge of the feedback
// state and does not start the timer again.
std::intptr_t feedbackWindowProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    switch (msg) {
        case Msg::Paint: {
            ExerciseFrame* frame = widgetOf<ExerciseFrame>(window);
            paintFromSurface(window, frame ? frame->feedbackSurface : nullptr);
            return 0;
        }
        case Msg::StylusUp:
            return 0;  // a tap on the feedback line does nothing
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

// The answer area: its surface on the screen, the stylus to the exercise.
std::intptr_t answerAreaProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    ExerciseFrame* frame = widgetOf<ExerciseFrame>(window);
    if (!frame || !frame->definition) return defaultWindowProc(window, msg, a, b);
    const ExerciseDefinition& definition = *frame->definition;
    auto deliver = [&](void (*handler)(ExerciseFrame&, Point)) {
        if (handler) handler(*frame, unpackPoint(b));
        return 0;
    };
    switch (msg) {
        case Msg::Paint:
            paintFromSurface(window, frame->answerSurface);
            return 0;
        case Msg::StylusDown:
            return deliver(definition.stylusDown);
        case Msg::StylusMove:
            return deliver(definition.stylusMove);
        case Msg::StylusUp:
            return deliver(definition.stylusUp);
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

// Has to run before createControls, which creates windows by these class names.
void registerClasses(const ExerciseDefinition& definition) {
    registerWindowClass(WindowClass{definition.windowClass, exerciseWindowProc, Cursor::Arrow, ClassRedrawOnResize});
    registerWindowClass(WindowClass{definition.feedbackClass, feedbackWindowProc, Cursor::Arrow, ClassRedrawOnResize});
    if (definition.hasAnswerArea)
        registerWindowClass(WindowClass{definition.answerAreaClass, answerAreaProc, definition.answerAreaCursor, ClassRedrawOnResize});
}

// Builds the window over the main window's whole rectangle but leaves it hidden; openExercise
// shows it once the first question is drawn. The counter is not made here because its total may
// not be known yet.
void createControls(ExerciseFrame& frame) {
    const ExerciseDefinition& definition = *frame.definition;
    const ExerciseLayout& layout = definition.layout;
    Rect owner = windowRect(exerciseOwner());
    frame.window = createWindow(definition.windowClass, u"", StylePopup, owner.left, owner.top, rectWidth(owner),
                                rectHeight(owner), exerciseOwner());
    attachWidget(frame.window, frame);
    setWindowKeys(frame.window, WindowKeys{.other = exerciseKey});

    if (!rectIsEmpty(layout.hanziDisplay)) {
        const Rect& r = layout.hanziDisplay;
        frame.controls.hanziDisplay =
            createOwned<HanziDisplay>(frame.window, r.left, r.top, rectWidth(r), rectHeight(r), nullptr, 0, -7, 2);
    }
    // The answer area sits in the panel if there is one, and layout.answerArea is then measured
    // from the panel, not from the exercise window.
    Window answerParent = frame.window;
    if (!rectIsEmpty(layout.panel)) {
        const Rect& r = layout.panel;
        frame.controls.panel = createOwned<RoundPanel>(frame.window, r.left, r.top, rectWidth(r), rectHeight(r),
                                                       nullptr, nullptr, nullptr);
        answerParent = frame.controls.panel->window;
    }
    if (definition.hasAnswerArea) {
        frame.answerArea = makeSurfaceWindow(definition.answerAreaClass, answerParent, layout.answerArea, frame,
                                             frame.answerSurface);
        fillRect(frame.answerSurface, Rect{0, 0, rectWidth(layout.answerArea), rectHeight(layout.answerArea)},
                 look::kAnswerGround);
    }
    frame.feedbackWindow =
        makeSurfaceWindow(definition.feedbackClass, frame.window, layout.feedback, frame, frame.feedbackSurface);
    frame.controls.answerButton =
        makeExerciseButton(frame.window, layout.answerButton, u"Answer", definition.answerDescription, onAnswerButton);
    frame.controls.nextButton =
        makeExerciseButton(frame.window, layout.nextButton, u"Next", definition.nextDescription, onNextButton);
    frame.controls.closeButton =
        makeExerciseButton(frame.window, layout.closeButton, u"Close", definition.closeDescription, onCloseButton);
    if (definition.createExtras) definition.createExtras(frame);
    renderFeedback(frame);
}

// Frees in an order that matters: the extras while controls and windows still exist, then the
// controls, then the window, and the surfaces last, since the window procedures paint from them.
// The definition, the questions and the option values stay for the caller.
void destroyControls(ExerciseFrame& frame) {
    if (frame.definition->destroyExtras) frame.definition->destroyExtras(frame);
    frame.controls = {};
    // The window takes the answer area and the feedback line with it.
    Window window = frame.window;
    frame.window = frame.answerArea = frame.feedbackWindow = Window::None;
    destroyWindow(window);
    deleteSurface(frame.answerSurface);
    deleteSurface(frame.feedbackSurface);
    frame.answerSurface = frame.feedbackSurface = nullptr;
}

// Resets the per-question state and fills the controls, for question 0 from openExercise and for
// the later ones from nextQuestion. index must lie within questionSet, and the counter must exist.
void presentQuestion(ExerciseFrame& frame, int index) {
    const ExerciseDefinition& definition = *frame.definition;
    frame.firstTry = 1;
    frame.feedbackState = FeedbackPrompt;
    setEnabled(*frame.controls.answerButton, 1);
    if (definition.enableNextOnPresent) setEnabled(*frame.controls.nextButton, 1);
    frame.currentId = frame.questionSet[std::size_t(index)];
    frame.current = *chars::readCharacter(frame.currentId);
    if (frame.controls.hanziDisplay) {
        char16_t hanzi[1] = {char16_t(frame.current.character)};
        setText(*frame.controls.hanziDisplay, std::u16string_view(hanzi, 1));
    }
    // Runs after currentId and current are set and before the feedback is drawn, so it can use the
    // character.
    if (definition.prepareQuestion) definition.prepareQuestion(frame);
    renderFeedback(frame);
    // The counter shows positions from 1. Next is disabled after this rather than earlier, because
    // enableNextOnPresent may just have enabled it: of 5 questions, index 4 gives 5 >= 5.
    setCurrent(*frame.controls.counter, index + 1);
    // The last question can only be left with Close.
    if (index + 1 >= frame.questionCount) setEnabled(*frame.controls.nextButton, 0);
}

void buildQuestions(ExerciseFrame& frame) {
    frame.questionSet = buildQuestionSet(frame.definition->askable, frame.definition->swapsPerQuestion);
    frame.questionCount = int(frame.questionSet.size());
}

// setExerciseAutoprogress changes the frame alone, so this is where the choice reaches the
// settings file. A negative slot means the exercise has no such extra setting.
void saveExerciseSettings(const ExerciseFrame& frame) {
    const ExerciseDefinition& definition = *frame.definition;
    settings::setSetting(autoprogressSlot(frame), frame.autoprogress);
    for (int i = 0; i < 2; ++i)
        if (definition.extraSettingSlots[i] >= 0) settings::setSetting(definition.extraSettingSlots[i], frame.extraSettings[i]);
}

// Nothing to ask and no window made: the closing steps that remain.
void finishWithoutWindows(ExerciseFrame& frame) {
    if (gActive == &frame) gActive = nullptr;
    frame.questionSet.clear();
    // The program ended while the message box waited: nothing is left to tell.
    if (host::mainWindow() == Window::None) return;
    if (!frame.doAll) llist::AuditLearningList();
    host::setOpenExercise(ExerciseNone);
    saveExerciseSettings(frame);
    if (frame.doAll) host::runExerciseSequence();
}

}  // namespace

ExerciseFrame* activeFrame() { return gActive; }

Window exerciseOwner() { return host::mainWindow(); }

// questionIndex counts from 0, so with 5 questions index 4 is the last. An empty set also counts
// as being at its last question (1 >= 0), which stops nextQuestion.
bool isLastQuestion(const ExerciseFrame& frame) { return frame.questionIndex + 1 >= frame.questionCount; }

Owned<SkinButton> makeExerciseButton(Window parent, Point at, const char16_t* caption, const char16_t* description,
                                     ButtonAction action) {
    return createOwned<SkinButton>(
        parent,
        SkinButtonOptions{.x = at.x, .y = at.y, .caption = caption, .onClick = action, .description = description});
}

Window makeSurfaceWindow(const char* className, Window parent, const Rect& r, ExerciseFrame& frame,
                         Surface*& surface) {
    // Stored before the window exists, so its first paint already has a surface to show. The
    // surface belongs to the caller's variable: destroyControls deletes the two that
    // createControls puts in the frame.
    surface = createSurface(rectWidth(r), rectHeight(r));
    Window w = createWindow(className, u"", StyleChild | StyleVisible, r.left, r.top, rectWidth(r), rectHeight(r),
                            parent);
    attachWidget(w, frame);
    return w;
}

// Starts a run, or returns without touching the frame when the Learning List is empty. The
// definition is kept by pointer and has to outlive the run. doAll marks an exercise of the
// sequence: its end skips the audit and calls runExerciseSequence instead of refreshing the main
// screen.
void openExercise(ExerciseFrame& frame, const ExerciseDefinition& definition, int doAll) {
    if (llist::isEmpty()) return;
    frame.definition = &definition;
    gActive = &frame;
    host::setOpenExercise(definition.type);
    frame.doAll = doAll;
    frame.autoprogress = settings::getSetting(autoprogressSlot(frame));
    for (int i = 0; i < 2; ++i)
        if (definition.extraSettingSlots[i] >= 0) frame.extraSettings[i] = settings::getSetting(definition.extraSettingSlots[i]);
    frame.feedbackState = FeedbackPrompt;
    frame.questionIndex = 0;
    frame.questionCount = 0;
    if (definition.clearRunState) definition.clearRunState(frame);

    // With questionSetFirst, an exercise with nothing to ask makes no window; otherwise the window
    // exists already and has to be closed again through closeExercise.
    if (definition.questionSetFirst) {
        buildQuestions(frame);
        if (frame.questionCount == 0) {
            showMessageBox(exerciseOwner(), definition.nothingLeftMessage, MessageBoxOk, -1);
            finishWithoutWindows(frame);
            return;
        }
        registerClasses(definition);
        createControls(frame);
    } else {
        registerClasses(definition);
        createControls(frame);
        buildQuestions(frame);
        if (frame.questionCount == 0) {
            showMessageBox(exerciseOwner(), definition.nothingLeftMessage, MessageBoxOk, -1);
            // The program may have ended while the box waited.
            if (frame.window == Window::None) return;
            closeExercise(frame);
            return;
        }
    }
    const Rect& c = definition.layout.counter;
    frame.controls.counter =
        createOwned<ExerciseCounter>(frame.window, c.left, c.top, rectWidth(c), rectHeight(c), frame.questionCount, 1);
    presentQuestion(frame, 0);
    updateWindow(frame.window);
    showWindow(frame.window, true);
}

void setExerciseAutoprogress(ExerciseFrame& frame, int on) { frame.autoprogress = on; }

void judge(ExerciseFrame& frame, int correct) {
    // A settled question takes no more picks, so repeated taps cannot score or play a sound again.
    if (questionSettled(frame.feedbackState)) return;
    if (correct) {
        if (!isLastQuestion(frame)) {
            playSound(kSoundRight);
            frame.feedbackState = FeedbackCorrect;
        } else {
            playSound(kSoundRightLast);
            frame.feedbackState = FeedbackCorrectLast;
        }
        // The timer moves on by itself.
        if (frame.autoprogress && frame.definition->disableNextOnAutoprogress) setEnabled(*frame.controls.nextButton, 0);
        // The pass goes in the slot numbered by the exercise type. A question with an earlier
        // wrong pick or a shown answer has firstTry 0 and earns none.
        if (frame.firstTry) scores::setScore(frame.currentId, frame.definition->type, 1);
        setEnabled(*frame.controls.answerButton, 0);
        if (frame.definition->lockAnswerInput) frame.definition->lockAnswerInput(frame);
        frame.firstTry = 0;
        if (frame.definition->rightAnswer) frame.definition->rightAnswer(frame);
    } else {
        playSound(kSoundWrong);
        frame.feedbackState = FeedbackWrong;
        // A wrong pick costs the character every pass it had earned.
        scores::clearScores(frame.currentId);
        review::noteWrongAnswer(frame.currentId);
        // Stays 0 until the next question. With passes in slots 0 and 1, a wrong pick in exercise
        // type 2 has just zeroed both, and a later right pick on this same question does not set
        // slot 2.
        frame.firstTry = 0;
    }
    if (frame.definition->renderAnswerArea) frame.definition->renderAnswerArea(frame);
    renderFeedback(frame);
}

// Gives the answer away without touching scores or reviews: passes already earned stay, but
// firstTry 0 means this question can no longer earn one. answerShown comes last, after both areas
// are redrawn.
void showAnswer(ExerciseFrame& frame) {
    setEnabled(*frame.controls.answerButton, 0);
    if (frame.definition->lockAnswerInput) frame.definition->lockAnswerInput(frame);
    frame.feedbackState = isLastQuestion(frame) ? FeedbackShownLast : FeedbackShown;
    frame.firstTry = 0;
    if (frame.definition->renderAnswerArea) frame.definition->renderAnswerArea(frame);
    renderFeedback(frame);
    if (frame.definition->answerShown) frame.definition->answerShown(frame);
}

// Tries Answer first and goes on to Next when pressByKey reports that Answer took no press, so one
// key can reveal the answer and then move on.
bool pressShownButton(ExerciseFrame& frame) {
    if (frame.controls.answerButton && pressByKey(*frame.controls.answerButton)) return true;
    return frame.controls.nextButton && pressByKey(*frame.controls.nextButton);
}

void nextQuestion(ExerciseFrame& frame) {
    // Killed before anything else: if Next is pressed within the 1500 ms, the waiting timer would
    // otherwise advance once more and skip a question.
    killTimer(frame.feedbackWindow, autoprogressTimerId(frame));
    if (isLastQuestion(frame)) return;
    frame.questionIndex += 1;
    frame.feedbackState = FeedbackPrompt;
    presentQuestion(frame, frame.questionIndex);
}

void startAutoprogress(ExerciseFrame& frame) {
    setTimer(frame.feedbackWindow, autoprogressTimerId(frame), kAutoprogressMs, onAutoprogressTimer);
}

void renderFeedback(ExerciseFrame& frame) {
    const ExerciseDefinition& definition = *frame.definition;
    // An exercise with its own renderer replaces everything below, including the start of the
    // autoprogress timer and the invalidation, so it has to do what it needs of these itself.
    if (definition.renderFeedback) {
        definition.renderFeedback(frame);
        return;
    }
    const FeedbackTexts& texts = definition.feedback;
    Surface* s = frame.feedbackSurface;
    // Covers the whole line first; the text background is transparent, so new text would otherwise
    // lie over the old.
    drawStripes(s, 0, 0, surfaceWidth(s), surfaceHeight(s), 1);
    SelectedFont font(s, createControlFont("Tahoma", texts.characterHeight, 700));
    setBackgroundMode(s, BackgroundMode::Transparent);
    auto draw = [s](int x, Color color, const char16_t* text) {
        setTextColor(s, color);
        textOut(s, x, 0, text);
    };
    switch (frame.feedbackState) {
        case FeedbackPrompt:
            draw(0, look::kFeedbackPrompt, texts.prompt);
            break;
        case FeedbackWrong:
            draw(0, look::kFeedbackWrong, texts.wrong);
            if (texts.wrongSecond) draw(125, look::kFeedbackNote, texts.wrongSecond);
            break;
        case FeedbackCorrect:
            draw(0, look::kFeedbackRight, u"Correct!");
            if (frame.autoprogress) {
                draw(texts.autoprogressX, look::kFeedbackNote, u"Autoprogressing...");
                // Drawing this state also sets the timer, so calling renderFeedback again in it
                // sets the timer anew.
                startAutoprogress(frame);
            } else {
                draw(texts.clickNextX, look::kFeedbackNote, u"Click 'Next' to proceed.");
            }
            break;
        case FeedbackCorrectLast:
            draw(0, look::kFeedbackRight, u"Correct!");
            draw(62, look::kFeedbackNote, frame.doAll ? texts.completeDoAll : u"Exercise Complete.");
            break;
        case FeedbackShown:
            draw(0, texts.shownColor, u"Click 'Next' to proceed.");
            break;
        case FeedbackShownLast:
            draw(0, look::kFeedbackNote, texts.shownLast);
            break;
        default:
            break;
    }
    invalidateWindow(frame.feedbackWindow);
}

// Ends the run. The order matters: the timer goes while feedbackWindow is still set, and the
// options are saved after the controls are gone, which works because destroyControls leaves their
// values in the frame.
void closeExercise(ExerciseFrame& frame) {
    const ExerciseDefinition& definition = *frame.definition;
    killTimer(frame.feedbackWindow, autoprogressTimerId(frame));
    // Let the main screen repaint before the audit or the next exercise.
    showWindow(frame.window, false);
    pumpMessages();
    if (!frame.doAll) llist::AuditLearningList();
    destroyControls(frame);
    // The last exercise of the sequence gives the menus back before it goes
    // on; the others leave that to the next exercise (or to the main screen).
    if (definition.lastOfSequence) host::setOpenExercise(ExerciseNone);
    frame.questionSet.clear();
    frame.questionSet.shrink_to_fit();
    saveExerciseSettings(frame);
    // Done before the sequence goes on, because an exercise opened there sets gActive itself, and
    // clearing it afterwards could undo that if it uses the same frame.
    if (gActive == &frame) gActive = nullptr;
    if (frame.doAll) {
        host::runExerciseSequence();
    } else {
        host::refreshMainScreen();
        if (!definition.lastOfSequence) host::setOpenExercise(ExerciseNone);
    }
}
