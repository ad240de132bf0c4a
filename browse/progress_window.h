#pragma once
// The Progress window (Options "Progress"): what the learner has completed,
// what is on the list and coming due, how returns went, completions per
// week over twelve weeks with the running total, the reviews due on each of
// the next fourteen days and the characters most often forgotten. A pop-up
// of class "ProgressWindow" laid over the main window, as Review is; it
// changes nothing in the learner's state.

void openProgressWindow();
void closeProgressWindow();
bool isProgressWindowOpen();
