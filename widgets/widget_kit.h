#pragma once
// The widget kit's window classes and shared images, set up once by the
// window that hosts the controls (the main window, or the test host) and
// released when it is destroyed.
#include "platform/bitmap_library.h"
#include "platform/window.h"

// The list control the list views are built on (before the widget kit).
void setUpListControls();
// Every control class and shared image, in the order the controls rely on;
// the message boxes take their icons from the picture library.
void setUpWidgetKit(Window mainWindow, const BitmapLibrary* skinLibrary, const BitmapLibrary* pictureLibrary);
void releaseWidgetKit();
