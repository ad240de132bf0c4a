#pragma once
// The skinned push button of every window: a child window whose face comes
// from the button skin (bitmap 4 of the skin library: four 30 x 22 frames for
// ready, idle, pressed and disabled) with its caption in bold Tahoma. It is
// sized by its caption, always 22 pixels high, reacts to the stylus and to
// the Enter key and calls its owner's click action, always as the very last
// thing it does, so a click action may destroy the button.
//
//   Owned<SkinButton> ok = createOwned<SkinButton>(parent, SkinButtonOptions{.x = 10, .y = 10, .caption = u" OK ",
//   .onClick = onOk});
//   ...
//   ok.reset();  // destroys the button (widgets/widget_handle.h)
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bitmap_library.h"
#include "platform/surface.h"
#include "platform/window.h"

using ButtonAction = void (*)();

// Button states: the face frame and caption colour follow them.
enum ButtonState : int {
    ButtonDisabledLook = -1,
    ButtonReady = 0,
    ButtonIdle = 1,
    ButtonPressed = 2,  // pressed by the stylus or the Enter key, or held
};

constexpr int kButtonHeight = 22;

struct SkinButton {
    Window window = Window::None;
    text::Font* font = nullptr;
    int state = ButtonIdle;
    int width = 0;
    int height = kButtonHeight;
    int fontHeight = 11;
    int flashPhase = 0;  // 0 not flashing; 1 or 2 flashing, 2 = caption in the flash colour
    int enabled = 1;
    int held = 0;
    int focused = 0;
    Window focusLink = Window::None;   // gets the focus when it reaches the button while disabled
    Window secondLink = Window::None;  // kept for the owner
    std::u16string caption;
    std::u16string description;  // tool-tip style text, kept but never shown
    bool hasDescription = false;
    int tag = 0;
    ButtonAction pressAction = nullptr;
    ButtonAction clickAction = nullptr;
    int extraWidth = 0;
};

// Declares "ButtonClassWndClass" and loads the shared skin (bitmap 4). Once,
// while the main window is created.
void setUpButtonClass(Window mainWindow, const BitmapLibrary* skinLibrary);
// Frees the shared skin (program end, tests).
void releaseButtonClass();

// What a button is built with; set them by name, the rarely needed ones have
// their usual values.
struct SkinButtonOptions {
    int x = 0;  // in the parent's client area
    int y = 0;
    std::u16string_view caption;
    int fontHeight = 11;
    ButtonAction onPress = nullptr;  // when the stylus or the Enter key presses it
    ButtonAction onClick = nullptr;  // when it is released over the button, the very last thing it does
    const char16_t* description = nullptr;  // may be null
    int tag = -1;
    int extraWidth = 0;  // nonzero: 39 pixels beside the caption instead of 28
};

// Builds the button and shows it, idle. Width = caption width in bold Tahoma
// of `fontHeight` pixels + 28 (+ 39 with `extraWidth`). The object must stay
// where it is until `destroy`: its window holds on to it (widgetOf).
void create(SkinButton& button, Window parent, const SkinButtonOptions& options);
// Kills its timers, destroys its window and frees what it made. The owner
// frees the object afterwards.
void destroy(SkinButton& button);

// Enabling makes the button ready; disabling gives it the disabled look and
// stops its flashing.
void setEnabled(SkinButton& button, int enabled);
// Nonzero: takes the keyboard focus, enables the button and makes its caption
// blink every 400 ms while it is ready. 0: stops the blinking.
void setFlashing(SkinButton& button, int flashing);
// Negative: held down until released; positive: held down for that many
// milliseconds; 0: released (and enabled).
void setHeld(SkinButton& button, int milliseconds);
void takeFocus(SkinButton& button);
// A window's key presses the button as Enter on it does (pressed for a moment,
// then clicked); false, and nothing happens, when it is disabled.
bool pressByKey(SkinButton& button);
// Enabled, shown and not held down: a key may press it.
bool isPressable(const SkinButton& button);
void setFocusLinks(SkinButton& button, Window focusLink, Window secondLink);
Window window(const SkinButton& button);
