/*
 * Implements a list that stores no texts: it keeps one state word per row and the column widths,
 * and asks the parent for each cell's text and style while painting. listProc ties a ListControl
 * to its window on Create and frees it on Destroy. Stylus, key and timer messages change row
 * states or the top row and then invalidate the window, so drawing happens in paint alone. The
 * public functions find the record through the window and do nothing, or return a neutral value,
 * when there is none. Changes that can shrink the scroll range must bring the top row back into
 * it.
 */
#include "widgets/list_control.h"

#include <algorithm>
#include <vector>

#include "platform/surface.h"
#include "widgets/list_scroll_bar.h"

namespace {

// Selected rows: navy with white text while the list has the focus, pale
// grey with the row's own colours otherwise, so the choice stays visible.
constexpr Color kBackground = 0xFFFFFF;
constexpr Color kHighlight = 0x000080;
constexpr Color kHighlightText = 0xFFFFFF;
constexpr Color kInactiveHighlight = 0xE4E4E4;
constexpr int kTextInset = 4;

// The first repeat of a held arrow or track comes later than the next ones.
constexpr std::uintptr_t kRepeatTimer = 1;
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;

enum class Press { None, Rows, ScrollBar };

// Allocated by createListControl, reached through the window's user value and deleted in the
// Destroy case. The font is only pointed to and never deleted here, so it must outlive its use by
// the list.
struct ListControl {
    Window window = Window::None;
    std::intptr_t id = 0;
    unsigned style = 0;
    std::vector<unsigned> states;  // one per row
    std::vector<int> columns;      // widths
    const text::Font* font = nullptr;
    int rowHeight = 0;
    bool fixedRowHeight = false;
    int top = 0;      // first row shown
    int anchor = -1;  // where a Shift range starts
    bool redraw = true;
    int modifiers = 0;  // Ctrl and Shift as the last key message left them
    // What the stylus holds.
    Press press = Press::None;
    // The row under the stylus when it went down, or -1; the lift reports this row and not the one
    // it ends on.
    int pressRow = -1;
    bool pressDouble = false;
    ScrollBarPart scrollPart = ScrollBarPart::None;
    // Distance from the thumb's top to the stylus at the press; it keeps the thumb from jumping
    // under the stylus when a drag starts.
    int grabOffset = 0;
    Point stylus;
};

ListControl* listOf(Window window) { return reinterpret_cast<ListControl*>(windowUserValue(window)); }

int rowCount(const ListControl& l) { return int(l.states.size()); }

int clientHeight(const ListControl& l) { return rectHeight(clientRect(l.window)); }

// Counts whole rows only: a client height of 100 with 18-pixel rows gives 5, although paint also
// draws the part of a sixth. The minimum of 1 keeps paging and scrolling moving in a very low
// window.
int rowsPerPage(const ListControl& l) { return std::max(1, clientHeight(l) / std::max(1, l.rowHeight)); }

// Depends on the height alone. rowAreaWidth asks this function, so a test of the width here would
// make the two call each other.
bool hasScrollBar(const ListControl& l) { return rowCount(l) > rowsPerPage(l); }

// With 12 rows and 5 to a page the last top row is 7, which shows rows 7 to 11.
int maximumTop(const ListControl& l) { return std::max(0, rowCount(l) - rowsPerPage(l)); }

// The rows take the client area left of the scroll bar.
int rowAreaWidth(const ListControl& l) {
    int width = rectWidth(clientRect(l.window));
    return hasScrollBar(l) ? std::max(0, width - verticalScrollBarWidth()) : width;
}

int columnsWidth(const ListControl& l) {
    int sum = 0;
    for (int w : l.columns) sum += w;
    return sum;
}

// Worked out anew from the current size, row count and top at each call, so there is no stored
// layout to keep up to date.
ScrollBarLayout scrollBar(const ListControl& l) {
    Rect client = clientRect(l.window);
    Rect bar{client.right - verticalScrollBarWidth(), 0, client.right, client.bottom};
    return scrollBarLayout(bar, rowCount(l), rowsPerPage(l), l.top);
}

void changed(ListControl& l) { invalidateWindow(l.window); }

void setTop(ListControl& l, int top) {
    top = std::clamp(top, 0, maximumTop(l));
    // A held arrow at the end of the range thus causes no repaint.
    if (top == l.top) return;
    l.top = top;
    changed(l);
}

// Does not invalidate, unlike setTop; its callers call changed themselves afterwards.
void clampTop(ListControl& l) {
    l.top = std::clamp(l.top, 0, maximumTop(l));
}

void adoptFontHeight(ListControl& l) {
    // Once setListRowHeight has been used, a later font no longer changes the height.
    if (l.fixedRowHeight) return;
    const text::Font* font = l.font ? l.font : stockFont();
    l.rowHeight = text::fontMetrics(font).height + 2;
}

// The parent answers by writing into `n`, which lives on the caller's stack; a handler must not
// keep the pointer after it returns.
std::intptr_t notify(ListControl& l, ListNotification& n) {
    n.list = l.window;
    return sendMessage(parentWindow(l.window), Msg::Notify, l.id, reinterpret_cast<std::intptr_t>(&n));
}

int focusedRow(const ListControl& l) {
    for (int row = 0; row < rowCount(l); ++row)
        if (l.states[row] & ListItemFocused) return row;
    return -1;
}

// Only the bits in `mask` change, so moving the focus with the focus bit alone leaves the row's
// selection as it was. Giving a row the focus takes it from the others first; giving it the
// selection does so only in a single-selection list.
void setState(ListControl& l, int row, unsigned state, unsigned mask) {
    if (row < 0 || row >= rowCount(l)) return;
    if ((mask & ListItemFocused) && (state & ListItemFocused))
        for (unsigned& s : l.states) s &= ~unsigned(ListItemFocused);
    if ((mask & ListItemSelected) && (state & ListItemSelected) && !(l.style & ListStyleMultipleSelection))
        for (unsigned& s : l.states) s &= ~unsigned(ListItemSelected);
    l.states[row] = (l.states[row] & ~mask) | (state & mask);
}

void deselectAll(ListControl& l) {
    for (unsigned& s : l.states) s &= ~unsigned(ListItemSelected);
}

// Both ends must be existing rows, in either order; nothing is checked here, so callers have to
// see to it.
void selectRange(ListControl& l, int from, int to) {
    deselectAll(l);
    for (int row = std::min(from, to); row <= std::max(from, to); ++row) l.states[row] |= ListItemSelected;
}

void ensureVisible(ListControl& l, int row) {
    if (row < 0 || row >= rowCount(l)) return;
    // Scrolls as little as possible: with 5 rows to a page and top 0, asking for row 7 sets the
    // top to 3, and rows 3 to 7 are shown.
    if (row < l.top) setTop(l, row);
    else if (row >= l.top + rowsPerPage(l)) setTop(l, row - rowsPerPage(l) + 1);
}

// --- Drawing ------------------------------------------------------------------

// The dotted frame of the focused row: white dots on a selected row, black
// ones on a plain row.
void drawFocusFrame(Surface* surface, const Rect& r, bool selected) {
    Color colour = selected ? kHighlightText : 0x000000;
    auto dot = [surface, colour](int x, int y) {
        // The parity of x + y sets every second pixel and keeps the pattern running around the
        // corners.
        if ((x + y) % 2 == 0) setPixel(surface, x, y, colour);
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        dot(x, r.bottom - 1);
    }
    // The top and bottom rows are already drawn, so the sides leave them out.
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        dot(r.right - 1, y);
    }
}

