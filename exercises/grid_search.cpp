#include "exercises/grid_search.h"

#include <algorithm>
#include <string>

#include "data/settings.h"
#include "exercises/exercise_frame.h"
#include "exercises/grid_search_drawing.h"
#include "exercises/text_parts.h"
#include "platform/text.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/drawing/text_to_fit.h"
#include "widgets/look.h"

namespace KanjiGrid {

namespace {

constexpr int kCellSize = 21;
constexpr Rect kDetailsRect{10, 132, 10 + 222, 132 + 40};
constexpr int kOneLinePromptWidth = 207;  // narrower prompts stay on one line at 16 pixels

struct GridExercise {
    ExerciseFrame frame;
    GridQuestion grid;
    int hoverColumn = -1;  // -1: no cell under the stylus
    int hoverRow = -1;
    int pressed = 0;  // between stylus down and stylus up on the grid
    // The cell the arrow keys have reached (-1: none yet); kept from one
    // question to the next while the window is open.
    int keyColumn = -1;
    int keyRow = -1;
    Window details = Window::None;
    Surface* detailsSurface = nullptr;
    text::Font* gridFont = nullptr;  // MingLiU 16, kept while the window is open
};

GridExercise gExercise;

GridExercise* exerciseOfWindow(Window window) {
    ExerciseFrame* frame = widgetOf<ExerciseFrame>(window);
    return frame ? static_cast<GridExercise*>(frame->exercise) : nullptr;
}

// --- Rendering ----------------------------------------------------------------------

void drawSunkenFrame(Surface* s, int x0, int y0) {
    SavedSelections saved(s);
    selectPen(s, solidPen(1, look::kGridSunkenDark));
    moveTo(s, x0 + 3, y0 + 21);
    lineTo(s, x0 + 3, y0 + 4);
    lineTo(s, x0 + 24, y0 + 4);
    selectPen(s, solidPen(1, look::kGridSunkenLight));
    lineTo(s, x0 + 24, y0 + 25);
    lineTo(s, x0 + 3, y0 + 25);
}

// The cell the arrow keys are on: a frame around it, inside the cell.
void drawKeyCursor(Surface* s, int x0, int y0) {
    SavedSelections saved(s);
    selectPen(s, solidPen(1, look::kGridKeyCursor));
    selectBrush(s, stockBrush(StockBrush::Null));
    drawRectangle(s, x0 + 1, y0 + 2, x0 + kCellSize + 1, y0 + kCellSize + 2);
}

void renderGrid(GridExercise& ex) {
    Surface* s = ex.frame.answerSurface;
    fillRect(s, Rect{0, 0, surfaceWidth(s), surfaceHeight(s)}, look::kAnswerGround);
    SavedSelections saved(s);
    selectFont(s, ex.gridFont);
    setBackgroundMode(s, BackgroundMode::Transparent);
    bool settled = questionSettled(ex.frame.feedbackState);
    for (int column = 0; column < kGridColumns; ++column) {
        for (int row = 0; row < kGridRows; ++row) {
            int x0 = kCellSize * column;
            int y0 = kCellSize * row;
            bool hovered = column == ex.hoverColumn && row == ex.hoverRow;
            bool asked = column == ex.grid.correctColumn && row == ex.grid.correctRow;
            Color color = look::kGridCell;
            int d = 0;
            if (settled) {
                color = asked ? look::kGridAsked : look::kGridSettled;
            } else if (hovered && ex.pressed) {
                color = look::kGridPressed;
                d = 1;
                drawSunkenFrame(s, x0, y0);
            } else if (hovered) {
                color = look::kGridHover;
            }
            const bool keyCell = !settled && column == ex.keyColumn && row == ex.keyRow;
            if (keyCell) {
                drawKeyCursor(s, x0, y0);
                if (!(hovered && ex.pressed)) color = look::kGridHover;
            }
            char16_t hanzi = ex.grid.hanzi[gridCell(column, row)];
            if (hanzi == 0) continue;
            setTextColor(s, color);
            textOut(s, x0 + 3 + d, y0 + 4 + d, std::u16string_view(&hanzi, 1));
        }
    }
    invalidateWindow(ex.frame.answerArea);
}

void drawDetailsText(Surface* s, int height, Color color, int x, int y, std::u16string_view text) {
    SelectedFont font(s, createControlFont("Tahoma", height, 400));
    setTextColor(s, color);
    textOut(s, x, y, text);
}

// The prompt: the asked character's whole meaning or pinyin, on one line
// when it fits, else word-wrapped in a smaller font, smaller still when two
// lines at 11 pixels do not hold it.
void renderDetails(GridExercise& ex) {
    Surface* s = ex.detailsSurface;
    drawPanel(s, rectWidth(kDetailsRect), rectHeight(kDetailsRect), 1);
    setBackgroundMode(s, BackgroundMode::Transparent);
    bool pinyin = ex.grid.promptMode == PromptPinyin;
    std::u16string prompt = pinyin ? pinyinOf(ex.frame.current) : meaningOf(ex.frame.current);
    text::Font* large = createControlFont("Tahoma", 16, 400);
    const bool oneLine = text::textExtent(large, prompt).cx < kOneLinePromptWidth;
    text::deleteFont(large);
    if (oneLine) {
        drawDetailsText(s, 16, look::kGridPrompt, 8, 16, prompt);
    } else {
        setTextColor(s, look::kGridPrompt);
        drawWrappedToFit(s, prompt, Rect{4, 13, 214, 36}, "Tahoma", 11, 400);
    }
    drawDetailsText(s, 11, look::kGridPromptLabel, 7, 3, pinyin ? u"Pinyin Pronunciation:" : u"Meaning:");
    invalidateWindow(ex.details);
}

// --- The stylus on the grid ------------------------------------------------------------

// The cell under a point of the grid window; the margins right of the last
// column and below the last row hold none.
void cellAt(Point p, int& column, int& row) {
    column = row = -1;
    if (p.x < 0 || p.y < 0) return;
    if (p.x / kCellSize >= kGridColumns || p.y / kCellSize >= kGridRows) return;
    column = p.x / kCellSize;
    row = p.y / kCellSize;
}

bool hover(GridExercise& ex, Point p) {
    int column, row;
    cellAt(p, column, row);
    if (column == ex.hoverColumn && row == ex.hoverRow) return false;
    ex.hoverColumn = column;
    ex.hoverRow = row;
    return true;
}

void stylusDown(GridExercise& ex, Point p) {
    if (questionSettled(ex.frame.feedbackState)) return;
    if (!ex.pressed) hover(ex, p);
    ex.pressed = 1;
    renderGrid(ex);
}

// Once the question is settled the grid's colours depend only on the asked
// cell, and it was drawn that way when it settled.
void stylusMove(GridExercise& ex, Point p) {
    if (questionSettled(ex.frame.feedbackState)) {
        ex.hoverColumn = ex.hoverRow = -1;
        ex.pressed = 0;
        return;
    }
    if (hover(ex, p)) renderGrid(ex);
}

// The pick is the cell last hovered, not the cell under the lift. Judging
// redraws the grid.
void stylusUp(GridExercise& ex) {
    if (questionSettled(ex.frame.feedbackState)) return;
    ex.pressed = 0;
    bool right = ex.hoverColumn == ex.grid.correctColumn && ex.hoverRow == ex.grid.correctRow;
    judge(ex.frame, right ? 1 : 0);
}

// The arrow keys move the cursor over the cells (it appears on the first
// cell with the first arrow); Enter picks the cell under it, as a tap does.
bool keyDown(ExerciseFrame& frame, Window, int key, int modifiers) {
    GridExercise& ex = gExercise;
    if (&frame != &ex.frame || (modifiers & (ModControl | ModAlt))) return false;
    int dx = 0, dy = 0;
    switch (key) {
        case KeyLeft: dx = -1; break;
        case KeyRight: dx = 1; break;
        case KeyUp: dy = -1; break;
        case KeyDown: dy = 1; break;
        case KeyEnter: {
            if (questionSettled(ex.frame.feedbackState) || ex.keyColumn < 0 || ex.pressed) return false;
            const bool right = ex.keyColumn == ex.grid.correctColumn && ex.keyRow == ex.grid.correctRow;
            judge(ex.frame, right ? 1 : 0);
            return true;
        }
        default: return false;
    }
    if (questionSettled(ex.frame.feedbackState)) return true;
    if (ex.keyColumn < 0) {
        ex.keyColumn = ex.keyRow = 0;
    } else {
        ex.keyColumn = std::clamp(ex.keyColumn + dx, 0, kGridColumns - 1);
        ex.keyRow = std::clamp(ex.keyRow + dy, 0, kGridRows - 1);
    }
    renderGrid(ex);
    return true;
}

std::intptr_t detailsProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    GridExercise* ex = exerciseOfWindow(window);
    if (msg == Msg::Paint) {
        paintFromSurface(window, ex ? ex->detailsSurface : nullptr);
        return 0;
    }
    return defaultWindowProc(window, msg, a, b);
}

// --- Hooks of the frame -------------------------------------------------------------

void clearRunState(ExerciseFrame&) {
    GridExercise& ex = gExercise;
    ex.grid = GridQuestion{};
    ex.pressed = 0;
    ex.hoverColumn = ex.hoverRow = -1;
    ex.keyColumn = ex.keyRow = -1;
}

void createDetails(ExerciseFrame& frame) {
    GridExercise& ex = gExercise;
    registerWindowClass(WindowClass{"KanjiGrid_Details", detailsProc, Cursor::Arrow, ClassRedrawOnResize});
    ex.details = makeSurfaceWindow("KanjiGrid_Details", frame.window, kDetailsRect, frame, ex.detailsSurface);
    text::FontDescription description;
    description.face = "MingLiU";
    description.height = 16;
    description.charset = text::Gb2312Charset;
    ex.gridFont = text::createFont(description);
}

void destroyDetails(ExerciseFrame&) {
    GridExercise& ex = gExercise;
    // The exercise window takes the pane's window with it.
    ex.details = Window::None;
    deleteSurface(ex.detailsSurface);
    ex.detailsSurface = nullptr;
    text::deleteFont(ex.gridFont);
    ex.gridFont = nullptr;
}

void prepareQuestion(ExerciseFrame& frame) {
    GridExercise& ex = gExercise;
    ex.hoverColumn = ex.hoverRow = -1;
    ex.grid = drawUpGrid(frame.questionSet, frame.questionIndex, frame.current);
    renderGrid(ex);
    renderDetails(ex);
}

void renderAnswerArea(ExerciseFrame&) { renderGrid(gExercise); }

const ExerciseDefinition kDefinition = [] {
    ExerciseDefinition definition;
    definition.type = ExerciseGridSearch;
    definition.windowClass = "KanjiGridWindow";
    definition.answerAreaClass = "KanjiGrid_GridWindow";
    definition.feedbackClass = "KanjiGrid_Feedback";
    definition.answerAreaCursor = Cursor::Hand;
    definition.stylusDown = [](ExerciseFrame&, Point p) { stylusDown(gExercise, p); };
    definition.stylusMove = [](ExerciseFrame&, Point p) { stylusMove(gExercise, p); };
    definition.stylusUp = [](ExerciseFrame&, Point) { stylusUp(gExercise); };
    definition.keyDown = keyDown;
    definition.layout.heading = nullptr;
    definition.layout.panel = rectFromSize(7, 6, 226, 99);
    definition.layout.answerArea = rectFromSize(5, 5, 216, 89);
    definition.layout.feedback = rectFromSize(10, 108, 226, 16);
    definition.layout.counter = rectFromSize(10, 184, 222, 45);
    definition.layout.answerButton = Point{10, 239};
    definition.layout.nextButton = Point{98, 239};
    definition.layout.closeButton = Point{172, 239};
    definition.swapsPerQuestion = 3;
    definition.askable = [](std::int32_t, const ScoreRecord& record) { return record.slot[ExerciseGridSearch] == 0; };
    definition.nothingLeftMessage =
        u"All Hanzi in the Learning List have been successfully answered in this Hanzi grid search exercise.";
    // Kept from opening to closing; the grid search does not use it.
    definition.extraSettingSlots[0] = settings::kGridSearchOption;
    definition.answerDescription = u"Click to show the answer";
    definition.feedback.characterHeight = 11;
    definition.feedback.prompt = u"Select the matching Hanzi...";
    definition.feedback.wrong = u"Incorrect.. try again.";
    definition.feedback.wrongSecond = u"All scores reset.";
    definition.feedback.autoprogressX = 62;
    definition.feedback.clickNextX = 62;
    definition.feedback.completeDoAll = u"Exercise Complete.";
    definition.feedback.shownColor = look::kGridShownNote;
    // Next stays as it is: enabled until the last question.
    definition.disableNextOnAutoprogress = false;
    definition.enableNextOnPresent = false;
    definition.lastOfSequence = true;
    definition.questionSetFirst = true;
    definition.clearRunState = clearRunState;
    definition.createExtras = createDetails;
    definition.prepareQuestion = prepareQuestion;
    definition.renderAnswerArea = renderAnswerArea;
    definition.destroyExtras = destroyDetails;
    return definition;
}();

}  // namespace

void open(int doAll) { openExerciseOf(gExercise, kDefinition, doAll); }

void setAutoprogress(int on) { setExerciseAutoprogress(gExercise.frame, on); }

}  // namespace KanjiGrid
