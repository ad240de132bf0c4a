#pragma once
// The bar of a character's five exercises, in the main screen's detail pane
// and the Add Word window's: one segment per exercise in ScoreRecord slot
// order, in the exercise's colour while it is not passed and pale grey once
// it is, inside a rounded outline. It is drawn on a surface of its own that
// its pane copies in when painting.
#include <cstdint>

#include "platform/surface.h"

constexpr int kExerciseBarHeight = 16;

struct ExerciseBarLayout {
    int width;             // of the whole bar
    int segmentWidth;      // segment i starts at segmentWidth * i + 2
    int lastSegmentWidth;  // segment 4 may be wider, to fill the bar
};

// A white bar surface of layout.width x 16 with the outline's pen selected.
Surface* createExerciseBar(const ExerciseBarLayout& layout);
// Redraws the bar: with `shown`, a segment per exercise coloured from the
// first five `scores` (nonzero = passed); without, the outline alone.
void drawExerciseBar(Surface* bar, const ExerciseBarLayout& layout, bool shown, const std::int32_t* scores);