void drawRow(ListControl& l, Surface* surface, int row, int y, bool listFocused) {
    int right = rowAreaWidth(l);
    fillRect(surface, Rect{0, y, right, y + l.rowHeight}, kBackground);
    bool selected = l.states[row] & ListItemSelected;
    // The highlight ends with the last column, while the white background above runs on to the
    // scroll bar.
    Rect full{0, y, std::min(columnsWidth(l), right), y + l.rowHeight};
    if (selected) fillRect(surface, full, listFocused ? kHighlight : kInactiveHighlight);
    setBackgroundMode(surface, BackgroundMode::Transparent);
    int x = 0;
    // Columns that begin beyond the visible width are not drawn, and the parent is not asked about
    // them.
    for (int column = 0; column < int(l.columns.size()) && x < right; ++column) {
        int width = l.columns[column];
        ListNotification text;
        text.code = ListNotify::GetText;
        text.row = row;
        text.column = column;
        notify(l, text);
        ListNotification style;
        style.code = ListNotify::CellStyle;
        style.row = row;
        style.column = column;
        // Set beforehand, so a parent that leaves the font alone gets the list's own.
        style.font = l.font;
        notify(l, style);
        // The text is read only after the style question, so the parent must keep it valid through
        // that second notification as well.
        if (text.text && text.text[0]) {
            const text::Font* font = style.font ? style.font : l.font;
            selectFont(surface, font);
            setTextColor(surface, selected && listFocused ? kHighlightText : style.textColor);
            int cell = text::fontMetrics(font ? font : stockFont()).height;
            // The inset applies on both sides: a column at x 0 with width 100 shows its text from
            // 4 to 96. The clip keeps a long text out of the next column.
            Rect clip{x + kTextInset, y, std::min(x + width - kTextInset, right), y + l.rowHeight};
            if (!rectIsEmpty(clip)) {
                setClipRect(surface, clip);
                // Centres the text vertically: a 14-pixel font in an 18-pixel row starts 2 pixels
                // down.
                textOut(surface, x + kTextInset, y + (l.rowHeight - cell) / 2, text.text);
                removeClip(surface);
            }
        }
        x += width;
    }
    selectFont(surface, nullptr);
    if (listFocused && (l.states[row] & ListItemFocused) && !rectIsEmpty(full)) drawFocusFrame(surface, full, selected);
}

