#pragma once
// Stroke practice: the "WritingExWindow" pop-up over the main window works
// through the Learning List one character at a time. It shows the current
// character's strokes with numbers and direction arrows ("Strokes"),
// animates them ("Animate"), or lets the learner trace them in the practice
// view ("Practice"), judged while they are drawn (stroke_tracing.h) with the
// findings listed in the feedback panel. It records nothing: neither the
// scores nor the Learning List change.
//
// One window at a time; its state is module-level, like every window's.
#include <cstdint>

#include "hanzi/hanzi_view.h"
#include "practice/feedback_panel.h"
#include "practice/stroke_tracing.h"

// Opens the window over the main window on the Learning List's first
// character; does nothing when the list is empty or the window is open.
void openWritingExercise();
// The Close button: stops the animation and destroys the window (nothing
// when it is not open).
void closeWritingExercise();

// Shows the character at the current position: its strokes with numbers and
// arrows, the "Current Hanzi:" page, everything of the last attempt reset.
void loadCharacter();

// A feedback line (kinds as FindingKind). Ignored while no attempt runs; a
// fatal line ends the attempt, plays sound 0 and makes Restart flash.
void postFeedback(const char16_t* text, int kind);

// Redraws the feedback panel (the instructions only on entering practice
// mode and after Restart, until the first finding).
void drawFeedback(int repaint, int showInstructions);

// What tests and the benchmark look at.
struct WritingExerciseView {
    Window window = Window::None;
    const HanziView* practiceView = nullptr;
    Window feedbackPanel = Window::None;
    const PracticeState* practice = nullptr;
    const FeedbackLines* lines = nullptr;
    int position = 0;
    int count = 0;
};
// Null members when the window is closed.
WritingExerciseView writingExercise();
