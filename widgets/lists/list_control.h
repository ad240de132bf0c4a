#pragma once
// The report-style list the list views are built on: rows of one or more
// columns without a header, the texts and the colour and font of every cell
// asked from the parent when the row is drawn, multiple selection (a tap with
// Ctrl held toggles a row, Shift selects a range; the arrow keys move, with
// Shift they extend), full-row selection that stays visible without the
// focus, and a vertical scroll bar that appears when the rows do not fit and
// that the stylus can drag. The mouse wheel scrolls three rows a notch.
//
// The parent learns about the list through Notify messages (a = the list's
// control identifier, b = a ListNotification*): it supplies texts and styles
// and hears about taps. The list keeps no texts of its own.
//
//   Window list = createListControl(frame, 5, 6, 43, 165, id, ListStyleMultipleSelection);
//   setListFont(list, font);
//   insertListColumn(list, 0, 43);
//   insertListItem(list, listItemCount(list));
#include <cstdint>

#include "platform/geometry.h"
#include "platform/text.h"
#include "platform/window.h"
#include "widgets/look.h"

constexpr char kListControlClass[] = "PenvListControl";

enum ListStyle : unsigned {
    ListStyleMultipleSelection = 1,  // otherwise one row at most is selected
    ListStyleNoRedraw = 2,           // start with drawing suspended
};

// Row states.
enum ListItemState : unsigned {
    ListItemSelected = 1,
    ListItemFocused = 2,  // the row the keyboard works on; one row at most
};

enum class ListNotify : int {
    GetText,      // the parent points `text` at the cell's text (kept alive until the next notification)
    CellStyle,    // the parent may change `textColor` and `font` of the cell
    Click,        // a tap ended; `row` is the row it hit or -1
    DoubleClick,  // the same for the second tap of a double tap
};

struct ListNotification {
    Window list = Window::None;
    ListNotify code = ListNotify::GetText;
    int row = -1;
    int column = 0;
    const char16_t* text = nullptr;
    Color textColor = look::kBlack;
    const text::Font* font = nullptr;
};

// Declares the list's window class (double taps on).
void registerListControlClass();

// A visible child of `parent`. Drawing stays suspended with ListStyleNoRedraw
// until setListRedraw(list, true).
Window createListControl(Window parent, int x, int y, int width, int height, std::intptr_t id, unsigned style);

// The font rows are drawn in unless the parent picks another per cell; the
// row height follows it (cell height + 2) until setListRowHeight fixes one.
void setListFont(Window list, const text::Font* font);
void setListRowHeight(Window list, int height);
int listRowHeight(Window list);

// Columns, from the left; a new column goes before `column` (or at the end).
void insertListColumn(Window list, int column, int width);
void setListColumnWidth(Window list, int column, int width);
int listColumnWidth(Window list, int column);

// Rows. insertListItem returns the new row's index.
int listItemCount(Window list);
int insertListItem(Window list, int row);
void deleteListItem(Window list, int row);
void deleteAllListItems(Window list);

// States: `mask` names the bits to change, `state` their new values; row -1
// changes every row. Giving a row the focus takes it from the others.
void setListItemState(Window list, int row, unsigned state, unsigned mask);
unsigned listItemState(Window list, int row);
// The first row after `after` (-1: from the start) that has every bit of
// `state`, or -1.
int nextListItem(Window list, int after, unsigned state);
int selectedListItemCount(Window list);

// Scrolling by whole rows.
void ensureListItemVisible(Window list, int row);
int listTopIndex(Window list);
int listRowsPerPage(Window list);  // rows that fit whole
bool listHasScrollBar(Window list);

// The row under a point of the list's client area, or -1.
int listHitTest(Window list, Point point);
// The row's rectangle in the list's client area (full width of its columns).
Rect listItemRect(Window list, int row);

// Suspends (false) or resumes (true) drawing; resuming does not repaint by itself.
void setListRedraw(Window list, bool redraw);
