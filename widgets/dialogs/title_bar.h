#pragma once
// The skinned title bar of the program's own pop-up boxes (the message box):
// a 20-pixel bar with a small icon, a title and a close button, drawn from
// three shared images of the skin library (bitmap 810 the bar, 820 the close
// button in three 19 x 14 frames normal / hot / pressed, 850 the icon in two
// 12 x 12 frames normal / hot).
//
// The bar is not a window: it is drawn into its owner window, and the owner's
// procedure hands it the stylus events (in the owner's client coordinates).
//
//   TitleBar bar;
//   create(bar, boxWindow, 210, 20, u"Penvesta Chinese");
//   draw(bar, paintSurface);                        // in the owner's Paint
//   if (stylusUp(bar, x, y)) { /* released on the close button */ }
//   destroy(bar);
#include <string>
#include <string_view>

#include "platform/bitmap_library.h"
#include "platform/surface.h"
#include "platform/window.h"

// Looks of the title (text and icon) and of the close button.
enum TitleBarState : int {
    TitleBarNormal = 0,
    TitleBarHot = 1,      // the stylus is over it
    TitleBarPressed = 2,
};

constexpr int kTitleBarMaxTitle = 255;

struct TitleBar {
    int width = 0;
    int height = 20;
    std::u16string title;  // at most kTitleBarMaxTitle units
    int titleState = TitleBarNormal;
    int closeState = TitleBarNormal;
    Rect closeRect;        // (width - 25, 4, width - 6, 18)
    Window owner = Window::None;
    int serial = 0;        // its entry in the list of live title bars
};

// Loads the bar, close button and icon images once, while the main window is
// created.
void loadTitleBarImages(Window mainWindow, const BitmapLibrary* skinLibrary);
// Frees them again (program end, tests).
void releaseTitleBarImages();

void create(TitleBar& bar, Window owner, int width, int height, std::u16string_view title);
void destroy(TitleBar& bar);

// Draws the whole bar into the surface; null draws it on the owner window.
void draw(TitleBar& bar, Surface* surface);

// Stylus events in the owner's client coordinates. stylusUp returns 1 when
// the stylus was lifted on the close button (wherever the press began).
void stylusMoved(TitleBar& bar, int x, int y);
void stylusDown(TitleBar& bar, int x, int y);
int stylusUp(TitleBar& bar, int x, int y);

// How many title bars exist now (each is listed from create to destroy).
int liveTitleBarCount();
