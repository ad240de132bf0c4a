#pragma once
// A single-line text input: the caret, typing, Backspace and Delete, the
// Left, Right, Home and End keys (with Shift they select), Ctrl+A selecting
// the whole text, selecting with the stylus, and horizontal scrolling that keeps the caret in view.
//
// It tells its parent about itself with messages:
// - Command, a = makeCommand(its id, TextFieldGotFocus or TextFieldChanged),
//   b = its window value: it got the keyboard focus; its text changed.
// - textFieldColoursMessage(), a = its window value, b = a TextFieldColours*
//   to fill in: asked before every paint; a parent that returns 0 leaves the
//   default black text on white.
#include <cstdint>
#include <string>

#include "platform/text.h"
#include "platform/window.h"
#include "widgets/look.h"

enum TextFieldNotification : int {
    TextFieldGotFocus = 0x100,
    TextFieldChanged = 0x300,
};

enum TextFieldStyle : unsigned {
    // Scrolls sideways to take text wider than the field; without it typing
    // stops at the right edge.
    TextFieldAutoScroll = 0x80,
};

struct TextFieldColours {
    Color text = look::kBlack;
    Color background = look::kWhite;
};

Msg textFieldColoursMessage();

// The longest text a field takes.
constexpr int kTextFieldMaxLength = 30000;

void registerTextFieldClass();
// True for a text field: the window where typed keys are text.
bool isTextField(Window window);

// A visible child of `parent` with the given styles (TextFieldStyle).
Window createTextField(Window parent, int x, int y, int width, int height, unsigned styles, std::intptr_t id);

// The font must outlive its use by the field; null is the stock font.
void setTextFieldFont(Window field, const text::Font* font);
void setTextFieldMargins(Window field, int left, int right);

std::u16string textFieldText(Window field);
int textFieldLength(Window field);
// Replaces the whole text (caret at the end); the parent is told of the change.
void setTextFieldText(Window field, std::u16string_view text);

// Selects from `anchor` to `caret` (-1 = the end of the text); the caret
// goes to `caret`.
void selectTextField(Window field, int anchor, int caret);
// Drops the selection; the caret stays where it is.
void dropTextFieldSelection(Window field);
// The caret position and the other end of the selection (equal when nothing
// is selected), and the first pixel column of the text shown.
int textFieldCaret(Window field);
int textFieldAnchor(Window field);
int textFieldScroll(Window field);
