/*
 * Implements a one-line editable text window. The window procedure looks up the field attached to
 * its window and passes keys, characters and stylus events to handlers that change the text, caret
 * or anchor, then bring the caret into view and request a repaint. Typing and deleting both go
 * through one replace-the-selection step, which may refuse a change. The parent is told of focus
 * and text changes last, because its handler may destroy the field. The public functions take a
 * window, find the same field, and do nothing or return an empty result when there is none.
 */
#include "widgets/controls/text_field.h"

#include <algorithm>
#include <cstdlib>

#include "widgets/look.h"
#include "widgets/widget_handle.h"

namespace {

constexpr char kTextFieldClass[] = "PenvTextField";

// State of one field, allocated in createTextField and deleted when its window gets Destroy. The
// font is borrowed: deleting the field does not free it.
struct TextField {
    Window window = Window::None;
    unsigned styles = 0;
    int width = 0;
    int height = 0;
    const text::Font* font = nullptr;  // null: the stock font
    int leftMargin = 0;
    int rightMargin = 0;
    std::u16string text;
    // Caret and anchor are boundaries between UTF-16 units, from 0 to the text's length. Either
    // may be the larger; equal values mean no selection.
    int caret = 0;
    int anchor = 0;   // the other end of the selection
    int scroll = 0;   // first pixel column of the text shown
    bool focused = false;
    bool selecting = false;  // the stylus is down and drags a selection
};

TextField* fieldOf(Window window) { return widgetOf<TextField>(window); }

const text::Font* fontOf(const TextField& f) { return f.font ? f.font : stockFont(); }

// Advances are whole pixels without kerning, so the width of a prefix is the
// position of the character after it.
int positionX(const TextField& f, int index) {
    return text::textExtent(fontOf(f), std::u16string_view(f.text).substr(0, std::size_t(index))).cx;
}

int lineHeight(const TextField& f) { return text::fontMetrics(fontOf(f)).height; }

// At least 1, so margins wider than the field cannot give a zero or negative width to the
// scrolling arithmetic.
int visibleWidth(const TextField& f) { return std::max(1, f.width - f.leftMargin - f.rightMargin); }

int selectionStart(const TextField& f) { return std::min(f.caret, f.anchor); }
int selectionEnd(const TextField& f) { return std::max(f.caret, f.anchor); }
bool hasSelection(const TextField& f) { return f.caret != f.anchor; }

// The text never leaves empty room on the right while it is scrolled, and
// the caret (one pixel wide) always stays in view. A caret leaving on the
// left brings a quarter of the field's width back into view with it.
void keepCaretInView(TextField& f) {
    if (!(f.styles & TextFieldAutoScroll)) {
        f.scroll = 0;
        return;
    }
    int visible = visibleWidth(f);
    int caretX = positionX(f, f.caret);
    // With 100 visible columns and a scroll of 200, a caret at 150 gives 150 - 25 = 125, so some
    // text before the caret shows too.
    if (caretX < f.scroll) f.scroll = std::max(0, caretX - visible / 4);
    // The added 1 is the caret's own column: with 100 visible columns a caret at 130 scrolls to
    // 131 - 100 = 31.
    if (caretX + 1 > f.scroll + visible) f.scroll = caretX + 1 - visible;
    // Deleting text lowers this limit, and the clamp then pulls the remaining text back to the
    // right. Text that fits gives 0.
    int maxScroll = std::max(0, positionX(f, int(f.text.size())) + 1 - visible);
    f.scroll = std::clamp(f.scroll, 0, maxScroll);
}

void repaint(TextField& f) { invalidateWindow(f.window); }

void notifyParent(TextField& f, int code) {
    Window parent = parentWindow(f.window);
    sendMessage(parent, Msg::Command, makeCommand(int(windowId(f.window)), code), windowValue(f.window));
}

// Replaces the selection with `insert`. Refuses what would overflow the
// length limit or, without sideways scrolling, the field's width.
bool replaceSelection(TextField& f, std::u16string_view insert) {
    int start = selectionStart(f), end = selectionEnd(f);
    if (insert.empty() && start == end) return false;
    std::u16string changed = f.text.substr(0, std::size_t(start));
    changed += insert;
    changed += f.text.substr(std::size_t(end));
    if (int(changed.size()) > kTextFieldMaxLength) return false;
    // One column is reserved for the caret: in 50 visible columns a text 49 wide is accepted and
    // one 50 wide is refused.
    if (!(f.styles & TextFieldAutoScroll) && text::textExtent(fontOf(f), changed).cx + 1 > visibleWidth(f))
        return false;
    f.text = std::move(changed);
    // The caret lands behind the insertion with nothing selected: replacing units 2 to 5 with one
    // character puts it at 3.
    f.caret = f.anchor = start + int(insert.size());
    keepCaretInView(f);
    repaint(f);
    return true;
}

// Changes the text and then tells the parent, which may destroy the field.
void edit(TextField& f, std::u16string_view insert) {
    if (replaceSelection(f, insert)) notifyParent(f, TextFieldChanged);
}

// Callers may pass a position one step outside the text, as Left at the start does with -1; the
// clamp handles it. Extending leaves the anchor in place, so the selection grows or shrinks from
// there.
void moveCaret(TextField& f, int to, bool extend) {
    to = std::clamp(to, 0, int(f.text.size()));
    f.caret = to;
    if (!extend) f.anchor = to;
    keepCaretInView(f);
    repaint(f);
}

void onKeyDown(TextField& f, int key, int modifiers) {
    bool shift = (modifiers & ModShift) != 0;
    int n = int(f.text.size());
    switch (key) {
        case KeyLeft:
            // Without Shift a selection collapses to its left end first.
            if (!shift && hasSelection(f)) moveCaret(f, selectionStart(f), false);
            else moveCaret(f, f.caret - 1, shift);
            return;
        case KeyRight:
            if (!shift && hasSelection(f)) moveCaret(f, selectionEnd(f), false);
            else moveCaret(f, f.caret + 1, shift);
            return;
        case KeyHome:
            moveCaret(f, 0, shift);
            return;
        case KeyEnd:
            moveCaret(f, n, shift);
            return;
        case 'A':
            if (modifiers & ModControl) {
                // Moving with extend set keeps this anchor, which selects everything and leaves
                // the caret at the end.
                f.anchor = 0;
                moveCaret(f, n, true);
            }
            return;
        case KeyDelete:
            if (!hasSelection(f)) {
                // At the end there is nothing to delete, and going on would put the anchor beyond
                // the text.
                if (f.caret >= n) return;
                // Selects the one unit after the caret, so that deleting it is the same operation
                // as deleting a selection.
                f.anchor = f.caret + 1;
            }
            edit(f, u"");
            return;
        default:
            return;
    }
}

void onChar(TextField& f, char16_t unit) {
    if (unit == KeyBackspace) {
        if (!hasSelection(f)) {
            if (f.caret == 0) return;
            // Backspace works as Delete does, but selects the unit before the caret.
            f.anchor = f.caret - 1;
        }
        edit(f, u"");
        return;
    }
    // Enter, Tab, Escape and the Ctrl+letter codes are no text.
    if (unit < 0x20 || unit == 0x7F) return;
    edit(f, std::u16string_view(&unit, 1));
}

// The character boundary nearest to a pixel column of the field.
int indexAt(const TextField& f, int x) {
    // Undoes the offset used in painting: with a margin of 4 and a scroll of 31, field column 13
    // is text column 13 - 4 + 31 = 40.
    int target = x - f.leftMargin + f.scroll;
    int best = 0, bestDistance = std::abs(target);
    for (int i = 1; i <= int(f.text.size()); ++i) {
        int distance = std::abs(positionX(f, i) - target);
        // A tie keeps the earlier boundary: with boundaries at 0, 6 and 12, column 9 gives index
        // 1. Columns left of the text give 0, those beyond its end the last index.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void onStylusDown(TextField& f, int x) {
    Window window = f.window;
    // Taking the focus tells the parent, which may change the text or caret.
    if (focusWindow() != window) setFocus(window);
    // The field is looked up again by its window, because the parent may have destroyed it while
    // being told of the focus; the old reference is not used past this point.
    TextField* still = fieldOf(window);
    if (!still) return;
    moveCaret(*still, indexAt(*still, x), false);
    still->selecting = true;
    // Capture keeps stylus moves coming while the drag leaves the field, so the selection can
    // follow it there.
    setCapture(window);
}

void onStylusMove(TextField& f, int x) {
    if (f.selecting) moveCaret(f, indexAt(f, x), true);
}

void onStylusUp(TextField& f) {
    if (!f.selecting) return;
    // Cleared before the capture is released, so a CaptureChanged that follows finds the drag
    // already over.
    f.selecting = false;
    releaseCapture();
}

void drawPiece(Surface* s, const TextField& f, int from, int to, int originX, Color colour) {
    if (from >= to) return;
    setTextColor(s, colour);
    textOut(s, originX + positionX(f, from), 0, std::u16string_view(f.text).substr(std::size_t(from), std::size_t(to - from)));
}

void paint(TextField& f) {
    // Starts with the default colours, which remain if the parent fills in nothing.
    TextFieldColours colours;
    sendMessage(parentWindow(f.window), textFieldColoursMessage(), windowValue(f.window),
                pointerParameter(&colours));
    PaintInfo paintInfo = beginPaint(f.window);
    Surface* s = paintInfo.surface;
    fillRect(s, Rect{0, 0, f.width, f.height}, colours.background);
    // Scrolled text starts left of the margin, so clipping keeps it out of both margins. The
    // background was filled first to cover them too.
    setClipRect(s, Rect{f.leftMargin, 0, f.width - f.rightMargin, f.height});
    selectFont(s, fontOf(f));
    setBackgroundMode(s, BackgroundMode::Transparent);
    // Field column of text column 0; negative once the scroll exceeds the left margin.
    int originX = f.leftMargin - f.scroll;
    int start = selectionStart(f), end = selectionEnd(f);
    int line = lineHeight(f);
    if (start < end)
        fillRect(s, Rect{originX + positionX(f, start), 0, originX + positionX(f, end), line}, look::kSelection);
    // Text before, inside and after the selection is drawn separately for its colour. Without a
    // selection the middle piece is empty and is skipped.
    drawPiece(s, f, 0, start, originX, colours.text);
    drawPiece(s, f, start, end, originX, look::kSelectionText);
    drawPiece(s, f, end, int(f.text.size()), originX, colours.text);
    if (f.focused) {
        // A line, not a fill: the caret must not hide the text under it from
        // the screen's record of shown texts.
        int x = originX + positionX(f, f.caret);
        selectPen(s, solidPen(1, look::kBlack));
        moveTo(s, x, 0);
        lineTo(s, x, std::min(line, f.height));
    }
    endPaint(f.window);
}

std::intptr_t textFieldProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    TextField* f = fieldOf(window);
    // Messages that arrive before the field is attached or after it is detached get the default
    // handling.
    if (!f) return defaultWindowProc(window, msg, a, b);
    switch (msg) {
        case Msg::Paint:
            paint(*f);
            return 0;
        case Msg::SetFocus:
            f->focused = true;
            repaint(*f);
            // Comes last, after the state is updated, since the parent may destroy the field here.
            notifyParent(*f, TextFieldGotFocus);
            return 0;
        case Msg::KillFocus:
            f->focused = false;
            repaint(*f);
            return 0;
        case Msg::KeyDown:
            onKeyDown(*f, int(a), int(b));
            return 0;
        case Msg::Char:
            onChar(*f, char16_t(a));
            return 0;
        case Msg::StylusDown:
            onStylusDown(*f, stylusX(b));
            return 0;
        case Msg::StylusMove:
            onStylusMove(*f, stylusX(b));
            return 0;
        case Msg::StylusUp:
            onStylusUp(*f);
            return 0;
        // Ends the drag when the capture goes elsewhere without a stylus release.
        case Msg::CaptureChanged:
            f->selecting = false;
            return 0;
        case Msg::Size:
            f->width = stylusX(b);
            f->height = stylusY(b);
            keepCaretInView(*f);
            return 0;
        case Msg::Destroy:
            // Detached before deletion, so that later messages to this window cannot reach freed
            // memory.
            detachWidget<TextField>(window);
            delete f;
            return 0;
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

// Comparing the class first keeps another kind of window's object from being taken for a
// TextField.
TextField* existingField(Window field) {
    if (windowClassName(field) != kTextFieldClass) return nullptr;
    return fieldOf(field);
}

}  // namespace

Msg textFieldColoursMessage() { return userMessage(0x133); }

bool isTextField(Window window) { return isWindow(window) && windowClassName(window) == kTextFieldClass; }

void registerTextFieldClass() {
    registerWindowClass(WindowClass{kTextFieldClass, textFieldProc, Cursor::IBeam, 0, false, 0});
}

// Registers the class on first use and returns Window::None if the window cannot be created. The
// size is stored directly because the field is attached only after the window exists.
Window createTextField(Window parent, int x, int y, int width, int height, unsigned styles, std::intptr_t id) {
    if (!isWindowClassRegistered(kTextFieldClass)) registerTextFieldClass();
    Window window = createWindow(kTextFieldClass, u"", StyleChild, x, y, width, height, parent, id);
    if (window == Window::None) return window;
    TextField* f = new TextField;
    f->window = window;
    f->styles = styles;
    f->width = width;
    f->height = height;
    attachWidget(window, *f);
    showWindow(window, true);
    return window;
}

void setTextFieldFont(Window field, const text::Font* font) {
    if (TextField* f = existingField(field)) {
        f->font = font;
        keepCaretInView(*f);
        repaint(*f);
    }
}

void setTextFieldMargins(Window field, int left, int right) {
    if (TextField* f = existingField(field)) {
        f->leftMargin = left;
        f->rightMargin = right;
        keepCaretInView(*f);
        repaint(*f);
    }
}

std::u16string textFieldText(Window field) {
    TextField* f = existingField(field);
    return f ? f->text : std::u16string();
}

int textFieldLength(Window field) {
    TextField* f = existingField(field);
    return f ? int(f->text.size()) : 0;
}

void setTextFieldText(Window field, std::u16string_view text) {
    TextField* f = existingField(field);
    if (!f) return;
    // Text beyond the limit is cut off here, whereas typing past the limit is refused.
    f->text = std::u16string(text.substr(0, kTextFieldMaxLength));
    f->caret = f->anchor = int(f->text.size());
    keepCaretInView(*f);
    repaint(*f);
    notifyParent(*f, TextFieldChanged);
}

// Positions past the end are cut to it: in a text of 5 units, 0 and -1 select all of it, as do 0
// and 9. The parent is not told.
void selectTextField(Window field, int anchor, int caret) {
    TextField* f = existingField(field);
    if (!f) return;
    int n = int(f->text.size());
    f->anchor = anchor < 0 ? n : std::min(anchor, n);
    f->caret = caret < 0 ? n : std::min(caret, n);
    keepCaretInView(*f);
    repaint(*f);
}

void dropTextFieldSelection(Window field) {
    if (TextField* f = existingField(field)) {
        f->anchor = f->caret;
        repaint(*f);
    }
}

int textFieldCaret(Window field) {
    TextField* f = existingField(field);
    return f ? f->caret : 0;
}

int textFieldAnchor(Window field) {
    TextField* f = existingField(field);
    return f ? f->anchor : 0;
}

int textFieldScroll(Window field) {
    TextField* f = existingField(field);
    return f ? f->scroll : 0;
}
