#pragma once
// The stroke animation: a thread of its own draws a view's strokes one after
// another into the view's surface, with the pauses a learner can follow
// (150 ms after the grey skeleton, 400 ms after each marker and arrow, 200 ms
// after a corner point and 12 ms after every other point).
//
// The thread reads only the view's StrokeBuffer, which the user-interface
// thread filled before starting it; it never touches the character database.
// It sleeps through the platform's thread sleep, so a headless run's virtual
// clock steps it exactly. The button that started it is held down while it
// runs and released exactly once, on the user-interface thread: by
// stopAnimation, or when the view's window learns that the thread ended.
#include "hanzi/hanzi_view.h"
#include "platform/messages.h"

// Holds the button down and starts the thread on the view's buffer, which
// was filled when the view's character was shown. Does nothing while an
// animation of the view runs.
void startAnimation(HanziView& view, SkinButton* button);

// Tells a running animation to stop and waits until its thread has stopped
// drawing; then releases the button. Does nothing when no animation runs.
// Every drawing into the view on the user-interface thread comes after this.
void stopAnimation(HanziView& view);

// The message the animation thread posts to the view's window when it ends.
Msg animationEndedMessage();
// The view's window received it: joins a thread that ended by itself and
// releases its button.
void finishEndedAnimation(HanziView& view);
