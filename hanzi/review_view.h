#pragma once
// The review view of the Review window: a 100 x 100 HanziView of window
// class "ReviewKanjiDisplayWindow" that shows a Learning List character's
// glyph, optionally with numbered stroke markers, and animates its strokes.
// One at a time; its window swallows the stylus.
#include "hanzi/hanzi_view.h"

// Creates the view at (x, y) of the parent, shows the character at the
// 1-based Learning List `position` and shows the window. `showNumbers` is the
// starting state of the stroke numbers (the Review window's check box).
void createReviewView(Window parent, int x, int y, int position, int showNumbers);

// Shows the character at the 1-based Learning List position: stops a running
// animation, takes the character's strokes and record, draws the glyph.
void showCharacter(int position);

// Stops a running animation; a changed flag redraws the glyph with or
// without the stroke numbers.
void setShowNumbers(int flag);

// Stops a running animation and destroys the window and its surface.
void destroyReviewView();

// The view, for its Animate button (startAnimation) and for tests.
HanziView& reviewView();
