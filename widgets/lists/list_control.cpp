/*
 * Runs a scrolling list of rows as a window of its own. The window procedure turns messages into
 * calls on the shared list state, and the functions after it let an owner build and query the list
 * through its window handle. A heap object travels through the create parameter; Create ties it to
 * the handle and Destroy frees it. The functions look that object up first and, when there is
 * none, do nothing or return 0, -1, false or an empty rectangle. Changes to rows, columns or sizes
 * update the state and then ask for a repaint, so the drawing itself waits for the Paint message.
 */
#include "widgets/lists/list_control.h"

#include <algorithm>

#include "platform/input.h"
#include "widgets/lists/list_control_state.h"
#include "widgets/look.h"
#include "widgets/widget_handle.h"

using namespace list_control;

namespace {

// Create has to be handled before the lookup, because the handle has no list object until
// attachWidget has run. Messages that arrive before Create or after Destroy find no object and go
// to the default procedure.
std::intptr_t listProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    if (msg == Msg::Create) {
        auto* l = parameterPointer<ListControl>(b);
        l->window = window;
        attachWidget(window, *l);
        adoptFontHeight(*l);
        return 0;
    }
    ListControl* l = listOf(window);
    if (!l) return defaultWindowProc(window, msg, a, b);
    switch (msg) {
        case Msg::Destroy:
            // Detached before the delete, so that a later lookup through this handle finds nothing
            // instead of freed memory.
            detachWidget<ListControl>(window);
            delete l;
            return 0;
        case Msg::Paint:
            paint(*l);
            return 0;
        case Msg::Size:
            // A taller window fits more rows, which lowers the largest allowed top row; without
            // the clamp the list could stay scrolled past its end.
            clampTop(*l);
            changed(*l);
            return 0;
        case Msg::SetFocus:
        case Msg::KillFocus:
            // Once the focus is gone the release of a held Ctrl or Shift is reported elsewhere, so
            // the keys are forgotten here rather than left stuck.
            if (msg == Msg::KillFocus) l->modifiers = 0;
            changed(*l);
            return 0;
        case Msg::StylusDown:
        case Msg::StylusDoubleTap:
            // The keys held during the tap decide between a plain, a Ctrl- and a Shift-tap.
            l->modifiers = heldModifiers();
            stylusDown(*l, unpackPoint(b), msg == Msg::StylusDoubleTap);
            return 0;
        case Msg::StylusMove:
            stylusMove(*l, unpackPoint(b));
            return 0;
        case Msg::StylusUp:
            // The parent may destroy the list while it handles the tap this sends, so `l` must not
            // be touched after the call.
            stylusUp(*l);
            return 0;
        case Msg::CaptureChanged:
            // Another window took the stylus: the press ends without a tap.
            if (windowFromValue(b) != window && l->press != Press::None) endPress(*l);
            return 0;
        case Msg::Timer:
            if (a == std::intptr_t(kRepeatTimer)) {
                // Setting the same timer again replaces the longer first delay of 400 ms with the
                // 100 ms repeat.
                setTimer(window, kRepeatTimer, kRepeatMs);
                scrollStep(*l);
            }
            return 0;
        case Msg::KeyDown:
            // The modifiers are brought up to date first, since keyDown reads them to choose
            // between moving, extending and toggling.
            trackModifiers(*l, msg, int(a), int(b));
            keyDown(*l, int(a));
            return 0;
        case Msg::KeyUp:
            trackModifiers(*l, msg, int(a), int(b));
            return 0;
        case Msg::Wheel:
            // Three rows a notch, the desktop's convention; the selection stays.
            setTop(*l, l->top - kWheelRows * int(a));
            return 1;
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

}  // namespace

// Has to run before the first createListControl, which names this class when it makes its window.
void registerListControlClass() {
    registerWindowClass(WindowClass{kListControlClass, listProc, Cursor::Arrow, ClassDoubleTaps, false, look::kWhite});
}

Window createListControl(Window parent, int x, int y, int width, int height, std::intptr_t id, unsigned style) {
    auto* l = new ListControl;
    l->id = id;
    l->style = style;
    l->redraw = !(style & ListStyleNoRedraw);
    Window window = createWindow(kListControlClass, u"", StyleChild | StyleVisible, x, y, width, height, parent, id, l);
    // Without a window no Destroy message will come to free the object, so it is freed here.
    if (window == Window::None) delete l;
    return window;
}

void setListFont(Window list, const text::Font* font) {
    if (ListControl* l = listOf(list)) {
        l->font = font;
        // Leaves the height alone if setListRowHeight has fixed one. Otherwise the rows per page
        // may change, hence the clamp that follows.
        adoptFontHeight(*l);
        clampTop(*l);
        changed(*l);
    }
}

void setListRowHeight(Window list, int height) {
    if (ListControl* l = listOf(list)) {
        // At least one pixel, as row positions and page sizes are worked out by dividing by this
        // height.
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
        // An index past the end appends and a negative one inserts at the front: with 2 columns, 9
        // becomes 2.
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
    row = std::clamp(row, 0, rowCount(*l));
    l->states.insert(l->states.begin() + row, 0u);
    // Keeps the Shift anchor on the same row as rows move down: with the anchor at 3, inserting at
    // 1 or at 3 makes it 4. An anchor of -1 stays, since `row` is at least 0.
    if (l->anchor >= row) ++l->anchor;
    changed(*l);
    return row;
}

void deleteListItem(Window list, int row) {
    ListControl* l = listOf(list);
    if (!l || row < 0 || row >= rowCount(*l)) return;
    l->states.erase(l->states.begin() + row);
    // The anchor and the pressed row follow their rows up, or become -1 if their own row goes.
    // Deleting row 2 turns an anchor of 5 into 4.
    if (l->anchor == row) l->anchor = -1;
    else if (l->anchor > row) --l->anchor;
    if (l->pressRow == row) l->pressRow = -1;
    else if (l->pressRow > row) --l->pressRow;
    // With 10 rows, 4 to a page and top at 6, deleting one row pulls top back to 5, so the last
    // page stays full.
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
        // Bits outside the mask survive: a row in state 3 with mask 1 and state 0 ends as 2,
        // deselected but still focused.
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

// Passing back the previous result walks through the matches, starting from -1. A row must have
// all the requested bits, so a `state` of 0 matches any row.
int nextListItem(Window list, int after, unsigned state) {
    ListControl* l = listOf(list);
    if (!l) return -1;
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

// Misses are the scroll bar, the space right of the columns and the space below the last row. A
// row cut off at the bottom still counts. With top 4 and rows 15 high, y = 32 gives 4 + 2 = row 6.
int listHitTest(Window list, Point point) {
    ListControl* l = listOf(list);
    if (!l || point.x < 0 || point.y < 0) return -1;
    if (point.x >= std::min(columnsWidth(*l), rowAreaWidth(*l))) return -1;
    if (point.y >= clientHeight(*l)) return -1;
    int row = l->top + point.y / std::max(1, l->rowHeight);
    return row < rowCount(*l) ? row : -1;
}

// The rectangle is not cut to the visible area: with top 5 and rows 15 high, row 2 spans y from
// -45 to -30.
Rect listItemRect(Window list, int row) {
    ListControl* l = listOf(list);
    if (!l || row < 0 || row >= rowCount(*l)) return Rect{};
    int y = (row - l->top) * l->rowHeight;
    return Rect{0, y, std::min(columnsWidth(*l), rowAreaWidth(*l)), y + l->rowHeight};
}

void setListRedraw(Window list, bool redraw) {
    if (ListControl* l = listOf(list)) l->redraw = redraw;
}
