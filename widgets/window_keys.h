#pragma once
// The keys of a window the learner sees on top (an exercise, Review, stroke
// practice, Add Word, a message box): the desktop conventions beside the
// stylus. The window names what Escape and Enter do and may take any other
// key first; a key the focused text field types (letters, digits, Space, the
// editing keys, Ctrl+A) stays the field's.
//
//   setWindowKeys(window, WindowKeys{.escape = closeReview, .other = reviewKey});
//
// The keys reach the window whichever of its controls has the focus (or none
// does); the platform sends keys only to the front window, so a window
// underneath never acts on them.
#include "platform/window.h"

struct WindowKeys {
    // Escape: leaves the window as its Close (or No) does. Null: unused.
    void (*escape)() = nullptr;
    // Enter: the window's default button. Null: unused.
    void (*enter)() = nullptr;
    // Every key-down before the two above; true when it used the key. The
    // target is the window the key goes to (the focused control, or the
    // window itself).
    bool (*other)(Window target, int key, int modifiers) = nullptr;
};

// Gives a top-level window its keys (replacing earlier ones); they go with
// the window.
void setWindowKeys(Window topLevel, const WindowKeys& keys);

// True when a text field with the focus takes this key as typing or editing.
bool textFieldTakesKey(int key, int modifiers);

// A digit key '1' to '9' without Ctrl or Alt: 1 to 9; otherwise 0.
int digitOfKey(int key, int modifiers);