void paint(ListControl& l) {
    PaintInfo paint = beginPaint(l.window);
    // With redraw off the paint is still begun and ended, but nothing is drawn.
    if (l.redraw) {
        Surface* surface = paint.surface;
        Rect client = clientRect(l.window);
        bool listFocused = focusWindow() == l.window;
        int y = 0;
        for (int row = l.top; row < rowCount(l) && y < client.bottom; ++row, y += l.rowHeight)
            drawRow(l, surface, row, y, listFocused);
        // Each row paints its own background, so only the space below the last one is left; `y`
        // stands there after the loop.
        fillRect(surface, Rect{0, y, rowAreaWidth(l), client.bottom}, kBackground);
        if (hasScrollBar(l))
            drawScrollBar(surface, scrollBar(l), l.press == Press::ScrollBar ? l.scrollPart : ScrollBarPart::None);
    }
    endPaint(l.window);
}

// --- The stylus -----------------------------------------------------------------

// Moves the focus to `row` as a tap or a key does: alone it selects just
// that row; with Shift it selects from the anchor (or, when there is none,
// from `fallbackAnchor`) to it; with Ctrl a tap toggles the row and a key
// moves only the focus.
void selectByInput(ListControl& l, int row, bool tap, int fallbackAnchor) {
    // In a single-selection list Ctrl and Shift count for nothing, and each tap or key selects one
    // row.
    int modifiers = (l.style & ListStyleMultipleSelection) ? l.modifiers : 0;
    // Rows may have gone since the anchor was set. A tap passes -1, so without an anchor a Shift
    // tap falls through to the branches below.
    if ((modifiers & ModShift) && (l.anchor < 0 || l.anchor >= rowCount(l))) l.anchor = fallbackAnchor;
    if ((modifiers & ModShift) && l.anchor >= 0) {
        // The anchor stays where it is, so the range can turn around it: from anchor 3, Shift to
        // row 6 selects 3 to 6, and then Shift to row 1 selects 1 to 3.
        selectRange(l, l.anchor, row);
        setState(l, row, ListItemFocused, ListItemFocused);
    } else if (modifiers & ModControl) {
        if (tap) {
            l.states[row] ^= ListItemSelected;
            l.anchor = row;
        }
        setState(l, row, ListItemFocused, ListItemFocused);
    } else {
        deselectAll(l);
        setState(l, row, ListItemSelected | ListItemFocused, ListItemSelected | ListItemFocused);
        l.anchor = row;
    }
    changed(l);
    ensureVisible(l, row);
}

