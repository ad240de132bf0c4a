/*
 * Runs the stroke practice pop-up: it builds the window with its view, feedback panel and buttons,
 * moves through the characters and switches between shown strokes, animation and tracing.
 * Everything works on the one gExercise, which the stylus code reaches through writingState().
 * Button handlers change the practice state first and then redraw the view and the feedback
 * surface; feedbackProc only copies that surface to the screen. loadCharacter brings everything
 * back to the shown strokes, both at opening and when the position changes. Closing goes through
 * closeWritingExercise or the Destroy message, and gOpen ensures that the parts are freed once.
 */
#include "practice/writing_exercise.h"

#include "data/character_database.h"
#include "data/learning_list.h"
#include "hanzi/hanzi_drawing.h"
#include "hanzi/stroke_animation.h"
#include "platform/sound.h"
#include "practice/writing_exercise_state.h"
#include "widgets/controls/skin_button.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"
#include "widgets/window_host.h"
#include "widgets/window_keys.h"

namespace {

constexpr const char* kWindowClass = "WritingExWindow";
constexpr const char* kPracticeViewClass = "WritingEx_PracticeWindow";
constexpr const char* kFeedbackClass = "WritingEx_FeedBack";

constexpr Point kPracticeViewAt{10, 10};
constexpr Rect kFeedbackPanel{10, 150, 10 + kFeedbackPanelWidth, 150 + kFeedbackPanelHeight};

constexpr int kStrokesWidth = 6;
constexpr int kTracingWidth = 5;

constexpr int kSoundFatal = 0;

WritingExercise gExercise;
// True from the start of openWritingExercise until the end of freeParts. Code that can run outside
// that time tests it before touching the buttons, which are then null.
bool gOpen = false;

void onStrokes();
void onAnimate();
void onPractice();
void onRestart();
void onPrevious();
void onNext();
void onClose();

struct ButtonLine {
    const char16_t* caption;
    Point at;
    const char16_t* description;
    ButtonAction click;
};
// The order must match WritingButton: openWritingExercise stores line i as button i, and the
// handlers find buttons by the enum. Index 3, for example, is both "Restart" here and
// ButtonRestart there.
const ButtonLine kButtons[kWritingButtons] = {
    {u"Strokes", {146, 11}, u"Show Strokes", onStrokes},
    {u"Animate", {146, 37}, u"Start Stroke Animation", onAnimate},
    {u" Practice", {146, 63}, u"Practice Strokes", onPractice},
    {u"Restart", {146, 89}, u"Restart Practice", onRestart},
    {u"Previous", {10, 239}, u"Go to Previous Kanji", onPrevious},
    {u"Next", {90, 239}, u"Go to next Kanji", onNext},
    {u" Close ", {160, 239}, u"Click to close this exercise", onClose},
};

// Space starts the practice (or, practising, restarts it), N goes to the
// next hanzi, Escape closes: the buttons are pressed as Enter on them would.
bool practiceKey(Window, int key, int modifiers) {
    if (modifiers & (ModControl | ModAlt) || !gOpen) return false;
    switch (key) {
        case KeySpace:
            // Restart is tried first, and Practice gets the press only if pressByKey returns false
            // for it.
            if (!pressByKey(writingButton(ButtonRestart))) pressByKey(writingButton(ButtonPractice));
            return true;
        case 'N':
            pressByKey(writingButton(ButtonNext));
            return true;
        case KeyEscape:
            pressByKey(writingButton(ButtonClose));
            return true;
        default:
            return false;
    }
}

void hold(WritingButton which) { setHeld(writingButton(which), -1); }
void release(WritingButton which) { setHeld(writingButton(which), 0); }
void enable(WritingButton which, int on) { setEnabled(writingButton(which), on); }

// The blue skeleton with stroke numbers and arrows ("Strokes").
void drawStrokesPicture() {
    drawSkeleton(gExercise.view, look::kShownStrokes, kStrokesWidth, 1, 1, 1, 1, -1);
}

// Strokes and Animate leave practice mode the same way.
void leavePractice() {
    // The animation needs no stop here, because onPractice stopped it on the way into practice
    // mode.
    enable(ButtonRestart, 0);
    release(ButtonPractice);
    gExercise.practice.practiceMode = 0;
    gExercise.practice.inputEnabled = 0;
    drawFeedback(1, 0);
}

void onStrokes() {
    if (gExercise.practice.practiceMode == 1)
        leavePractice();
    else
        stopAnimation(gExercise.view);
    hold(ButtonStrokes);
    drawStrokesPicture();
}

void onAnimate() {
    // In practice mode the Strokes button is already released by onPractice, so only the other
    // branch has to do it.
    if (gExercise.practice.practiceMode == 1)
        leavePractice();
    else
        release(ButtonStrokes);
    startAnimation(gExercise.view, &writingButton(ButtonAnimate));
}

void onPractice() {
    stopAnimation(gExercise.view);
    release(ButtonStrokes);
    hold(ButtonPractice);
    enterPractice(gExercise.practice);
    drawTracingSkeleton();
    gExercise.lines.count = 0;
    drawFeedback(1, 1);
}

void onRestart() {
    restartAttempt(gExercise.practice);
    gExercise.lines.newest = -1;
    gExercise.lines.count = 0;
    drawTracingSkeleton();
    drawFeedback(1, 1);
    // Restart goes off again until a fatal line or a completed character enables it.
    enable(ButtonRestart, 0);
}

void onPrevious() {
    if (gExercise.position > 0) {
        --gExercise.position;
        loadCharacter();
        // Having moved back, there is a next character for certain. With three entries, going from
        // position 1 to 0 enables Next, and the test below then disables Previous.
        enable(ButtonNext, 1);
    }
    if (gExercise.position == 0) enable(ButtonPrevious, 0);
}

void onNext() {
    if (gExercise.position < gExercise.count - 1) {
        ++gExercise.position;
        loadCharacter();
        enable(ButtonPrevious, 1);
    }
    // Count 3 and position 1: the step leads to 2, which equals count - 1, so Next is disabled on
    // the last character.
    if (gExercise.position == gExercise.count - 1) enable(ButtonNext, 0);
}

// Frees every part. The window is destroyed by the caller, or is being
// destroyed already (the main window went away with the exercise open).
void freeParts() {
    // Comes before the buttons are reset, since startAnimation was given a pointer to the Animate
    // button.
    stopAnimation(gExercise.view);
    // The isWindow tests matter when the main window takes this one with it: the child windows may
    // then be gone already.
    if (isWindow(gExercise.view.window)) closeHanziView(gExercise.view);
    for (Owned<SkinButton>& button : gExercise.buttons) button.reset();
    if (isWindow(gExercise.feedbackPanel)) destroyWindow(gExercise.feedbackPanel);
    gExercise.feedbackPanel = Window::None;
    deleteSurface(gExercise.feedbackSurface);
    gExercise.feedbackSurface = nullptr;
    gOpen = false;
}

// This destroys the very button whose click is running, so nothing may follow the call here.
void onClose() { closeWritingExercise(); }

std::intptr_t windowProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    switch (msg) {
        case Msg::Paint: {
            PaintInfo paint = beginPaint(window);
            drawStripesOver(paint.surface, paint.area, 1);
            endPaint(window);
            return 0;
        }
        case Msg::Destroy:
            // True only when the window goes without closeWritingExercise, which clears gOpen
            // through freeParts before it destroys the window. Without the test the parts would be
            // freed twice.
            if (gOpen && gExercise.window == window) {
                gExercise.window = Window::None;
                freeParts();
            }
            return 0;
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

std::intptr_t feedbackProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    if (msg != Msg::Paint) return defaultWindowProc(window, msg, a, b);
    PaintInfo paint = beginPaint(window);
    // freeParts sets the surface to null, and a paint without a surface draws nothing.
    if (gExercise.feedbackSurface)
        blit(paint.surface, 0, 0, kFeedbackPanelWidth, kFeedbackPanelHeight, gExercise.feedbackSurface, 0, 0);
    endPaint(window);
    return 0;
}

void registerClasses() {
    registerWindowClass(WindowClass{kWindowClass, windowProc, Cursor::Arrow, ClassRedrawOnResize});
    registerWindowClass(WindowClass{kFeedbackClass, feedbackProc, Cursor::Arrow, 0});
    registerViewClass(kPracticeViewClass, Cursor::Arrow);
}

Rect ownerRect() {
    Window owner = host::mainWindow();
    // Without a main window the pop-up covers the work area instead.
    return isWindow(owner) ? windowRect(owner) : workArea();
}

}  // namespace

