#pragma once
// The two option controls: CheckBox (class "CBCW") and RadioButton (class
// "RBCW"). Each is a small child window drawn over a copy of the background
// it sits on, with a caption that wraps onto a second line when a maximum
// width is given. States: 0 clear, 1 clear and pressed, 2 set, 3 set and
// pressed. They act on the stylus lift; there is no capture.
//
// The owner holds the control in an Owned handle (widgets/widget_handle.h)
// or keeps the object in place until destroy: its window holds on to it.
#include <string>
#include <string_view>

#include "platform/bitmap_library.h"
#include "platform/surface.h"
#include "platform/window.h"

// (owner value, 1 when the box is now set, else 0); called after every tap.
using CheckBoxAction = void (*)(int ownerValue, int set);
// (1, owner value); called when a tap selects a button that was not selected.
using RadioButtonAction = void (*)(int selected, int ownerValue);

enum OptionState : int {
    OptionClear = 0,
    OptionClearPressed = 1,
    OptionSet = 2,
    OptionSetPressed = 3,
};

// The fields both controls share.
struct OptionControl {
    Window parent = Window::None;
    Window window = Window::None;
    std::u16string caption;
    bool hasCaption = false;
    Surface* background = nullptr;  // width x height: what the control is drawn on
    int state = OptionClear;
    int enabled = 1;
    int x = 0, y = 0, width = 0, height = 0;
    int maximumWidth = -1;  // -1: no limit
    int breakPosition = 0;  // 0: one line; else the index of the space where the caption splits
    int ownerValue = 0;
};

struct CheckBox {
    OptionControl control;
    CheckBoxAction action = nullptr;
    Window focusLink = Window::None;
    Window secondLink = Window::None;
};

struct RadioButton {
    OptionControl control;
    RadioButtonAction action = nullptr;
};

// Declare the classes; the check box's also loads the check mark (bitmap 400
// of the skin library). Once, while the main window is created.
void setUpRadioButtonClass(Window mainWindow, const BitmapLibrary* skinLibrary);
void setUpCheckBoxClass(Window mainWindow, const BitmapLibrary* skinLibrary);
// Frees the check mark (program end, tests).
void releaseCheckBoxClass();

// `backgroundSource` holds the parent's background at the parent's
// coordinates, or is null for a white background ruled every second row from
// `firstRuledRow` (the radio button's from row 1, and only when `ruled`).
// `caption` may be null (check box only: a bare 14 x 14 box).
void create(CheckBox& box, Window parent, const Surface* backgroundSource, const char16_t* caption, int x, int y,
            int maximumWidth, int firstRuledRow, int set, CheckBoxAction action, int ownerValue);
void create(RadioButton& button, Window parent, const Surface* backgroundSource, const char16_t* caption, int x,
            int y, int maximumWidth, int set, int ruled, RadioButtonAction action, int ownerValue);
void destroy(CheckBox& box);
void destroy(RadioButton& button);

void setFocusLinks(CheckBox& box, Window focusLink, Window secondLink);
Window window(const CheckBox& box);
Window window(const RadioButton& button);
// Selects or clears the button without calling its action.
void setSelected(RadioButton& button, int selected);
