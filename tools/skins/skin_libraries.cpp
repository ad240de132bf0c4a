// What goes into each library file.
#include "tools/skins/skins.h"

// Draws the bitmaps anew on each call and pairs them with the numbers they are filed under. Both
// panel corner sets come from one function, with radius 3 for 610 and 5 for 620.
std::vector<NumberedBitmap> controlSkinLibrary() {
    return {
        {4, toLibraryBitmap(drawButtonSkin())},
        {400, toLibraryBitmap(drawCheckMark())},
        {610, toLibraryBitmap(drawPanelCorners(3))},
        {620, toLibraryBitmap(drawPanelCorners(5))},
        {7000, toLibraryBitmap(drawFramePieces())},
        {7101, toLibraryBitmap(drawMoreArrows())},
        {7200, toLibraryBitmap(drawDropDownArrows())},
        {810, toLibraryBitmap(drawTitleBarBackground())},
        {820, toLibraryBitmap(drawCloseButtons())},
        {850, toLibraryBitmap(drawTitleIcons())},
    };
}

// Each number must stay paired with its own drawing.
std::vector<NumberedBitmap> pictureLibrary() {
    return {
        {13465, toLibraryBitmap(drawQuestionIcon())},
        {13466, toLibraryBitmap(drawInformationIcon())},
        {16000, toLibraryBitmap(drawBullets())},
    };
}