WritingExercise& writingState() { return gExercise; }
// Valid only between the creation of the buttons in openWritingExercise and freeParts; outside
// that time it would dereference null.
SkinButton& writingButton(WritingButton which) { return *gExercise.buttons[which]; }

void drawTracingSkeleton() { drawSkeleton(gExercise.view, look::kSkeleton, kTracingWidth, 0, 0, 1, 1, -1); }

void openWritingExercise() {
    if (gOpen || llist::isEmpty()) return;
    registerClasses();
    gOpen = true;
    // gExercise outlives the window, so position, count, attempt and lines left from the last
    // opening are replaced here.
    gExercise.position = 0;
    gExercise.count = llist::count();
    gExercise.practice = PracticeState{};
    gExercise.lines = FeedbackLines{};

    Rect r = ownerRect();
    gExercise.window = createWindow(kWindowClass, u"", StylePopup, r.left, r.top, rectWidth(r), rectHeight(r),
                                    host::mainWindow());
    openHanziView(gExercise.view, ViewKind::Practice, kPracticeViewClass, gExercise.window, kPracticeViewAt.x,
                  kPracticeViewAt.y);
    gExercise.view.stylus = practiceViewStylus;
    showWindow(gExercise.view.window, true);

    gExercise.feedbackSurface = createSurface(kFeedbackPanelWidth, kFeedbackPanelHeight);
    gExercise.feedbackPanel = createWindow(kFeedbackClass, u"", StyleChild | StyleVisible, kFeedbackPanel.left,
                                           kFeedbackPanel.top, kFeedbackPanelWidth, kFeedbackPanelHeight,
                                           gExercise.window);
    for (int i = 0; i < kWritingButtons; ++i) {
        const ButtonLine& line = kButtons[i];
        gExercise.buttons[i] =
            createOwned<SkinButton>(gExercise.window, SkinButtonOptions{.x = line.at.x,
                                                                        .y = line.at.y,
                                                                        .caption = line.caption,
                                                                        .onClick = line.click,
                                                                        .description = line.description,
                                                                        .tag = 0});
    }
    setWindowKeys(gExercise.window, WindowKeys{.other = practiceKey});
    hold(ButtonStrokes);
    // Position 0 has no predecessor, and a list of one entry has no successor either.
    // loadCharacter leaves these two buttons alone, so they are set here.
    enable(ButtonPrevious, 0);
    if (gExercise.count == 1) enable(ButtonNext, 0);

    drawPanel(gExercise.view.surface, gExercise.view.size, gExercise.view.size, 1);
    drawFeedback(0, 0);
    loadCharacter();
    // The window was created without StyleVisible and is shown last, when strokes, buttons and
    // feedback are in place.
    updateWindow(gExercise.window);
    showWindow(gExercise.window, true);
}

