#pragma once
// The main window: the program's only top-level window.
#include "platform/window.h"

// Declares the main window class (also used by the single-instance check).
void registerMainWindowClass();
extern const char kMainWindowClass[];

Window mainWindow();
Window mainMenuBar();
