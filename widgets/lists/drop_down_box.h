#pragma once
// DropDownBox (class "DropDownBoxClass"): a small one-line selector, a white
// box showing the chosen item with an arrow at its right end. A tap opens a
// pop-up list of every item ("DropDownBoxDropDownClass") right below the box,
// or above it when the work area ends too soon; the stylus picks an item on
// lifting, and the owner hears of a changed choice.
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
// Closes the list if open, destroys the box and frees its items.
void destroy(DropDownBox& box);
