/*
 * Paints the list from its top row down to the bottom of the client area, then the empty space
 * below and the scroll bar. The texts are not stored here: for each cell drawn, the parent is
 * asked first for the text and then for colour and font, through notifications sent in the middle
 * of painting. Selection colours depend on whether the list window has the keyboard focus at that
 * moment, which is why a focus change has to trigger a repaint.
 */
#include <algorithm>

#include "platform/surface.h"
#include "widgets/lists/list_control_state.h"
#include "widgets/look.h"

namespace list_control {

namespace {

// Selected rows: navy with white text while the list has the focus, pale
// grey with the row's own colours otherwise, so the choice stays visible.
constexpr int kTextInset = 4;

// The dotted frame of the focused row: white dots on a selected row, black
// ones on a plain row.
void drawFocusFrame(Surface* surface, const Rect& r, bool selected) {
    Color colour = selected ? look::kSelectionText : look::kBlack;
    auto dot = [surface, colour](int x, int y) {
        // Colouring by the parity of x + y keeps the dots alternating around the corners, where
        // two edges meet.
        if ((x + y) % 2 == 0) setPixel(surface, x, y, colour);
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        dot(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        dot(r.right - 1, y);
    }
}

void drawRow(ListControl& l, Surface* surface, int row, int y, bool listFocused) {
    SavedSelections saved(surface);
    int right = rowAreaWidth(l);
    // The whole row is cleared first, as the columns may end before the row area does; the
    // selection colour then covers just the columns.
    fillRect(surface, Rect{0, y, right, y + l.rowHeight}, look::kWhite);
    bool selected = l.states[row] & ListItemSelected;
    Rect full{0, y, std::min(columnsWidth(l), right), y + l.rowHeight};
    if (selected) fillRect(surface, full, listFocused ? look::kSelection : look::kInactiveSelection);
    setBackgroundMode(surface, BackgroundMode::Transparent);
    int x = 0;
    // Columns that start beyond the right edge are skipped, so the parent is not asked about them.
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
        // Preset with the list's font, so a parent that ignores this notification still gets a
        // usable style.
        style.font = l.font;
        notify(l, style);
        if (text.text && text.text[0]) {
            const text::Font* font = style.font ? style.font : l.font;
            selectFont(surface, font);
            // On a selected row of a focused list the parent's colour gives way to the selection
            // text colour, to stay readable on the dark background.
            setTextColor(surface, selected && listFocused ? look::kSelectionText : style.textColor);
            int cell = text::fontMetrics(font ? font : stockFont()).height;
            // Text keeps 4 pixels clear on both sides: a 43 wide column at x = 0 shows it from 4
            // to 39. A column of 8 pixels or less leaves an empty clip and draws no text.
            Rect clip{x + kTextInset, y, std::min(x + width - kTextInset, right), y + l.rowHeight};
            if (!rectIsEmpty(clip)) {
                setClipRect(surface, clip);
                textOut(surface, x + kTextInset, y + (l.rowHeight - cell) / 2, text.text);
                removeClip(surface);
            }
        }
        x += width;
    }
    // Drawn last, so that neither the row background nor the cell texts cover the dots.
    if (listFocused && (l.states[row] & ListItemFocused) && !rectIsEmpty(full)) drawFocusFrame(surface, full, selected);
}

}  // namespace

void paint(ListControl& l) {
    PaintInfo paint = beginPaint(l.window);
    // A suspended list still goes through beginPaint and endPaint; just the drawing between them
    // is left out.
    if (l.redraw) {
        Surface* surface = paint.surface;
        Rect client = clientRect(l.window);
        bool listFocused = focusWindow() == l.window;
        int y = 0;
        for (int row = l.top; row < rowCount(l) && y < client.bottom; ++row, y += l.rowHeight)
            drawRow(l, surface, row, y, listFocused);
        fillRect(surface, Rect{0, y, rowAreaWidth(l), client.bottom}, look::kWhite);
        if (hasScrollBar(l))
            drawScrollBar(surface, scrollBar(l), l.press == Press::ScrollBar ? l.scrollPart : ScrollBarPart::None);
    }
    endPaint(l.window);
}

}  // namespace list_control
