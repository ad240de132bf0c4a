#pragma once
// The writing exercise's own state, shared by its window (writing_exercise.cpp)
// and its stylus handling (tracing_input.cpp). Not for other modules.
#include "hanzi/hanzi_view.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "practice/feedback_panel.h"
#include "practice/stroke_tracing.h"
#include "widgets/controls/skin_button.h"
#include "widgets/widget_handle.h"

enum WritingButton : int {
    ButtonStrokes,
    ButtonAnimate,
    ButtonPractice,
    ButtonRestart,
    ButtonPrevious,
    ButtonNext,
    ButtonClose,
    kWritingButtons
};

struct WritingExercise {
    Window window = Window::None;
    HanziView view;                   // the practice view, 130 x 130
    Window feedbackPanel = Window::None;
    Surface* feedbackSurface = nullptr;
    Owned<SkinButton> buttons[kWritingButtons];
    int position = 0;                 // 0-based position in the Learning List
    int count = 0;                    // Learning List entries when the window opened
    char16_t hanzi = 0;
    PracticeState practice;
    FeedbackLines lines;
};

WritingExercise& writingState();
SkinButton& writingButton(WritingButton which);

// The practice view's window hands its stylus messages here.
void practiceViewStylus(Msg msg, int x, int y);

// A finding's line as the judgement decided to post it (the judgement has
// already applied the rule that nothing is posted after a fatal finding).
void showFeedbackLine(const char16_t* text, int kind);

// The practice view redrawn as the grey skeleton that the learner traces.
void drawTracingSkeleton();