void closeWritingExercise() {
    if (!gOpen) return;
    // Kept in a local because the field is cleared before destroyWindow needs the handle.
    Window window = gExercise.window;
    showWindow(window, false);
    pumpMessages();
    stopAnimation(gExercise.view);
    // Both pumps come before freeParts, so messages handled in them still find the view, the
    // buttons and the feedback surface.
    pumpMessages();
    freeParts();
    gExercise.window = Window::None;
    destroyWindow(window);
}

void loadCharacter() {
    WritingExercise& w = gExercise;
    // The animation must end before loadViewStrokes gives the view another character's strokes.
    stopAnimation(w.view);
    // A fatal line may have left Restart flashing for the previous character.
    setFlashing(writingButton(ButtonRestart), 0);
    hold(ButtonStrokes);
    release(ButtonAnimate);
    release(ButtonPractice);

    resetForCharacter(w.practice);
    w.lines.count = 0;
    w.lines.newest = -1;
    enable(ButtonRestart, 0);

    std::int32_t id = llist::at(w.position);
    loadViewStrokes(w.view, id);
    const CharacterRecord* record = chars::readCharacter(id);
    // A character without a record gives 0 here, and the page is drawn with that.
    w.hanzi = record ? static_cast<char16_t>(record->character) : 0;

    drawStrokesPicture();
    drawFeedback(1, 1);
}

void showFeedbackLine(const char16_t* text, int kind) {
    WritingExercise& w = gExercise;
    if (kind == FindingFatal) {
        playSound(kSoundFatal);
        enable(ButtonRestart, 1);
        setFlashing(writingButton(ButtonRestart), 1);
    }
    // The line is added before drawing because the page reads w.lines. Passing 0 for the
    // instructions makes them give way to the first finding.
    addFeedbackLine(w.lines, text, kind);
    drawFeedback(1, 0);
}

void postFeedback(const char16_t* text, int kind) {
    if (!gOpen || !gExercise.practice.inputEnabled) return;
    // Input is switched off before the line is shown, so after one fatal line a second call
    // returns at the test above. The stylus code calls showFeedbackLine directly and does not pass
    // this test.
    if (kind == FindingFatal) gExercise.practice.inputEnabled = 0;
    showFeedbackLine(text, kind);
}

void drawFeedback(int repaint, int showInstructions) {
    WritingExercise& w = gExercise;
    if (!w.feedbackSurface) return;
    FeedbackPage page;
    page.practiceMode = w.practice.practiceMode;
    page.hanzi = w.hanzi;
    page.lines = &w.lines;
    page.showInstructions = showInstructions;
    bool mustRepaint = drawFeedbackPage(w.feedbackSurface, page);
    // drawFeedbackPage can demand a repaint even when the caller passed 0. The page itself is on
    // the surface by now; this only has feedbackProc copy it.
    if (repaint || mustRepaint) invalidateWindow(w.feedbackPanel);
}

WritingExerciseView writingExercise() {
    if (!gOpen) return {};
    // The pointers lead into gExercise and show later changes, while position, count and the
    // window handles are copies made at this call.
    return WritingExerciseView{gExercise.window,   &gExercise.view,  gExercise.feedbackPanel, &gExercise.practice,
                               &gExercise.lines,   gExercise.position, gExercise.count};
}
