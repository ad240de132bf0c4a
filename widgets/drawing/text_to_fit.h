#pragma once
// A text that must be read whole in a fixed rectangle (a meaning, a prompt):
// word-wrapped at the height its window is drawn with when it fits, smaller
// when it does not, and visibly shortened only when not even the smallest
// readable height holds it.
#include <string_view>

#include "platform/surface.h"

// The smallest character height a fitted text is drawn at.
constexpr int kSmallestFittedHeight = 8;

// Draws `text` word-wrapped into `box`, in the surface's text colour, with
// `face` and `weight` at `characterHeight` pixels when the whole text fits
// there, else at the largest smaller height that fits, but not below
// kSmallestFittedHeight. When not even that fits, the lines that fit are
// drawn at that height and the last of them ends with "..". The font
// selected before is selected again afterwards. Returns the height used.
int drawWrappedToFit(Surface* surface, std::u16string_view text, const Rect& box, const char* face,
                     int characterHeight, int weight);
