/*
 * Works out and paints a vertical scroll bar while keeping no state of its own. scrollBarLayout
 * turns row counts into rectangles; hit testing, thumb dragging and drawing then work from that
 * result. A layout is a snapshot, so it must be computed again when the bar, the row counts or the
 * position change, or hits and drawing go by old places.
 */
#include "widgets/lists/list_scroll_bar.h"

#include <algorithm>

#include "widgets/look.h"

namespace {

constexpr int kMinimumThumb = 8;

int maximumPosition(int total, int page) { return std::max(0, total - page); }

// A face with a 1-pixel outline, as the arrows and the thumb have.
void drawFace(Surface* surface, const Rect& r, bool pressed) {
    // A layout without a thumb reaches this with an empty rectangle, and nothing is drawn for it.
    if (rectIsEmpty(r)) return;
    SavedSelections saved(surface);
    selectPen(surface, solidPen(1, look::kScrollOutline));
    selectBrush(surface, solidBrush(pressed ? look::kScrollFacePressed : look::kScrollFace));
    drawRectangle(surface, r.left, r.top, r.right, r.bottom);
}

// A filled triangle, 7 pixels at its base and 4 rows high, centred in `r`;
// pointing up or down. Pressed arrows move one pixel right and down.
void drawArrow(Surface* surface, const Rect& r, bool up, bool pressed) {
    int shift = pressed ? 1 : 0;
    int centreX = (r.left + r.right - 1) / 2 + shift;
    int top = r.top + (rectHeight(r) - 4) / 2 + shift;
    for (int row = 0; row < 4; ++row) {
        // Rows are 2 * half + 1 pixels wide: 1, 3, 5, 7 from the top when pointing up, 7, 5, 3, 1
        // when pointing down.
        int half = up ? row : 3 - row;
        fillRect(surface, Rect{centreX - half, top + row, centreX + half + 1, top + row + 1}, look::kScrollArrow);
    }
}

}  // namespace

ScrollBarLayout scrollBarLayout(const Rect& bar, int total, int page, int position) {
    ScrollBarLayout layout;
    layout.bar = bar;
    int width = rectWidth(bar);
    // Arrows are square until the bar gets too short, then they share its height: a 12 x 100 bar
    // has 12-pixel arrows, a 12 x 16 bar 8-pixel ones and no track.
    int arrow = std::min(width, rectHeight(bar) / 2);
    layout.upArrow = Rect{bar.left, bar.top, bar.right, bar.top + arrow};
    layout.downArrow = Rect{bar.left, bar.bottom - arrow, bar.right, bar.bottom};
    layout.track = Rect{bar.left, bar.top + arrow, bar.right, bar.bottom - arrow};
    int trackLength = rectHeight(layout.track);
    int maximum = maximumPosition(total, page);
    // These cases leave the thumb empty and also protect the arithmetic below: total and maximum
    // are divisors, and std::clamp needs its lower bound, kMinimumThumb, to be no more than
    // trackLength.
    if (trackLength < kMinimumThumb || total <= 0 || maximum == 0) return layout;
    int thumbLength = std::clamp(trackLength * page / total, kMinimumThumb, trackLength);
    int clamped = std::clamp(position, 0, maximum);
    // The thumb's free travel is shared out over the positions. With a 76-pixel track, 40 rows and
    // 10 to a page, the thumb is 19 long and travels 57; position 15 of 30 puts it 28 pixels down.
    int thumbTop = layout.track.top + (trackLength - thumbLength) * clamped / maximum;
    layout.thumb = Rect{bar.left, thumbTop, bar.right, thumbTop + thumbLength};
    return layout;
}

ScrollBarPart scrollBarHit(const ScrollBarLayout& layout, Point point) {
    if (!rectContains(layout.bar, point)) return ScrollBarPart::None;
    if (rectContains(layout.upArrow, point)) return ScrollBarPart::UpArrow;
    if (rectContains(layout.downArrow, point)) return ScrollBarPart::DownArrow;
    // Without a thumb there is nothing to page towards, so the bare track does not react.
    if (rectIsEmpty(layout.thumb)) return ScrollBarPart::None;
    if (rectContains(layout.thumb, point)) return ScrollBarPart::Thumb;
    return point.y < layout.thumb.top ? ScrollBarPart::PageUp : ScrollBarPart::PageDown;
}

int scrollPositionForThumb(const ScrollBarLayout& layout, int thumbTop, int total, int page) {
    int maximum = maximumPosition(total, page);
    int travel = rectHeight(layout.track) - rectHeight(layout.thumb);
    if (maximum == 0 || travel <= 0) return 0;
    // Undoes the layout's scaling: with a travel of 57 and a maximum of 30, an offset of 28 gives
    // (840 + 28) / 57 = 15. Dragging past either end stops at the first or last position.
    int offset = std::clamp(thumbTop - layout.track.top, 0, travel);
    // Round to the nearest position so that the thumb snaps where it is let go.
    return (offset * maximum + travel / 2) / travel;
}

void drawScrollBar(Surface* surface, const ScrollBarLayout& layout, ScrollBarPart pressed) {
    fillRect(surface, layout.bar, look::kScrollTrack);
    drawFace(surface, layout.upArrow, pressed == ScrollBarPart::UpArrow);
    drawArrow(surface, layout.upArrow, true, pressed == ScrollBarPart::UpArrow);
    drawFace(surface, layout.downArrow, pressed == ScrollBarPart::DownArrow);
    drawArrow(surface, layout.downArrow, false, pressed == ScrollBarPart::DownArrow);
    drawFace(surface, layout.thumb, pressed == ScrollBarPart::Thumb);
}
