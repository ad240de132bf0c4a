#pragma once
// DropDownBox (class "DropDownBoxClass"): a small one-line selector, a white
// box showing the chosen item with an arrow at its right end. A tap opens a
// pop-up list of every item ("DropDownBoxDropDownClass") right below the box,
// or above it when the work area ends too soon; the stylus picks an item on
// lifting, and the owner hears of a changed choice.
//
// A mouse picks with two clicks as well: a press and release on the box opens
// the list and leaves it open; a click on an item picks it, a click
// elsewhere (or Escape) closes it unchanged. In the open list Up, Down, Home
// and End move the highlight, Enter or Space picks it, a digit picks that
// item. A tapped box takes the keyboard focus; there Up and Down step the
// choice, a digit 1 to 9 picks that item, Space or Alt+Down opens the list,
// and Tab, Shift+Tab, Right and Left move the focus to the next or previous
// box of the same parent (in reading order), which then shows the hot look.
//
//   Owned<DropDownBox> box = createOwned<DropDownBox>(answerArea, 45, 5, 28, 22, onTone, 0, 0);
//   addItem(*box, u"1");
//   ...
//   int tone = selection(*box);
//   box.reset();
#include "data/list_containers.h"
#include "platform/bitmap_library.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/window.h"

// (selected index, owner value): called when a pick changed the choice.
using DropDownAction = void (*)(int selected, int ownerValue);

enum DropDownLook : int {
    DropDownDisabledLook = 0,
    DropDownNormal = 1,
    DropDownHot = 2,  // the stylus has moved over the box
};

enum DropDownArrow : int {
    DropDownArrowNormal = 0,
    DropDownArrowActive = 1,  // hot or open
    DropDownArrowPressed = 2,
};

constexpr int kDropDownRowHeight = 15;

struct DropDownBox {
    Window parent = Window::None;
    Window window = Window::None;
    Surface* face = nullptr;  // width x height, rendered on every paint
    text::Font* font = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    int look = DropDownNormal;
    int enabled = 1;
    int arrowFrame = DropDownArrowNormal;
    StringList items;
    int selected = -1;
    DropDownAction action = nullptr;
    int ownerValue = 0;
    // The open list; none while closed.
    Window popup = Window::None;
    Surface* popupSurface = nullptr;  // width x (items x 15 + 4)
    text::Font* popupFont = nullptr;
    int hotItem = -1;  // the item under the stylus while the list is open
    // The press that opened the list is still down: lifting it over the box
    // leaves the list open for a second click.
    bool openingPress = false;
    // The focus came by a key: the box shows the hot look until the stylus
    // or the focus leaves.
    bool keyFocus = false;
};

// Declares both classes and loads the arrow image (bitmap 7200 of the skin
// library: 16 x 15 frames normal, active, pressed). Once, while the main
// window is created; the open lists are pop-ups owned by that window.
void setUpDropDownClasses(Window mainWindow, const BitmapLibrary* skinLibrary);
// Frees the arrow image (program end, tests).
void releaseDropDownClasses();

// Builds the box at (x, y) of the parent and shows it; `selected` is the
// initial choice (-1: none).
void create(DropDownBox& box, Window parent, int x, int y, int width, int height, DropDownAction action,
            int selected, int ownerValue);
// Appends a copy of the text and returns the new item count; the face is not
// repainted.
int addItem(DropDownBox& box, const char16_t* text);
// A change enables (normal look) or disables (pale look) the box.
void setEnabled(DropDownBox& box, int enabled);
int selection(const DropDownBox& box);
// Gives the box the keyboard focus as a key does (it shows the hot look).
void focusByKey(DropDownBox& box);
// Sets the choice as a key does: repaints and tells the owner when it changed.
void chooseByKey(DropDownBox& box, int item);
// Closes the list if open, destroys the box and frees its items.
void destroy(DropDownBox& box);
