#pragma once
// What the two list views (TextList, class "LVCW", and PairList, class
// "LVCW2") share: a white frame with rounded corners set on the striped
// background, the list control inside it (widgets/lists/list_control.h) whose
// texts, per-item colour indices and small colour table the view keeps, and
// one ListAction callback for the owner.
//
// The owner holds the view in an Owned handle (widgets/widget_handle.h) or
// keeps the object in place until destroy: its frame holds on to it, and the
// list control reaches it through the frame.
#include <cstdint>
#include <vector>

#include "data/list_containers.h"
#include "platform/bitmap_library.h"
#include "platform/text.h"
#include "platform/window.h"
#include "widgets/lists/list_control.h"

// (item index, item text): index >= 0 with the item's text (a PairList gives
// its hanzi); -1 with no text when a tap hit no item; -2 with no text when the
// list lost the keyboard focus.
using ListAction = void (*)(int item, const char16_t* text);

constexpr int kListNoItem = -1;
constexpr int kListLostFocus = -2;

struct ListView;
// Picks the colour and font of one cell of the list control.
using ListCellStyle = void (*)(const ListView& view, ListNotification& cell);

struct ListView {
    Window frame = Window::None;  // "LVCW" / "LVCW2" at (x, y, width, height) in the owner
    Window list = Window::None;   // the list control at (5, 6), (width - 12) x (height - 12)
    int x = 0, y = 0, width = 0, height = 0;
    StringList texts;             // textsPerItem texts per item
    IntList colourIndices;        // one per item, into `colours`
    IntList colours;              // starts as [look::kNavy]
    ListAction action = nullptr;
    int selection = -1;           // last tapped or focused item
    bool keyWatching = false;
    WindowProc listProcedure = nullptr;  // the list control's own procedure while keys are watched
    int redrawOnAdd = 1;
    Window focusLink = Window::None;     // gets the focus when an empty list is focused
    text::Font* font = nullptr;          // the list control's font
    // What the two kinds do differently.
    int textsPerItem = 1;
    bool doubleTapActs = false;
    ListCellStyle cellStyle = nullptr;
    // A double tap (double click) on a row, after the first tap's action;
    // the owner sets it (Add Word adds the row). Null: nothing more.
    void (*doubleTapped)(int item) = nullptr;
};

// From then on the view sees the list control's focus and key messages first:
// lifting a key that moved the highlight (Up, Down, PageUp, PageDown, Home,
// End) tells the owner about the first selected row.
// Every owner calls it right after create.
void watchKeys(ListView& view);
// Appends a colour; its index is the table's size before the call.
void addColour(ListView& view, Color colour);
// Deletes every row, then every text and colour index (the colours stay).
void clear(ListView& view);
int selection(const ListView& view);
// 1 when more than one row is selected, else 0.
int hasMultipleSelection(const ListView& view);
// Resizes `items` to one index per selected row, fills them in ascending
// order and returns their number.
int selectedItems(const ListView& view, std::vector<std::int32_t>& items);
// Frees the texts, the colour indices and the colour table and destroys the
// list control, its font and the frame.
void destroy(ListView& view);

// --- For the two kinds ----------------------------------------------------------

// Declares a kind's frame class (and the list control's class, once): each
// kind registers its own while the widget kit is set up.
void registerListViewClass(const char* className);

// Fills the fields, makes the frame (class `className`, hidden) and the list
// control inside it with drawing suspended and a bold "MingLiU" font of
// `characterHeight` pixels; the caller adds the columns and shows the frame.
void createListView(ListView& view, const char* className, Window owner, int x, int y, int width, int height,
                    ListAction action, int characterHeight);
// Bold "MingLiU" for hanzi, Traditional Chinese (Big5) character set, antialiased.
text::Font* createHanziListFont(int characterHeight);
// Adding a row: with redraw-on-add set, drawing is suspended around the
// change and the list repainted at once afterwards.
void beginAddingRow(ListView& view);
void endAddingRow(ListView& view);
// The colour of colour index `index` (the first colour for an index the table lacks).
Color viewColour(const ListView& view, int index);
Color itemColour(const ListView& view, int item);
