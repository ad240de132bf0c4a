#pragma once
// The drawing helpers that give every window the same look: the ruled
// background, the sunken white panel with rounded corners, the thin double
// frame of pop-up boxes, section labels, shortening of texts that do not fit,
// and the message pump used by modal loops and long operations.
//
// They draw into the surface handed to them and keep no state apart from the
// two panel-corner images. Every pen and font they make is gone again when
// they return. User-interface thread only.
#include <string>
#include <string_view>

#include "platform/bitmap_library.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/window.h"

// The ruled background of every window: white with a 1-pixel line on every
// second row from y down to y + height inclusive (the last line may lie one
// row below the filled area). Lines are look::kStripeDark when `darker` is
// nonzero, else look::kStripePale.
void drawStripes(Surface* surface, int x, int y, int width, int height, int darker);

// The ruled background over `area` (a repainted part of a window), started on
// the even row at or above its top so that it lines up with the stripes
// around it.
void drawStripesOver(Surface* surface, const Rect& area, int darker);

// Frames the window's whole client area with two 1-pixel rings: the outer one
// look::kFrameLight when `light` is nonzero, else look::kFrameDark; the inner one white.
void drawDoubleFrame(Window window, Surface* surface, int light);

// Loads the two panel-corner images (bitmaps 610 and 620 of the skin
// library) once, while the main window is created.
void loadPanelCorners(Window mainWindow, const BitmapLibrary* skinLibrary);
// Frees them again (program end, tests).
void releasePanelCorners();

// A white panel with the sunken border; style 0 rounds its corners with
// image 610, any other style with 620.
void drawPanel(Surface* surface, int width, int height, int style);
void drawPanel(Surface* surface, int x, int y, int width, int height, int style);
// The sunken border alone.
void drawPanelBorder(Surface* surface, int width, int height, int style);
void drawPanelBorder(Surface* surface, int x, int y, int width, int height, int style);

// Font kinds of drawLabel.
enum LabelFont : int {
    LabelVerdana = 0,
    LabelTimes = 1,
    LabelTahomaBold = 2,
    LabelTahoma = 3,
    LabelTahomaBold2 = 4,
    LabelArial = 9,
    LabelVerdanaBold = 10,
    LabelTimesBold = 11,
};
// A one-line label in the font of `kind` at `characterHeight` pixels: navy
// when enabled, pale grey when not; bold Tahoma (kind 2) enabled gets a grey
// shadow two pixels right and below, Arial (kind 9) is always grey.
void drawLabel(Surface* surface, int x, int y, std::u16string_view text, int characterHeight, int kind, int enabled);

// Takes every message waiting in the queue, translates and dispatches it,
// then yields the rest of the time slice. Keeps the screen alive while a
// modal loop waits or before a long operation.
void pumpMessages();

// Shortens `text` in place to fit `maximumWidth` in the font selected into
// the surface, ending it with "..": returns 1 when it was shortened, else 0.
// At least four characters are kept, even when the result is still too wide.
int fitText(const Surface* surface, int maximumWidth, std::u16string& text);

// A stored text of a record's field: `length` units, but none below zero and
// never more than maxUnits, so that a damaged length cannot read past the field.
std::u16string_view storedText(const char16_t* field, int length, int maxUnits);

// Draws a stored text at (x, y), shortened by fitText to fitWidth.
void drawStoredField(Surface* surface, int x, int y, int fitWidth, const char16_t* field, int length, int maxUnits);

// Copies a window's off-screen surface to it in its paint handler; a null
// surface leaves the window as the paint finds it.
void paintFromSurface(Window window, const Surface* surface);

// A font for a control: antialiased, Western character set (every caller
// deletes it with text::deleteFont when done).
text::Font* createControlFont(const char* face, int characterHeight, int weight);