// A tap below the rows clears the selection unless a modifier is held.
void pressOnRow(ListControl& l, int row) {
    if (row >= 0) {
        selectByInput(l, row, true, -1);
        return;
    }
    if ((l.style & ListStyleMultipleSelection) && (l.modifiers & (ModControl | ModShift))) return;
    // Only the selection goes; the focused row and the anchor stay.
    deselectAll(l);
    changed(l);
}

// One step of a held arrow or track; the track stops once the thumb has
// reached the stylus.
void scrollStep(ListControl& l) {
    ScrollBarLayout layout = scrollBar(l);
    switch (l.scrollPart) {
        // The arrows keep stepping wherever the stylus has moved, while the track cases check its
        // latest position first.
        case ScrollBarPart::UpArrow: setTop(l, l.top - 1); break;
        case ScrollBarPart::DownArrow: setTop(l, l.top + 1); break;
        case ScrollBarPart::PageUp:
            if (scrollBarHit(layout, l.stylus) == ScrollBarPart::PageUp) setTop(l, l.top - rowsPerPage(l));
            break;
        case ScrollBarPart::PageDown:
            if (scrollBarHit(layout, l.stylus) == ScrollBarPart::PageDown) setTop(l, l.top + rowsPerPage(l));
            break;
        default: break;
    }
}

void endPress(ListControl& l) {
    // Must come before the press is reset, because it depends on it; the repaint shows the held
    // part released.
    if (l.press == Press::ScrollBar) changed(l);
    l.press = Press::None;
    l.scrollPart = ScrollBarPart::None;
    killTimer(l.window, kRepeatTimer);
}

void stylusDown(ListControl& l, Point p, bool doubleTap) {
    l.stylus = p;
    if (hasScrollBar(l) && p.x >= rowAreaWidth(l)) {
        ScrollBarLayout layout = scrollBar(l);
        l.scrollPart = scrollBarHit(layout, p);
        if (l.scrollPart == ScrollBarPart::None) return;
        l.press = Press::ScrollBar;
        setCapture(l.window);
        if (l.scrollPart == ScrollBarPart::Thumb) {
            l.grabOffset = p.y - layout.thumb.top;
        } else {
            // The first step comes at once, the second after 400 ms, and the Timer case then
            // repeats every 100 ms.
            scrollStep(l);
            setTimer(l.window, kRepeatTimer, kFirstRepeatMs);
        }
        changed(l);
        return;
    }
    // Setting the focus runs other handlers, which may destroy this list and its record. The
    // handle is copied first so that it can be checked without touching `l`.
    Window window = l.window;
    if (focusWindow() != window) setFocus(window);
    if (!isWindow(window)) return;
    l.press = Press::Rows;
    l.pressDouble = doubleTap;
    l.pressRow = listHitTest(window, p);
    // The selection changes on the press already; the parent hears of the tap only on the lift.
    pressOnRow(l, l.pressRow);
    setCapture(window);
}

void stylusMove(ListControl& l, Point p) {
    // Kept up to date for any press, because scrollStep compares it with the thumb while the track
    // is held.
    l.stylus = p;
    if (l.press != Press::ScrollBar || l.scrollPart != ScrollBarPart::Thumb) return;
    ScrollBarLayout layout = scrollBar(l);
    setTop(l, scrollPositionForThumb(layout, p.y - l.grabOffset, rowCount(l), rowsPerPage(l)));
}

