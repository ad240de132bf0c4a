/*
 * Runs the parts the list views have in common, built from two nested windows. The frame paints
 * the border and answers the inner list control's notifications, handing out texts and cell styles
 * and turning taps into calls to the owner. Once watchKeys has run, the list's own messages pass
 * through watchedListProc first, which deals with focus and lifted keys. Rows, texts and colour
 * indices are matched by number alone, so they must be added and removed together. createListView
 * comes first; the calling kind then sets its textsPerItem, doubleTapActs and cellStyle and adds
 * columns.
 */
#include "widgets/lists/list_view.h"

#include "platform/surface.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"
#include "widgets/widget_handle.h"

namespace {

constexpr int kCorner = 20;
constexpr std::intptr_t kListId = 1;  // the list control's identifier in its notifications

// The frame holds the view; the list control inside it holds its own state,
// so the list's messages reach the view through the frame.
ListView* viewOf(Window frame) { return widgetOf<ListView>(frame); }
// Works just as long as the list is a direct child of the frame, which createListView sees to.
ListView* viewOfList(Window list) { return viewOf(parentWindow(list)); }

const char16_t* itemText(const ListView& view, int item, int column) {
    // Texts lie item after item: with two per item, item 3 has texts 6 and 7.
    int index = item * view.textsPerItem + column;
    // The column is checked by itself because a column too large could still give a valid index,
    // that of the next item's text.
    if (item < 0 || column < 0 || column >= view.textsPerItem || index >= view.texts.count) return nullptr;
    return textAt(view.texts, index);
}

// The striped squares behind the four corners match the background the
// frame stands on; the white rounded frame goes over them.
void paintFrame(const ListView& view, Surface* surface) {
    int w = view.width;
    int h = view.height;
    drawStripes(surface, 0, 0, kCorner, kCorner, 1);
    drawStripes(surface, w - kCorner, 0, kCorner, kCorner, 1);
    drawStripes(surface, w - kCorner, h - 15, kCorner, kCorner, 1);
    drawStripes(surface, 0, h - 15, kCorner, kCorner, 1);
    SavedSelections saved(surface);
    selectPen(surface, solidPen(1, look::kOutline));
    selectBrush(surface, solidBrush(look::kWhite));
    drawRoundRect(surface, 0, 0, w, h, kCorner, kCorner);
}

void callAction(const ListView& view, int item, const char16_t* text) {
    if (view.action) view.action(item, text);
}

// A tap on the list (and, for a TextList, a double tap) sets the selection
// and tells the owner; the action is the last thing done.
void tapped(ListView& view, int row, bool doubleTap) {
    // The owner's doubleTapped takes precedence over doubleTapActs and replaces the action for
    // this tap. A double tap that hits no row falls through to the checks below.
    if (doubleTap && view.doubleTapped && row >= 0) {
        view.selection = row;
        view.doubleTapped(row);
        return;
    }
    // For a kind that does not act on double taps, the second tap changes neither the selection
    // nor anything at the owner.
    if (doubleTap && !view.doubleTapActs) return;
    view.selection = row;
    callAction(view, row, row >= 0 ? itemText(view, row, 0) : nullptr);
}

// Answers travel back in `n` itself; the return value is 0 whatever the code.
std::intptr_t listNotified(ListView& view, ListNotification& n) {
    switch (n.code) {
        case ListNotify::GetText:
            n.text = itemText(view, n.row, n.column);
            return 0;
        case ListNotify::CellStyle:
            if (view.cellStyle) view.cellStyle(view, n);
            return 0;
        case ListNotify::Click:
            tapped(view, n.row, false);
            return 0;
        case ListNotify::DoubleClick:
            tapped(view, n.row, true);
            return 0;
    }
    return 0;
}

std::intptr_t frameProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    ListView* view = viewOf(window);
    // The frame has no view while createWindow is still running, before attachWidget, and again
    // once destroy has detached it; messages at those times get the default handling.
    if (!view) return defaultWindowProc(window, msg, a, b);
    switch (msg) {
        case Msg::Paint: {
            PaintInfo paint = beginPaint(window);
            paintFrame(*view, paint.surface);
            endPaint(window);
            return 0;
        }
        case Msg::Notify:
            // `a` carries the sender's identifier and `b` the address of its ListNotification.
            if (a == kListId && b) return listNotified(*view, *parameterPointer<ListNotification>(b));
            return 0;
        case Msg::Wheel:
            // Over the white frame around the rows: the rows scroll.
            return sendMessage(view->list, msg, a, b);
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

// The list receives the focus: an empty list passes it on to the focus link;
// otherwise the first selected row (row 0 when none is) becomes the
// selection, selected and focused.
std::intptr_t listGetsFocus(ListView& view, Window list, std::intptr_t a, std::intptr_t b) {
    if (listItemCount(list) == 0) {
        view.selection = -1;
        setFocus(view.focusLink);
        return 0;
    }
    // Starting from -1 makes the search begin at row 0.
    int first = nextListItem(list, -1, ListItemSelected);
    if (first >= 0) {
        view.selection = first;
        setListItemState(list, first, ListItemSelected | ListItemFocused, ListItemSelected | ListItemFocused);
        return 0;
    }
    // Row 0 exists here, since an empty list has returned above.
    view.selection = 0;
    setListItemState(list, 0, ListItemSelected | ListItemFocused, ListItemSelected | ListItemFocused);
    return callWindowProc(view.listProcedure, list, Msg::SetFocus, a, b);
}

// Lifting a key that moves the highlight tells the owner about the first
// selected row, which takes the focus again; the selection value stays as it
// was.
void arrowKeyLifted(ListView& view, Window list) {
    int first = nextListItem(list, -1, ListItemSelected);
    if (first < 0) return;
    setListItemState(list, first, ListItemSelected | ListItemFocused, ListItemSelected | ListItemFocused);
    callAction(view, first, itemText(view, first, 0));
}

bool movesHighlight(int key) {
    return key == KeyUp || key == KeyDown || key == KeyPageUp || key == KeyPageDown || key == KeyHome ||
           key == KeyEnd;
}

// Stands in front of the list control's own procedure. Apart from SetFocus, which listGetsFocus
// settles, messages are passed on to that procedure after the view has had its look.
std::intptr_t watchedListProc(Window list, Msg msg, std::intptr_t a, std::intptr_t b) {
    ListView* view = viewOfList(list);
    if (!view) return defaultWindowProc(list, msg, a, b);
    // Copied before the owner's action can run, because the view may no longer be readable
    // afterwards.
    WindowProc next = view->listProcedure;
    switch (msg) {
        case Msg::SetFocus:
            return listGetsFocus(*view, list, a, b);
        case Msg::KillFocus:
            callAction(*view, kListLostFocus, nullptr);
            break;
        case Msg::KeyUp:
            // The list has already handled the key press by the time the key is lifted, so the
            // selected row found is the new one.
            if (movesHighlight(int(a))) arrowKeyLifted(*view, list);
            break;
        default:
            break;
    }
    // The owner's action may have destroyed the view.
    if (!isWindow(list)) return 0;
    return callWindowProc(next, list, msg, a, b);
}

}  // namespace

// Each kind passes its own class name, but the frames share frameProc; what differs is read from
// the view's fields.
void registerListViewClass(const char* className) {
    registerListControlClass();
    registerWindowClass(WindowClass{className, frameProc, Cursor::Arrow, 0, false, look::kWhite});
}

void createListView(ListView& view, const char* className, Window owner, int x, int y, int width, int height,
                    ListAction action, int characterHeight) {
    view.x = x;
    view.y = y;
    view.width = width;
    view.height = height;
    view.action = action;
    init(view.texts);
    init(view.colourIndices);
    init(view.colours);
    // Index 0 is thereby always taken, so the first addColour gets index 1 and viewColour has a
    // colour to fall back on.
    appendValue(view.colours, look::kNavy);
    view.selection = -1;
    view.redrawOnAdd = 1;
    view.keyWatching = false;
    view.focusLink = Window::None;
    view.frame = createWindow(className, u"", StyleChild, x, y, width, height, owner);
    // Must come before the list is made: the list finds its view through the frame, and its
    // notifications would go unanswered without this link.
    attachWidget(view.frame, view);
    // Leaves 5 pixels of frame on the left, 7 on the right and 6 above and below: a 220 x 63 view
    // holds a 208 x 51 list. Drawing stays off until endAddingRow or a kind's setRedraw turns it
    // on.
    view.list = createListControl(view.frame, 5, 6, width - 12, height - 12, kListId,
                                  ListStyleMultipleSelection | ListStyleNoRedraw);
    view.font = createHanziListFont(characterHeight);
    setListFont(view.list, view.font);
}

text::Font* createHanziListFont(int characterHeight) {
    text::FontDescription font;
    font.face = "MingLiU";
    font.height = characterHeight;
    font.weight = 700;
    font.charset = text::Big5Charset;
    font.antialiased = true;
    return text::createFont(font);
}

// With redrawOnAdd at 0 the pair does nothing, so drawing suspended for a whole batch stays
// suspended; otherwise the first row's endAddingRow would switch it on again.
void beginAddingRow(ListView& view) {
    if (view.redrawOnAdd) setListRedraw(view.list, false);
}

void endAddingRow(ListView& view) {
    if (!view.redrawOnAdd) return;
    setListRedraw(view.list, true);
    invalidateWindow(view.list);
    updateWindow(view.list);
}

Color viewColour(const ListView& view, int index) {
    // An unknown index is no error: with two colours in the table, index 2 or -1 gives colour 0.
    if (index < 0 || index >= view.colours.count) index = 0;
    return Color(valueAt(view.colours, index));
}

Color itemColour(const ListView& view, int item) {
    return viewColour(view, valueAt(view.colourIndices, item));
}

void watchKeys(ListView& view) {
    // A second run would store watchedListProc as the list's own procedure, and it would then call
    // itself without end.
    if (view.keyWatching || !isWindow(view.list)) return;
    view.listProcedure = setWindowProcedure(view.list, watchedListProc);
    view.keyWatching = true;
}

// The table holds plain 32-bit integers; viewColour converts them back to Color.
void addColour(ListView& view, Color colour) { appendValue(view.colours, std::int32_t(colour)); }

void clear(ListView& view) {
    // Rows go before their texts, because a row still in the list may ask for its text or colour
    // index.
    deleteAllListItems(view.list);
    releaseAll(view.texts);
    releaseAll(view.colourIndices);
}

int selection(const ListView& view) { return view.selection; }

int hasMultipleSelection(const ListView& view) { return selectedListItemCount(view.list) > 1 ? 1 : 0; }

int selectedItems(const ListView& view, std::vector<std::int32_t>& items) {
    items.resize(std::size_t(selectedListItemCount(view.list)));
    int row = -1;
    // Each search starts after the row found last, in both `item` and `row`. With rows 2 and 5
    // selected, the vector has two places and gets 2, then 5.
    for (std::int32_t& item : items) item = row = nextListItem(view.list, row, ListItemSelected);
    return int(items.size());
}

void destroy(ListView& view) {
    releaseAll(view.texts);
    releaseAll(view.colourIndices);
    releaseAll(view.colours);
    // The list goes while the frame is still attached, so watchedListProc can still find the view
    // and pass the closing messages to the list's own procedure. The font it draws with is deleted
    // after it.
    destroyWindow(view.list);
    text::deleteFont(view.font);
    view.font = nullptr;
    // Detached before it is destroyed, so that the frame's last messages no longer reach the view.
    detachWidget<ListView>(view.frame);
    destroyWindow(view.frame);
    view.list = view.frame = Window::None;
}
