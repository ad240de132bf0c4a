#pragma once
// The main window: the program's only top-level window.
#include "platform/bitmap_library.h"
#include "platform/window.h"

// Declares the main window class (also used by the single-instance check).
void registerMainWindowClass();
extern const char kMainWindowClass[];

Window mainWindow();
Window mainMenuBar();
// The resource libraries "ag.dll" (control skins) and "picmain.dll"
// (pictures), loaded when the main window is created; null when missing.
const BitmapLibrary* skinLibrary();
const BitmapLibrary* pictureLibrary();
