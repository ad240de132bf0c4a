#pragma once
// What the learner is told about their own files: at start the files that
// cannot be read (the program then ends), and while it runs a save that
// fails (once, until saving works again).
#include "platform/window.h"

// Routes the data layer's save failures to a message box. The box is shown
// from the message loop, never inside the write that failed (an exercise's
// click, the audit); a failure before the main window exists waits for it.
void installSaveFailureMessages();
// Shows a save failure that came before the main window existed.
void showSaveFailureLater(Window mainWindow);
// Ends the routing (the program's end).
void removeSaveFailureMessages();

// The start-up check after the character database: when a learner file
// exists but cannot be read (or an interrupted change or first-start copy
// cannot be finished), a message box names each file and the reason, the
// same lines go to standard error, and false ends the program with exit
// status 1, having written nothing.
bool learnerFilesReadable(Window mainWindow);