void stylusUp(ListControl& l) {
    // Copied out first, since endPress resets the press. It also runs before the capture is
    // released, so that a CaptureChanged message finds no press left to end.
    Press press = l.press;
    int row = l.pressRow;
    bool doubleTap = l.pressDouble;
    endPress(l);
    if (captureWindow() == l.window) releaseCapture();
    if (press != Press::Rows) return;
    // The parent may destroy the list when it hears of the tap: nothing follows.
    ListNotification n;
    n.code = doubleTap ? ListNotify::DoubleClick : ListNotify::Click;
    // -1 when the press was below the rows or its row has been deleted since.
    n.row = row;
    notify(l, n);
}

// --- Keys ---------------------------------------------------------------------

void trackModifiers(ListControl& l, Msg msg, int key, int modifiers) {
    // The key's own bit is forced on when it goes down and off when it comes up, whatever the
    // message's state says. The result is kept because a later tap reads it in selectByInput.
    l.modifiers = modifiers;
    int bit = key == KeyControl ? ModControl : key == KeyShift ? ModShift : key == KeyAlt ? ModAlt : 0;
    if (msg == Msg::KeyDown) l.modifiers |= bit;
    else l.modifiers &= ~bit;
}

// Arrow, page and Home/End keys move the focused row: alone they select just
// it, with Shift they select from the anchor to it, with Ctrl only the focus
// moves. Ctrl+Space toggles the focused row, Space selects it.
bool keyDown(ListControl& l, int key) {
    int count = rowCount(l);
    if (count == 0) return false;
    int current = focusedRow(l);
    // One row less than a page, so that a row of the old page stays in view: with 5 rows the focus
    // moves by 4.
    int page = std::max(1, rowsPerPage(l) - 1);
    int target;
    switch (key) {
        case KeyUp: target = current - 1; break;
        case KeyDown: target = current + 1; break;
        case KeyPageUp: target = current - page; break;
        case KeyPageDown: target = current + page; break;
        case KeyHome: target = 0; break;
        case KeyEnd: target = count - 1; break;
        case KeySpace:
            // Without a focused row there is nothing to select, but the key still counts as used.
            if (current < 0) return true;
            if ((l.style & ListStyleMultipleSelection) && (l.modifiers & ModControl)) {
                l.states[current] ^= ListItemSelected;
            } else {
                deselectAll(l);
                l.states[current] |= ListItemSelected;
            }
            l.anchor = current;
            changed(l);
            return true;
        default: return false;
    }
    // With no focused row, `current` is -1 and a step from it means little, so the first key goes
    // to row 0; Home and End have fixed targets already.
    if (current < 0 && key != KeyHome && key != KeyEnd) target = 0;
    target = std::clamp(target, 0, count - 1);
    // The old focused row serves as the anchor when there is none: Shift+Down from row 2 then
    // selects rows 2 and 3.
    selectByInput(l, target, false, current < 0 ? target : current);
    return true;
}

