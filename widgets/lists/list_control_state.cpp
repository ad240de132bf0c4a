/*
 * Holds the measurements, scrolling and row state rules that the list's drawing, input and window
 * procedure share. Sizes are computed afresh from the client area and the row count on each call,
 * so nothing has to be kept in step when rows or the window change. The stored top row is the
 * exception: code that removes rows or alters heights must clamp it again.
 */
#include "widgets/lists/list_control_state.h"

#include <algorithm>

#include "widgets/widget_handle.h"

namespace list_control {

ListControl* listOf(Window window) { return widgetOf<ListControl>(window); }

int rowCount(const ListControl& l) { return int(l.states.size()); }

int clientHeight(const ListControl& l) { return rectHeight(clientRect(l.window)); }

// A list too low for a single row still counts one, which keeps paging and scrolling moving. A
// height of 165 with rows of 15 gives 11.
int rowsPerPage(const ListControl& l) { return std::max(1, clientHeight(l) / std::max(1, l.rowHeight)); }

// Depends on heights alone, so rowAreaWidth can call it without going round in a circle.
bool hasScrollBar(const ListControl& l) { return rowCount(l) > rowsPerPage(l); }

int maximumTop(const ListControl& l) { return std::max(0, rowCount(l) - rowsPerPage(l)); }

int rowAreaWidth(const ListControl& l) {
    int width = rectWidth(clientRect(l.window));
    return hasScrollBar(l) ? std::max(0, width - verticalScrollBarWidth()) : width;
}

int columnsWidth(const ListControl& l) {
    int sum = 0;
    for (int w : l.columns) sum += w;
    return sum;
}

ScrollBarLayout scrollBar(const ListControl& l) {
    Rect client = clientRect(l.window);
    Rect bar{client.right - verticalScrollBarWidth(), 0, client.right, client.bottom};
    return scrollBarLayout(bar, rowCount(l), rowsPerPage(l), l.top);
}

void changed(ListControl& l) { invalidateWindow(l.window); }

void setTop(ListControl& l, int top) {
    top = std::clamp(top, 0, maximumTop(l));
    if (top == l.top) return;
    l.top = top;
    changed(l);
}

// Unlike setTop this asks for no repaint; callers follow it with changed.
void clampTop(ListControl& l) {
    l.top = std::clamp(l.top, 0, maximumTop(l));
}

void adoptFontHeight(ListControl& l) {
    if (l.fixedRowHeight) return;
    const text::Font* font = l.font ? l.font : stockFont();
    l.rowHeight = text::fontMetrics(font).height + 2;
}

// The parent answers by writing into `n`, which the caller reads once sendMessage has returned.
std::intptr_t notify(ListControl& l, ListNotification& n) {
    n.list = l.window;
    return sendMessage(parentWindow(l.window), Msg::Notify, l.id, pointerParameter(&n));
}

int focusedRow(const ListControl& l) {
    for (int row = 0; row < rowCount(l); ++row)
        if (l.states[row] & ListItemFocused) return row;
    return -1;
}

void setState(ListControl& l, int row, unsigned state, unsigned mask) {
    if (row < 0 || row >= rowCount(l)) return;
    // The other rows lose the bit before this row gets it; the reverse order would wipe it from
    // this row too.
    if ((mask & ListItemFocused) && (state & ListItemFocused))
        for (unsigned& s : l.states) s &= ~unsigned(ListItemFocused);
    if ((mask & ListItemSelected) && (state & ListItemSelected) && !(l.style & ListStyleMultipleSelection))
        for (unsigned& s : l.states) s &= ~unsigned(ListItemSelected);
    l.states[row] = (l.states[row] & ~mask) | (state & mask);
}

void deselectAll(ListControl& l) {
    // Clears just the selected bit, so the focused row keeps its focus.
    for (unsigned& s : l.states) s &= ~unsigned(ListItemSelected);
}

// Works in either direction: 5 to 2 selects rows 2 to 5. Both ends must be existing rows, as they
// are not checked here.
void selectRange(ListControl& l, int from, int to) {
    deselectAll(l);
    for (int row = std::min(from, to); row <= std::max(from, to); ++row) l.states[row] |= ListItemSelected;
}

void ensureVisible(ListControl& l, int row) {
    if (row < 0 || row >= rowCount(l)) return;
    // Scrolls no further than needed: with top 0 and 11 rows a page, row 14 moves top to 4 and
    // becomes the last whole row.
    if (row < l.top) setTop(l, row);
    else if (row >= l.top + rowsPerPage(l)) setTop(l, row - rowsPerPage(l) + 1);
}

}  // namespace list_control
