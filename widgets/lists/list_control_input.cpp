#include <algorithm>

#include "widgets/lists/list_control_state.h"

namespace list_control {

namespace {

// Moves the focus to `row` as a tap or a key does: alone it selects just
// that row; with Shift it selects from the anchor (or, when there is none,
// from `fallbackAnchor`) to it; with Ctrl a tap toggles the row and a key
// moves only the focus.
void selectByInput(ListControl& l, int row, bool tap, int fallbackAnchor) {
    int modifiers = (l.style & ListStyleMultipleSelection) ? l.modifiers : 0;
    if ((modifiers & ModShift) && (l.anchor < 0 || l.anchor >= rowCount(l))) l.anchor = fallbackAnchor;
    if ((modifiers & ModShift) && l.anchor >= 0) {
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
    deselectAll(l);
    changed(l);
}

}  // namespace

// One step of a held arrow or track; the track stops once the thumb has
// reached the stylus.
void scrollStep(ListControl& l) {
    ScrollBarLayout layout = scrollBar(l);
    switch (l.scrollPart) {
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
            scrollStep(l);
            setTimer(l.window, kRepeatTimer, kFirstRepeatMs);
        }
        changed(l);
        return;
    }
    Window window = l.window;
    if (focusWindow() != window) setFocus(window);
    if (!isWindow(window)) return;
    l.press = Press::Rows;
    l.pressDouble = doubleTap;
    l.pressRow = listHitTest(window, p);
    pressOnRow(l, l.pressRow);
    setCapture(window);
}

void stylusMove(ListControl& l, Point p) {
    l.stylus = p;
    if (l.press != Press::ScrollBar || l.scrollPart != ScrollBarPart::Thumb) return;
    ScrollBarLayout layout = scrollBar(l);
    setTop(l, scrollPositionForThumb(layout, p.y - l.grabOffset, rowCount(l), rowsPerPage(l)));
}

void stylusUp(ListControl& l) {
    Press press = l.press;
    int row = l.pressRow;
    bool doubleTap = l.pressDouble;
    endPress(l);
    if (captureWindow() == l.window) releaseCapture();
    if (press != Press::Rows) return;
    // The parent may destroy the list when it hears of the tap: nothing follows.
    ListNotification n;
    n.code = doubleTap ? ListNotify::DoubleClick : ListNotify::Click;
    n.row = row;
    notify(l, n);
}

void trackModifiers(ListControl& l, Msg msg, int key, int modifiers) {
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
    if (current < 0 && key != KeyHome && key != KeyEnd) target = 0;
    target = std::clamp(target, 0, count - 1);
    selectByInput(l, target, false, current < 0 ? target : current);
    return true;
}

}  // namespace list_control
