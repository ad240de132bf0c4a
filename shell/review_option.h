#pragma once
// "Review Completed Characters" and "Progress" of the Options menu, and the
// note after a round of exercises that says which characters were
// completed, came back for review or are new.
#include "platform/window.h"

// Checks the item as the setting says.
void showReviewCompletedItem(Window menuBar);
// The item's command: turns the option over, stores it and checks the item.
void toggleReviewCompleted(Window menuBar);
// The Progress window.
void openProgress();
// "Do Exercises" on an empty Learning List once every character has been
// met: with the option on and characters due, an audit brings them back
// (and says so). Returns whether the list holds something now.
bool bringBackIntoEmptyList();
// After the audit that ends a round of "Do Exercises": one message box
// naming what the audit completed and brought back (nothing when it did
// neither, or while the option is off). tellWhatTheRoundChanged posts it
// (CommandRoundNote) to come once the message in hand is done.
void tellWhatTheRoundChanged();
void showRoundNote();
