#pragma once
// The places where later parts of the program join the main window's
// creation, painting and commands. Each is called at its fixed point of the
// creation order (shell/main_window.cpp); until those parts exist they do
// nothing (shell/start_up_hooks.cpp).
#include "platform/surface.h"
#include "platform/window.h"

// Open exercise -1 and the widget kit's window classes and shared images.
void setUpWidgetKit(Window mainWindow);
// The screen size check, then the Chinese font check. False ends the program
// (exit code 0) before the menu bar and the data files.
bool passStartUpChecks(Window mainWindow);
// Radical table, the six buttons, character list, scores and the three panels.
void buildMainScreen(Window mainWindow);
// The main screen's background, painted over the whole client area.
void paintMainScreen(Surface* surface, int width, int height);
// The About window (command 41001 and Ctrl+A).
void openAboutWindow();
// The other menu commands; false when the command is not the program's.
bool runMenuCommand(int command);
