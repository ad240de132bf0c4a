/*
 * Draws the bar on a surface of its own: createExerciseBar selects the outline's pen once, and
 * drawExerciseBar relies on it at every redraw.
 */
#include "widgets/controls/exercise_bar.h"
#include "widgets/look.h"

Surface* createExerciseBar(const ExerciseBarLayout& layout) {
    Surface* bar = createSurface(layout.width, kExerciseBarHeight);
    selectPen(bar, solidPen(1, look::kBarOutline));
    fillRect(bar, Rect{0, 0, layout.width, kExerciseBarHeight}, look::kBarGround);
    return bar;
}

void drawExerciseBar(Surface* bar, const ExerciseBarLayout& layout, bool shown, const std::int32_t* scores) {
    if (!bar) return;
    fillRect(bar, Rect{0, 0, layout.width, kExerciseBarHeight}, look::kBarGround);
    if (shown) {
        for (int i = 0; i < 5; ++i) {
            // With a segmentWidth of 20, segment 3 starts at x = 62.
            const int width = i == 4 ? layout.lastSegmentWidth : layout.segmentWidth;
            fillRect(bar, rectFromSize(layout.segmentWidth * i + 2, 2, width, 12),
                     scores[i] != 0 ? look::kBarPassed : look::kBarSegments[i]);
        }
    }
    // Without a brush the outline leaves the segments under it visible.
    selectBrush(bar, stockBrush(StockBrush::Null));
    drawRoundRect(bar, 0, 0, layout.width, kExerciseBarHeight, 7, 7);
}
