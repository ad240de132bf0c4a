#pragma once
// "Traditional Characters" of the Options menu: while it is on, every
// character is shown, asked, animated, judged and searched in its
// traditional form ("tchars.dat", the same ids as "chars.dat"), drawn with
// the Chinese face's Taiwan variant.
#include "platform/window.h"

// At start-up, once the menu bar exists: checks "tchars.dat" as "chars.dat"
// was checked (a missing or damaged one greys the item with one line on
// standard error), chooses the script the setting asks for and checks the
// item as it says.
void prepareTraditionalOption(Window menuBar);
// The item's command: turns the option over, stores it, switches every
// reader of the character database and the Chinese face, closes the windows
// that hold characters of the other script and redraws the main screen.
void toggleTraditionalCharacters(Window menuBar);
// Greys the item while an exercise is open: its question was drawn in one
// script and is judged in it.
void enableTraditionalItem(Window menuBar, bool noExerciseOpen);
