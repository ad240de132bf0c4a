#pragma once
// Every bitmap the program loads from its two resource libraries, drawn in
// code. Frame layouts follow what the controls copy out of them.
#include <vector>

#include "platform/bitmaps/bitmap_library_file.h"
#include "tools/skins/raster.h"

// "ag.dll": control skins.
Raster drawButtonSkin();        // 4: four 30x22 frames: ready, idle, pressed, disabled
Raster drawCheckMark();         // 400: 12x12 dark mark on white
Raster drawPanelCorners(int radius);  // 610, 620: corner pieces of the sunken panel (radius up to 5)
Raster drawFramePieces();       // 7000: frame box corners and edges
Raster drawMoreArrows();        // 7101: four 9x8 arrow cells
Raster drawDropDownArrows();    // 7200: three 16x15 frames: normal, active, pressed
Raster drawTitleBarBackground();  // 810
Raster drawCloseButtons();      // 820: three 19x14 frames: normal, hot, pressed
Raster drawTitleIcons();        // 850: two 12x12 frames: normal, hot

// "picmain.dll": pictures.
Raster drawQuestionIcon();      // 13465
Raster drawInformationIcon();   // 13466
Raster drawBullets();           // 16000: four 17x16 cells

std::vector<NumberedBitmap> controlSkinLibrary();
std::vector<NumberedBitmap> pictureLibrary();

// The title bar's background colour of a row, shared by the pieces drawn on it.
Color titleBarRow(int row);

// The panel's ring greys (outer and inner ring, each top, right, bottom, left).
struct PanelRing {
    Color top, right, bottom, left;
};
constexpr PanelRing panelOuterRing{0x999999, 0xE4E4E4, 0xF9F9F9, 0x8F8F8F};
constexpr PanelRing panelInnerRing{0xB4B4B4, 0xE1E1E1, 0xF2F2F2, 0xC6C6C6};
