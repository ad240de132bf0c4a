#pragma once
// The one-line text field of the Add Word search: a single-line text input
// (widgets/controls/text_field.h) in blue bold "MS Gothic" inside a thin white frame
// of window class "MyEdit". Every change of the text is reported to the
// owner with the new length.
//
//   Owned<EditBox> search = createOwned<EditBox>(window, 21, 21, 130, 21, 12, EditAutoScroll, 0, onSearchChanged);
//   setReadLimit(*search, 100);
//   takeFocus(*search);
//   ...
//   std::u16string text = getText(*search);
//   search.reset();
#include <string>

#include "platform/bitmap_library.h"
#include "platform/text.h"
#include "platform/window.h"
#include "widgets/controls/text_field.h"
#include "widgets/look.h"

// Called after every change of the text (and when the box gets the focus)
// with the text's length.
using EditChangeAction = void (*)(int* length);

enum EditStyle : unsigned {
    EditAutoScroll = TextFieldAutoScroll,
};

constexpr int kDefaultReadLimit = 256;

struct EditBox {
    Window parent = Window::None;
    Window frame = Window::None;  // "MyEdit", holding the object (widgetOf)
    Window edit = Window::None;   // the text input at (1, 2) inside the frame
    int width = 0;
    int height = 0;
    text::Font* font = nullptr;
    Color textColour = look::kBlue;
    int readLimit = -1;  // units getText hands out, terminator included; -1 = 256
    int length = 0;      // the length as last reported
    EditChangeAction changeAction = nullptr;
};

// Declares "MyEdit" (and the text input inside it). Once, while the main
// window is created.
void setUpEditBoxClass(Window mainWindow, const BitmapLibrary* skinLibrary);

// Builds the box at (x, y, width, height) of the parent; a height of 0 means
// fontHeight + 8. The font is fontHeight pixels high, 2 more below 15.
// `extraStyles` are EditStyle flags; `spare` is kept for callers and unused.
// The object must stay where it is until destroy.
void create(EditBox& box, Window parent, int x, int y, int width, int height, int fontHeight, unsigned extraStyles,
            int spare, EditChangeAction changeAction);
void destroy(EditBox& box);

void takeFocus(EditBox& box);
void setReadLimit(EditBox& box, int limit);
// The text, at most readLimit - 1 units; empty while the last reported length is 0.
std::u16string getText(const EditBox& box);
int textLength(const EditBox& box);
Window window(const EditBox& box);
