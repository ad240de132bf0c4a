#pragma once
// The Review window: pages through the Learning List and shows each
// character in the review view (glyph, stroke numbers, stroke animation) and
// the detail panel (meaning, pinyin, stroke count, radical). A pop-up of
// class "ReviewWindow" laid exactly over the main window; it changes nothing
// in the learner's state and plays no sound of its own.

// The main window's "Review List" button. Nothing happens when the Learning
// List is empty; otherwise the window opens on its first character.
void openReview();

// The Close button: stops the animation, stores the window's offset from
// the main window (settings slots 3 and 4) and destroys the window.
void closeReview();
