#pragma once
// Sounds and the help document.
#include "platform/window.h"

// Plays "res/N.wav" of the program directory asynchronously; a new sound
// replaces the one playing; a missing file is silent.
void playSound(int number);
// Opens "help/help.htm" of the program directory in the desktop's viewer.
void openHelp(Window owner);
