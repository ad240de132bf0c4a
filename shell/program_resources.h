#pragma once
// The program's resources: the string table, the main menu and its menu bar,
// the shortcut keys and the About text. The program installs them into the
// platform's resource loaders (platform/resources.h) at start-up.

// The ids the program loads them by.
constexpr int kTitleString = 1;          // the main window's title
constexpr int kMainMenu = 102;           // menu and menu bar
constexpr int kMainAccelerators = 3;     // the shortcut keys
constexpr int kAboutTextResource = 51000;  // of type "TEXT"

// Installs the program's table; a test host that makes the program's menu
// bar or loads its strings calls it where the program does.
void installProgramResources();
