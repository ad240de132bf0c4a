#pragma once
// The start-up checks that run inside the main window's creation, after the
// widget kit is set up and before the menu bar and the learner's files.
#include "platform/window.h"

// The screen size check, then the Chinese font check. False ends the program
// (exit code 0) before the menu bar and the data files.
bool passStartUpChecks(Window mainWindow);

// Whether "chars.dat" can be used; when it cannot, a message box names the
// file and false ends the program (exit status 1) before any of the
// learner's files is read or written.
bool characterDatabaseUsable(Window mainWindow);

// Whether a start-up check ended the program on purpose, and with which
// exit status (0: the learner chose No; 1: it cannot run, and said why).
// A main window that fails without one of them is a failure nobody was told.
bool startUpEndedOnPurpose(int& exitCode);
void endStartUpOnPurpose(int exitCode);
void resetStartUpEnd();