std::intptr_t listProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    if (msg == Msg::Create) {
        // createListControl passed the record to createWindow, and it arrives here. Messages that
        // come earlier find no record and take the default path below.
        auto* l = static_cast<ListControl*>(reinterpret_cast<void*>(b));
        l->window = window;
        setWindowUserValue(window, reinterpret_cast<std::intptr_t>(l));
        adoptFontHeight(*l);
        return 0;
    }
    ListControl* l = listOf(window);
    if (!l) return defaultWindowProc(window, msg, a, b);
    switch (msg) {
        case Msg::Destroy:
            // Cleared before the delete, so that later messages and public calls on this window
            // find no record.
            setWindowUserValue(window, 0);
            delete l;
            return 0;
        case Msg::Paint:
            paint(*l);
            return 0;
        case Msg::Size:
            // A taller window shows more rows, which lowers the last allowed top row.
            clampTop(*l);
            changed(*l);
            return 0;
        case Msg::SetFocus:
        case Msg::KillFocus:
            // The key's release will go to another window, so a Ctrl or Shift held now would
            // otherwise still count at the next tap.
            if (msg == Msg::KillFocus) l->modifiers = 0;
            changed(*l);
            return 0;
        case Msg::StylusDown:
        case Msg::StylusDoubleTap:
            stylusDown(*l, unpackPoint(b), msg == Msg::StylusDoubleTap);
            return 0;
        case Msg::StylusMove:
            stylusMove(*l, unpackPoint(b));
            return 0;
        case Msg::StylusUp:
            stylusUp(*l);
            return 0;
        case Msg::CaptureChanged:
            // Another window took the stylus: the press ends without a tap.
            if (windowFromValue(b) != window && l->press != Press::None) endPress(*l);
            return 0;
        case Msg::Timer:
            if (a == std::intptr_t(kRepeatTimer)) {
                // The first tick comes after the long delay; setting the same timer again switches
                // it to the shorter interval.
                setTimer(window, kRepeatTimer, kRepeatMs);
                scrollStep(*l);
            }
            return 0;
        case Msg::KeyDown:
            // Has to run before keyDown, which reads the modifiers.
            trackModifiers(*l, msg, int(a), int(b));
            keyDown(*l, int(a));
            return 0;
        case Msg::KeyUp:
            trackModifiers(*l, msg, int(a), int(b));
            return 0;
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

}  // namespace

// Must run before the first createListControl, which creates its window from this class.
void registerListControlClass() {
    registerWindowClass(WindowClass{kListControlClass, listProc, Cursor::Arrow, ClassDoubleTaps, false, 0xFFFFFF});
}

Window createListControl(Window parent, int x, int y, int width, int height, std::intptr_t id, unsigned style) {
    auto* l = new ListControl;
    l->id = id;
    l->style = style;
    // A list made with ListStyleNoRedraw stays undrawn until setListRedraw turns drawing on.
    l->redraw = !(style & ListStyleNoRedraw);
    Window window = createWindow(kListControlClass, u"", StyleChild | StyleVisible, x, y, width, height, parent, id, l);
    // The Destroy case deletes the record of a created window; when creation fails, it is freed
    // here.
    if (window == Window::None) delete l;
    return window;
}

void setListFont(Window list, const text::Font* font) {
    if (ListControl* l = listOf(list)) {
        l->font = font;
        // The new row height decides how many rows make a page, so it must be known before the top
        // is clamped. A null font falls back to the stock one.
        adoptFontHeight(*l);
        clampTop(*l);
        changed(*l);
    }
}

void setListRowHeight(Window list, int height) {
    if (ListControl* l = listOf(list)) {
        l->rowHeight = std::max(1, height);
        l->fixedRowHeight = true;
        clampTop(*l);
        changed(*l);
    }
}

int listRowHeight(Window list) {
    ListControl* l = listOf(list);
    return l ? l->rowHeight : 0;
}

void insertListColumn(Window list, int column, int width) {
    if (ListControl* l = listOf(list)) {
        // A position past the end appends: column 9 in a list of two becomes column 2.
        column = std::clamp(column, 0, int(l->columns.size()));
        l->columns.insert(l->columns.begin() + column, width);
        changed(*l);
    }
}

void setListColumnWidth(Window list, int column, int width) {
    ListControl* l = listOf(list);
    if (!l || column < 0 || column >= int(l->columns.size())) return;
    l->columns[column] = width;
    changed(*l);
}

int listColumnWidth(Window list, int column) {
    ListControl* l = listOf(list);
    if (!l || column < 0 || column >= int(l->columns.size())) return 0;
    return l->columns[column];
}

int listItemCount(Window list) {
    ListControl* l = listOf(list);
    return l ? rowCount(*l) : 0;
}

int insertListItem(Window list, int row) {
    ListControl* l = listOf(list);
    if (!l) return -1;
    // The row is clamped as well, and the position really used is returned.
    row = std::clamp(row, 0, rowCount(*l));
    l->states.insert(l->states.begin() + row, 0u);
    // Keeps the anchor on the same row: with anchor 4, an insertion at 2 makes it 5.
    if (l->anchor >= row) ++l->anchor;
    changed(*l);
    return row;
}

