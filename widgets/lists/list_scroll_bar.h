#pragma once
// The vertical scroll bar of the list control: its parts, where the stylus
// hits them, the position a dragged thumb stands for, and its look. The list
// scrolls by whole rows, so positions are row numbers: `total` rows of which
// `page` fit, the first shown row at `position` (0 to total - page).
#include "platform/geometry.h"
#include "platform/surface.h"

enum class ScrollBarPart { None, UpArrow, DownArrow, PageUp, PageDown, Thumb };

struct ScrollBarLayout {
    Rect bar;
    Rect upArrow;
    Rect downArrow;
    Rect track;  // between the arrows
    Rect thumb;  // empty when the track is too short for one
};

ScrollBarLayout scrollBarLayout(const Rect& bar, int total, int page, int position);
ScrollBarPart scrollBarHit(const ScrollBarLayout& layout, Point point);
// The position whose thumb starts nearest to `thumbTop`.
int scrollPositionForThumb(const ScrollBarLayout& layout, int thumbTop, int total, int page);

// `pressed` is drawn pushed in (an arrow or the thumb the stylus holds).
void drawScrollBar(Surface* surface, const ScrollBarLayout& layout, ScrollBarPart pressed);
