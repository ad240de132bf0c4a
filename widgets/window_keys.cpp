/*
 * Keeps one entry of key actions per top-level window and looks it up on each previewed key. A key
 * passes the focused text field first, then the window's own handler, then Escape and Enter; false
 * means nothing here used it.
 */
#include "widgets/window_keys.h"

#include <algorithm>
#include <vector>

#include "widgets/controls/text_field.h"

namespace {

struct KeyedWindow {
    Window window = Window::None;
    WindowKeys keys;
};
std::vector<KeyedWindow> gWindows;

const WindowKeys* keysOf(Window window) {
    for (const KeyedWindow& w : gWindows)
        if (w.window == window) return &w.keys;
    return nullptr;
}

bool preview(Window topLevel, Window target, int key, int modifiers) {
    const WindowKeys* found = keysOf(topLevel);
    if (!found) return false;
    // The action may close the window and with it this entry.
    const WindowKeys keys = *found;
    // Must come before keys.other, or a letter shortcut would fire while the learner types that
    // letter.
    if (isTextField(target) && textFieldTakesKey(key, modifiers)) return false;
    if (keys.other && keys.other(target, key, modifiers)) return true;
    // Only Ctrl and Alt block Escape and Enter.
    const bool plain = (modifiers & (ModControl | ModAlt)) == 0;
    if (plain && key == KeyEscape && keys.escape) {
        keys.escape();
        return true;
    }
    if (plain && key == KeyEnter && keys.enter) {
        keys.enter();
        return true;
    }
    return false;
}

}  // namespace

void setWindowKeys(Window topLevel, const WindowKeys& keys) {
    // Entries of closed windows are dropped here, at the next registration.
    std::erase_if(gWindows, [&](const KeyedWindow& w) { return w.window == topLevel || !isWindow(w.window); });
    if (!isWindow(topLevel)) return;
    gWindows.push_back(KeyedWindow{topLevel, keys});
    setKeyPreview(topLevel, preview);
}

bool textFieldTakesKey(int key, int modifiers) {
    if (modifiers & ModAlt) return false;
    // Other Ctrl combinations, such as Ctrl+C, go on to the window's handler.
    if (modifiers & ModControl) return key == 'A';
    switch (key) {
        case KeySpace:
        case KeyLeft:
        case KeyRight:
        case KeyHome:
        case KeyEnd:
        case KeyDelete:
        case KeyBackspace:
            return true;
        default:
            return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    }
}

int digitOfKey(int key, int modifiers) {
    if (modifiers & (ModControl | ModAlt)) return 0;
    // '7' gives 7; '0' gives 0, the same as no digit.
    return key >= '1' && key <= '9' ? key - '0' : 0;
}
