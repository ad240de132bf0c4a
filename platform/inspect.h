#pragma once
// What the screen shows, for the script driver and tests.
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"

// A text a window shows: a run drawn into the window's surface (or copied
// into it from another surface) that nothing has painted over since and that
// is at least partly visible on the screen.
struct ShownText {
    Rect rect;             // window coordinates
    Rect visibleRect;      // screen coordinates: the largest visible piece
    bool cut = false;      // the surface's clip took part of the line when it was drawn
    std::u16string text;
    Color color = 0;
    std::u16string paragraph;  // the whole text of a formatted-text call, else empty
    bool paragraphWhole = false;  // every line of that paragraph is still shown
};
std::vector<ShownText> shownTexts(Window window);

// Texts are compared with their blanks, tabs and line breaks collapsed to
// single blanks and trimmed at both ends. A window shows TEXT when one of its
// shown texts equals it, or when TEXT equals the whole text of a formatted-
// text call whose lines are all still shown. `where` gets the screen
// rectangle of the matching line (the first line for a paragraph).
bool windowShowsText(Window window, std::u16string_view text, Rect* where = nullptr);
std::u16string normaliseText(std::u16string_view text);

// The parts of the screen where the window can be seen.
Region visibleScreenRegion(Window window);

// Every window from the front-most backwards: children come before their
// parent (they lie above it), top-level windows in z-order.
std::vector<Window> windowsFrontToBack();