void deleteListItem(Window list, int row) {
    ListControl* l = listOf(list);
    if (!l || row < 0 || row >= rowCount(*l)) return;
    l->states.erase(l->states.begin() + row);
    // Losing the anchor's row leaves none, and deleting row 2 moves an anchor at 4 to 3. The
    // pressed row below follows the same rule, so a lift still reports the right row.
    if (l->anchor == row) l->anchor = -1;
    else if (l->anchor > row) --l->anchor;
    if (l->pressRow == row) l->pressRow = -1;
    else if (l->pressRow > row) --l->pressRow;
    clampTop(*l);
    changed(*l);
}

void deleteAllListItems(Window list) {
    ListControl* l = listOf(list);
    if (!l) return;
    l->states.clear();
    l->anchor = -1;
    l->pressRow = -1;
    l->top = 0;
    changed(*l);
}

void setListItemState(Window list, int row, unsigned state, unsigned mask) {
    ListControl* l = listOf(list);
    if (!l) return;
    if (row == -1) {
        // For row -1 the bits are written straight into every row, without the clearing of other
        // rows that setState does.
        for (int r = 0; r < rowCount(*l); ++r) l->states[r] = (l->states[r] & ~mask) | (state & mask);
    } else {
        setState(*l, row, state, mask);
    }
    changed(*l);
}

unsigned listItemState(Window list, int row) {
    ListControl* l = listOf(list);
    if (!l || row < 0 || row >= rowCount(*l)) return 0;
    return l->states[row];
}

int nextListItem(Window list, int after, unsigned state) {
    ListControl* l = listOf(list);
    if (!l) return -1;
    // Passing -1 starts at row 0 and passing the last result goes on from there, so a loop can
    // visit all matches. A row must have all the bits of `state`; 0 matches every row.
    for (int row = std::max(0, after + 1); row < rowCount(*l); ++row)
        if ((l->states[row] & state) == state) return row;
    return -1;
}

int selectedListItemCount(Window list) {
    ListControl* l = listOf(list);
    if (!l) return 0;
    return int(std::count_if(l->states.begin(), l->states.end(),
                             [](unsigned s) { return (s & ListItemSelected) != 0; }));
}

void ensureListItemVisible(Window list, int row) {
    if (ListControl* l = listOf(list)) ensureVisible(*l, row);
}

int listTopIndex(Window list) {
    ListControl* l = listOf(list);
    return l ? l->top : 0;
}

int listRowsPerPage(Window list) {
    ListControl* l = listOf(list);
    return l ? rowsPerPage(*l) : 0;
}

bool listHasScrollBar(Window list) {
    ListControl* l = listOf(list);
    return l && hasScrollBar(*l);
}

int listHitTest(Window list, Point point) {
    ListControl* l = listOf(list);
    if (!l || point.x < 0 || point.y < 0) return -1;
    // A point right of the last column misses, even beside an existing row.
    if (point.x >= std::min(columnsWidth(*l), rowAreaWidth(*l))) return -1;
    if (point.y >= clientHeight(*l)) return -1;
    // With top 3 and 18-pixel rows, y 40 lies two rows down and gives row 5.
    int row = l->top + point.y / std::max(1, l->rowHeight);
    return row < rowCount(*l) ? row : -1;
}

Rect listItemRect(Window list, int row) {
    ListControl* l = listOf(list);
    if (!l || row < 0 || row >= rowCount(*l)) return Rect{};
    // Rows above the top get negative positions: row 1 with top 3 and height 18 starts at -36. The
    // result is not cut to the client area.
    int y = (row - l->top) * l->rowHeight;
    return Rect{0, y, std::min(columnsWidth(*l), rowAreaWidth(*l)), y + l->rowHeight};
}

void setListRedraw(Window list, bool redraw) {
    // Sets the flag alone and asks for no repaint, so rows changed meanwhile appear with the next
    // paint.
    if (ListControl* l = listOf(list)) l->redraw = redraw;
}
