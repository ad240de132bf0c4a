#pragma once
// FrameBox (class "BFC"): a skinned rectangular border, optionally with a
// small title set into its top edge. Its window covers only the border (its
// shape is the outer rectangle minus the inner one), so the controls inside
// stay visible and get the stylus.
//
// The owner holds the control in an Owned handle (widgets/widget_handle.h)
// or keeps the object in place until destroy: its window holds on to it.
#include <string>

#include "platform/bitmap_library.h"
#include "platform/region.h"
#include "platform/window.h"

struct FrameBox {
    int x = 0, y = 0, width = 0;
    int height = 0;          // window height + title offset: the height the drawing uses
    std::u16string title;
    bool hasTitle = false;
    int titleOffset = 0;     // 6 with a title: the border starts this far below the window's top
    int titleWidth = 0;      // the title's width in its font + 8
    Window window = Window::None;
    Region shape;
};

// Declares "BFC" and loads the frame image (bitmap 7000 of the skin library).
// Once, while the main window is created.
void setUpFrameBoxClass(Window mainWindow, const BitmapLibrary* skinLibrary);
// Frees the frame image (program end, tests).
void releaseFrameBoxClass();

// The window covers (x, y, width, height) of the parent; `title` may be null.
void create(FrameBox& frame, Window parent, int x, int y, int width, int height, const char16_t* title);
void destroy(FrameBox& frame);
