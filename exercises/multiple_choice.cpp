/*
 * Runs the answer area of a five-row choice question: it draws the rows, follows a stylus pick or
 * a digit key and hands the verdict to the frame through judge. The frame reaches this code
 * through the hooks in makeChoiceDefinition, and each hook finds its ChoiceExercise again from the
 * frame. prepareQuestion has to fill the texts before render, which also decides what rows are
 * shortened and so have an arrow and a note. The stylus handlers, the keys and the note share the
 * pick's state in highlighted, rowPressed and arrowMark.
 */
#include "exercises/multiple_choice.h"

#include <cstdlib>

#include "exercises/text_parts.h"
#include "widgets/controls/round_panel.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/drawing/text_to_fit.h"
#include "widgets/look.h"
#include "widgets/window_host.h"

namespace {

constexpr int kTextX = 22;
constexpr int kArrowX = 192;      // the arrows' column; a tap right of it picks nothing
// Text starts at 22 and may take 168 pixels, so it ends at 190, two short of the arrows.
constexpr int kFitWidth = 168;
constexpr int kBulletsBitmap = 16000;
constexpr int kArrowsBitmap = 7101;
constexpr Rect kNoteRect{19, 1, 19 + 189, 1 + 90};

ChoiceExercise& exerciseOf(ExerciseFrame& frame) { return *static_cast<ChoiceExercise*>(frame.exercise); }

// Null while no frame is attached to the window, as for messages the note gets while openNote is
// still creating it.
ChoiceExercise* exerciseOfWindow(Window window) {
    ExerciseFrame* frame = widgetOf<ExerciseFrame>(window);
    return frame ? static_cast<ChoiceExercise*>(frame->exercise) : nullptr;
}

bool questionOpen(const ChoiceExercise& ex) { return !questionSettled(ex.frame.feedbackState); }

// --- Rendering --------------------------------------------------------------

void render(ChoiceExercise& ex) {
    Surface* s = ex.frame.answerSurface;
    fillRect(s, Rect{0, 0, surfaceWidth(s), surfaceHeight(s)}, look::kAnswerGround);
    SelectedFont font(s, createControlFont("Tahoma", 14, 400));
    setBackgroundMode(s, BackgroundMode::Transparent);
    bool settled = questionSettled(ex.frame.feedbackState);
    for (int r = 0; r < kChoiceRows; ++r) {
        int y = kRowHeight * r;
        Color color;
        if (settled)
            color = r == ex.correctPos ? look::kChoiceHot : look::kChoiceSettled;
        else
            color = r == ex.highlighted ? look::kChoiceHot : look::kChoiceRow;
        // The pressed row moves one pixel right and down.
        int d = (r == ex.highlighted && ex.rowPressed && !settled) ? 1 : 0;
        // A copy, because fitText may shorten it; the stored text stays whole for the note.
        std::u16string shown = rowText(ex, r);
        ex.shortened[r] = shown.size() >= 6 ? fitText(s, kFitWidth, shown) : 0;
        setTextColor(s, color);
        textOut(s, kTextX + d, y + d, shown);
        if (ex.shortened[r]) {
            ex.arrowRect[r] = Rect{kArrowX, y + 7, 200, y + 15};
            // arrowMark counts from 1, so mark 3 draws the arrow of row 2 pressed; 0, 255 and -255
            // match no row.
            int cell = ex.arrowMark == r + 1 ? 27 : 18;
            if (ex.arrows) blit(s, kArrowX, y + 7, 9, 8, ex.arrows, cell, 0);
        }
    }
    // Bullet cells are 17 pixels apart: 0 while nothing is highlighted, 17 for the other rows
    // during a pick, 34 for the highlighted row, 51 once the question is settled.
    for (int r = 0; r < kChoiceRows; ++r) {
        int cell;
        if (settled)
            cell = 51;
        else if (r == ex.highlighted)
            cell = 34;
        else
            cell = ex.highlighted == -1 ? 0 : 17;
        if (ex.bullets) blit(s, 0, 2 + kRowHeight * r, 17, 16, ex.bullets, cell, 0);
    }
    invalidateWindow(ex.frame.answerArea);
}

// --- The note with the whole text ------------------------------------------

void closeNote(ChoiceExercise& ex) {
    if (ex.note == Window::None) return;
    Window note = ex.note;
    // Cleared before the destruction, so a closeNote reached while the window goes away finds
    // nothing to destroy twice.
    ex.note = Window::None;
    destroyWindow(note);
}

void openNote(ChoiceExercise& ex, int row) {
    closeNote(ex);
    ex.arrowMark = 0;
    ex.noteRow = row;
    ex.note = createWindow(ex.noteClass, u"", StyleChild | StyleVisible, kNoteRect.left, kNoteRect.top,
                           rectWidth(kNoteRect), rectHeight(kNoteRect), ex.frame.answerArea);
    // Has to come before updateWindow: without the frame, noteProc finds no exercise and leaves
    // the paint to the default procedure.
    attachWidget(ex.note, ex.frame);
    updateWindow(ex.note);
}

void drawNoteText(Surface* s, const char* face, int height, int weight, Color color, int x, int y,
                  std::u16string_view text) {
    SelectedFont font(s, createControlFont(face, height, weight));
    setTextColor(s, color);
    textOut(s, x, y, text);
}

// The note exists to show the whole text (the longest meanings of the
// database, 88 units, fit at 11 pixels).
void drawNoteWholeText(Surface* s, const std::u16string& text, int top) {
    setTextColor(s, look::kChoiceHot);
    drawWrappedToFit(s, text, Rect{7, top, 172, 70}, "Tahoma", 12, 700);
}

void paintNote(Window window, ChoiceExercise& ex) {
    PaintInfo paint = beginPaint(window);
    Surface* s = paint.surface;
    // The rounded shape below leaves the corners and the strip right of x 184 uncovered, so the
    // ground is filled first.
    fillRect(s, Rect{0, 0, 208, 90}, look::kAnswerGround);
    {
        SavedSelections saved(s);
        selectPen(s, solidPen(1, look::kNoteOutline));
        selectBrush(s, solidBrush(look::kNoteGround));
        drawRoundRect(s, 1, 1, 184, 88, 14, 14);
    }
    setBackgroundMode(s, BackgroundMode::Transparent);
    drawNoteText(s, "Tahoma", 10, 400, look::kNoteHeading, 7, 5, u"Full meaning of selected choice:");
    const std::u16string& whole = rowText(ex, ex.noteRow);
    // The pinyin note draws its hint first and its text two pixels lower.
    if (ex.kind == ChoiceKind::Meaning) {
        drawNoteWholeText(s, whole, 18);
        drawNoteText(s, "Tahoma", 9, 400, look::kNoteHint, 7, 75, u"Click here to return to multichoice");
    } else {
        drawNoteText(s, "Tahoma", 9, 400, look::kNoteHint, 7, 75, u"Click here to return to multichoice");
        drawNoteWholeText(s, whole, 20);
    }
    endPaint(window);
}

std::intptr_t noteProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    ChoiceExercise* ex = exerciseOfWindow(window);
    if (!ex) return defaultWindowProc(window, msg, a, b);
    switch (msg) {
        case Msg::Paint:
            paintNote(window, *ex);
            return 0;
        case Msg::StylusDown:
            // The tap closes the note; its lift must not pick the row below.
            if (ex->frame.controls.panel) setStyle(*ex->frame.controls.panel, 1);
            ex->arrowMark = kArrowAfterNote;
            render(*ex);
            // Destroys the very window this message came to, so it stands last and nothing after
            // it uses the handle.
            closeNote(*ex);
            return 0;
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

// --- Picking ------------------------------------------------------------------

int arrowHit(const ChoiceExercise& ex, Point p) {
    // Both arrays date from the last render; a rectangle left from an earlier shortening is
    // skipped because its flag is 0.
    for (int r = 0; r < kChoiceRows; ++r)
        if (ex.shortened[r] && rectContains(ex.arrowRect[r], p)) return r;
    return -1;
}

// The pick ends without a verdict: the capture goes, nothing is highlighted.
void cancelPick(ChoiceExercise& ex) {
    // Read before the fields are cleared: with no pick under way the rows need no redraw.
    bool wasPressed = ex.rowPressed != 0 || ex.highlighted != -1;
    if (captureWindow() == ex.frame.answerArea) releaseCapture();
    ex.rowPressed = 0;
    ex.highlighted = -1;
    if (wasPressed) render(ex);
}

void highlightRow(ChoiceExercise& ex, int row) {
    if (ex.note != Window::None && ex.noteRow != row) closeNote(ex);
    if (row != ex.highlighted) {
        ex.highlighted = row;
        render(ex);
    }
}

// The row under the stylus (y / 18, which may lie outside 0..4), or -1 when
// the point pressed an arrow (marked and drawn pressed) or lies right of the
// rows, where nothing is picked.
constexpr int kNoRow = -1000;
int rowUnderStylus(ChoiceExercise& ex, Point p) {
    int arrow = arrowHit(ex, p);
    if (arrow >= 0) {
        ex.arrowMark = arrow + 1;
        render(ex);
        return kNoRow;
    }
    if (p.x > kArrowX) return kNoRow;
    // With rows 18 high, y 40 gives row 2 and y 90 gives 5, which isRow rejects.
    return p.y / kRowHeight;
}

bool isRow(int row) { return row >= 0 && row < kChoiceRows; }

void stylusDown(ChoiceExercise& ex, Point p) {
    // A mark left by an earlier tap lifted elsewhere belongs to that tap.
    if (ex.arrowMark == kArrowAfterNote || (ex.arrowMark >= 1 && ex.arrowMark <= kChoiceRows))
        ex.arrowMark = kArrowNone;
    if (!questionOpen(ex)) return;
    int row = rowUnderStylus(ex, p);
    // A press on an arrow ends here without capture or rowPressed; its mark alone makes the lift
    // open the note.
    if (!isRow(row)) return;
    // With the capture, moves and the lift still arrive after the stylus has left the answer area,
    // so the pick can be ended there.
    setCapture(ex.frame.answerArea);
    // Set before highlightRow, whose render shifts the row only while rowPressed is set.
    ex.rowPressed = 1;
    highlightRow(ex, row);
}

void stylusMove(ChoiceExercise& ex, Point p) {
    if (!questionOpen(ex) || !ex.rowPressed) return;
    int row = rowUnderStylus(ex, p);
    // Over an arrow or right of the rows the pick stays alive with its last highlight.
    if (row == kNoRow) return;
    if (isRow(row)) {
        highlightRow(ex, row);
        return;
    }
    // The stylus left the rows above or below: the pick is off.
    cancelPick(ex);
}

// The cases are tried in order: the lift of a tap that closed a note, a marked arrow, a lift with
// nothing picked, and last the verdict. The row judged is the one the last press or move
// highlighted; it is not worked out again from p.
void stylusUp(ChoiceExercise& ex, Point p) {
    if (ex.arrowMark == kArrowAfterNote) {
        ex.arrowMark = kArrowNone;
        return;
    }
    if (ex.arrowMark >= 1 && ex.arrowMark <= kChoiceRows) {
        int row = ex.arrowMark - 1;
        // A pick dragged onto an arrow ends here, without a verdict.
        if (ex.rowPressed) {
            if (captureWindow() == ex.frame.answerArea) releaseCapture();
            ex.rowPressed = 0;
            ex.highlighted = -1;
        }
        openNote(ex, row);
        render(ex);
        return;
    }
    if (p.x > kArrowX || ex.highlighted == -1) {
        // Lifted right of the rows: no pick, and the capture must not linger.
        cancelPick(ex);
        return;
    }
    // Judged first, so that render sees the feedback state the verdict leaves. The highlight is
    // cleared only after render, so a pick that leaves the question open is still drawn
    // highlighted until the next redraw.
    judge(ex.frame, ex.highlighted == ex.correctPos ? 1 : 0);
    ex.rowPressed = 0;
    render(ex);
    ex.highlighted = -1;
    if (captureWindow() == ex.frame.answerArea) releaseCapture();
}

// A digit picks the choice on that row (the first row is 1), as a tap on it
// does; other keys are the frame's.
bool keyDown(ExerciseFrame& frame, Window, int key, int modifiers) {
    if (modifiers & (ModControl | ModAlt) || key < '1' || key >= '1' + kChoiceRows) return false;
    ChoiceExercise& ex = exerciseOf(frame);
    // The digit counts as handled but does nothing once the question is settled or while the
    // stylus holds a row, so two picks cannot overlap.
    if (!questionOpen(ex) || ex.rowPressed) return true;
    closeNote(ex);
    ex.highlighted = key - '1';
    judge(ex.frame, ex.highlighted == ex.correctPos ? 1 : 0);
    render(ex);
    ex.highlighted = -1;
    return true;
}

// --- Hooks of the frame -------------------------------------------------------

void clearRunState(ExerciseFrame& frame) {
    ChoiceExercise& ex = exerciseOf(frame);
    ex.highlighted = -1;
    ex.rowPressed = 0;
    ex.arrowMark = kArrowNone;
    ex.note = Window::None;
    registerWindowClass(WindowClass{ex.noteClass, noteProc, Cursor::Hand, ClassRedrawOnResize});
}

void loadImages(ExerciseFrame& frame) {
    ChoiceExercise& ex = exerciseOf(frame);
    ex.bullets = loadLibrarySurface(host::pictures(), kBulletsBitmap);
    ex.arrows = loadLibrarySurface(host::skins(), kArrowsBitmap);
}

// The image pointers end as null because render tests them before drawing, so a later render skips
// the deleted surfaces.
void releaseImages(ExerciseFrame& frame) {
    ChoiceExercise& ex = exerciseOf(frame);
    closeNote(ex);
    if (captureWindow() == frame.answerArea) releaseCapture();
    deleteSurface(ex.bullets);
    deleteSurface(ex.arrows);
    ex.bullets = ex.arrows = nullptr;
}

void prepareQuestion(ExerciseFrame& frame) {
    ChoiceExercise& ex = exerciseOf(frame);
    // Drops an arrow mark from the last question, whose lift would otherwise open a note on this
    // one.
    ex.arrowMark = kArrowNone;
    for (Rect& r : ex.arrowRect) r = Rect{};
    for (int& s : ex.shortened) s = 0;
    // Has to come before the texts change, because paintNote reads them through rowText at each
    // paint.
    closeNote(ex);
    if (ex.kind == ChoiceKind::Meaning) {
        ex.rightText = meaningOf(frame.current);
        choice_drawing::drawMeaningDistractors(frame.currentId, ex.distractorIds);
    } else {
        ex.rightText = pinyinOf(frame.current);
        choice_drawing::drawPinyinDistractors(frame.currentId, ex.distractorIds);
    }
    for (int i = 0; i < choice_drawing::kDistractorCount; ++i) {
        const CharacterRecord* record = chars::readCharacter(ex.distractorIds[i]);
        ex.distractorText[i] = ex.kind == ChoiceKind::Meaning
                                   ? meaningOf(*record)
                                   : pinyinOf(*record);
    }
    ex.correctPos = std::rand() % kChoiceRows;
    render(ex);
}

void renderAnswerArea(ExerciseFrame& frame) { render(exerciseOf(frame)); }

}  // namespace

// The right text takes its own row and the distractors fill the others in order: with correctPos
// 2, rows 0 and 1 show distractors 0 and 1, rows 3 and 4 show distractors 2 and 3. The result
// refers into the exercise, so its content changes when prepareQuestion runs again.
const std::u16string& rowText(const ChoiceExercise& ex, int row) {
    if (row == ex.correctPos) return ex.rightText;
    return ex.distractorText[row < ex.correctPos ? row : row - 1];
}

// A type other than ExerciseMeaningChoice gets the pinyin test as askable. Both askable lambdas
// capture nothing, so they convert to the plain function pointer buildQuestionSet takes; one that
// captured names could not.
ExerciseDefinition makeChoiceDefinition(const ChoiceNames& names) {
    ExerciseDefinition definition;
    definition.type = names.type;
    definition.windowClass = names.windowClass;
    definition.answerAreaClass = names.answerAreaClass;
    definition.feedbackClass = names.feedbackClass;
    definition.answerAreaCursor = Cursor::Hand;
    definition.stylusDown = [](ExerciseFrame& frame, Point p) { stylusDown(exerciseOf(frame), p); };
    definition.stylusMove = [](ExerciseFrame& frame, Point p) { stylusMove(exerciseOf(frame), p); };
    definition.stylusUp = [](ExerciseFrame& frame, Point p) { stylusUp(exerciseOf(frame), p); };
    definition.keyDown = keyDown;
    definition.layout.heading = names.heading;
    definition.layout.hanziDisplay = rectFromSize(10, 22, 220, 40);
    definition.layout.panel = rectFromSize(10, 84, 220, 97);
    // The height of 90 holds exactly five rows of 18, so it has to change along with kChoiceRows
    // or kRowHeight.
    definition.layout.answerArea = rectFromSize(8, 3, 208, 90);
    definition.layout.feedback = rectFromSize(13, 66, 205, 14);
    definition.layout.counter = rectFromSize(10, 188, 214, 45);
    definition.layout.answerButton = Point{10, 239};
    definition.layout.nextButton = Point{90, 239};
    definition.layout.closeButton = Point{170, 239};
    definition.swapsPerQuestion = 3;
    // Asked until passed: the exercise's own pass flag is still 0.
    if (names.type == ExerciseMeaningChoice)
        definition.askable = [](std::int32_t, const ScoreRecord& record) { return record.slot[ExerciseMeaningChoice] == 0; };
    else
        definition.askable = [](std::int32_t, const ScoreRecord& record) { return record.slot[ExercisePinyinChoice] == 0; };
    definition.nothingLeftMessage =
        u"All Hanzi in the Learning List have been successfully answered in this multiple choice exercise.";
    definition.answerDescription = u"Click to show meaning for this kanji";
    definition.feedback.characterHeight = 12;
    definition.feedback.prompt = u"Select the matching meaning...";
    definition.feedback.autoprogressX = 58;
    definition.feedback.clickNextX = 60;
    definition.feedback.completeDoAll = u"Click 'Close' to progress to next exercise.";
    definition.clearRunState = clearRunState;
    definition.createExtras = loadImages;
    definition.prepareQuestion = prepareQuestion;
    definition.renderAnswerArea = renderAnswerArea;
    definition.destroyExtras = releaseImages;
    return definition;
}

// Only the pointer noteClass is stored, so the string must outlive the exercise; the callers pass
// literals. frame.exercise is not set here and must be before a hook runs.
ChoiceExercise makeChoiceExercise(ChoiceKind kind, const char* noteClass) {
    ChoiceExercise exercise;
    exercise.kind = kind;
    exercise.noteClass = noteClass;
    return exercise;
}

