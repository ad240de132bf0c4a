#pragma once
// The inside of the list control (widgets/lists/list_control.h), shared by its
// drawing, its stylus and key handling and its window procedure.
#include <cstdint>
#include <vector>

#include "platform/window.h"
#include "widgets/lists/list_control.h"
#include "widgets/lists/list_scroll_bar.h"

namespace list_control {

// The first repeat of a held arrow or track comes later than the next ones.
constexpr std::uintptr_t kRepeatTimer = 1;
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;
// Rows the wheel scrolls a notch.
constexpr int kWheelRows = 3;

enum class Press { None, Rows, ScrollBar };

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
    int pressRow = -1;
    bool pressDouble = false;
    ScrollBarPart scrollPart = ScrollBarPart::None;
    int grabOffset = 0;
    Point stylus;
};

ListControl* listOf(Window window);
int rowCount(const ListControl& l);
int clientHeight(const ListControl& l);
int rowsPerPage(const ListControl& l);  // rows that fit whole, at least 1
bool hasScrollBar(const ListControl& l);
int maximumTop(const ListControl& l);
// The rows take the client area left of the scroll bar.
int rowAreaWidth(const ListControl& l);
int columnsWidth(const ListControl& l);
ScrollBarLayout scrollBar(const ListControl& l);

// Asks for a repaint of the whole list.
void changed(ListControl& l);
void setTop(ListControl& l, int top);
void clampTop(ListControl& l);
void ensureVisible(ListControl& l, int row);
// Row height from the font (cell height + 2) unless one was fixed.
void adoptFontHeight(ListControl& l);
// Sends the notification to the parent.
std::intptr_t notify(ListControl& l, ListNotification& n);

int focusedRow(const ListControl& l);
// Giving a row the focus takes it from the others; without multiple
// selection, selecting a row deselects the others.
void setState(ListControl& l, int row, unsigned state, unsigned mask);
void deselectAll(ListControl& l);
void selectRange(ListControl& l, int from, int to);

// list_control_drawing.cpp
void paint(ListControl& l);

// list_control_input.cpp
void stylusDown(ListControl& l, Point p, bool doubleTap);
void stylusMove(ListControl& l, Point p);
void stylusUp(ListControl& l);
// Ends what the stylus held, without a tap.
void endPress(ListControl& l);
void scrollStep(ListControl& l);
void trackModifiers(ListControl& l, Msg msg, int key, int modifiers);
bool keyDown(ListControl& l, int key);

}  // namespace list_control
