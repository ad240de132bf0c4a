#pragma once
// ExerciseCounter: the small framed box near the bottom of every exercise
// window with two lines, "Number of Hanzi in List:" and "Current Word
// Number:". The exercise creates it when it opens, moves the current number
// on with every new word and destroys it when it closes.
//
// The owner holds the counter in an Owned handle (widgets/widget_handle.h)
// or keeps the object in place until destroy: its window holds on to it.
#include "platform/surface.h"
#include "platform/window.h"
#include "widgets/controls/frame_box.h"
#include "widgets/widget_handle.h"

struct ExerciseCounter {
    Window window = Window::None;
    Surface* face = nullptr;  // the rendered contents (outer size; the inner part is shown)
    int total = 0;
    int current = 1;
    int spareValue = 0;       // kept, not shown
    int innerWidth = 0, innerHeight = 0;
    Owned<FrameBox> frame;
};

// Declares "ExerciseCounterClassWndClass". Once, while the main window is created.
void setUpCounterClass();

// (x, y, width, height) is the outer box in the parent; the numbers sit in
// the inner window at (x + 6, y + 8), framed by a FrameBox without title.
void create(ExerciseCounter& counter, Window parent, int x, int y, int width, int height, int total, int spareValue);
void setCurrent(ExerciseCounter& counter, int current);
void destroy(ExerciseCounter& counter);
