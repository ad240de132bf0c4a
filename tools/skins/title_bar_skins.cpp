// The message box's title bar: background, close button and title icon.
#include "tools/skins/skin_palette.h"
#include "tools/skins/skins.h"

Color titleBarRow(int row) {
    if (row >= 19) return 0xC9CEE4;  // a line between the bar and the box
    return mixColors(palette::white, 0xDDE2F2, row / 18.0);
}

Raster drawTitleBarBackground() {
    // The bar uses column 2 at its left end, column 5 stretched, and columns
    // 3 to 6 at its right end: every column is the same so any of them fits.
    Raster bar = makeRaster(7, 20, palette::white);
    for (int y = 0; y < 20; ++y) horizontalLine(bar, 0, 7, y, titleBarRow(y));
    return bar;
}

namespace {

// A piece drawn at `top` of the bar starts on the bar's own colours.
Raster onTitleBar(int width, int height, int top) {
    Raster piece = makeRaster(width, height, palette::white);
    for (int y = 0; y < height; ++y) horizontalLine(piece, 0, width, y, titleBarRow(top + y));
    return piece;
}

}  // namespace

Raster drawCloseButtons() {
    Raster buttons = onTitleBar(57, 14, 4);  // drawn at y = 4
    struct Look {
        Color edge, fill, cross;
    };
    const Look looks[] = {
        {0, 0, palette::grey},
        {palette::blue, palette::paleBlue, palette::blue},
        {palette::navy, palette::blue, palette::white},
    };
    for (int frame = 0; frame < 3; ++frame) {
        const Look& look = looks[frame];
        double left = 19.0 * frame;
        Rect cell{19 * frame, 0, 19 * frame + 19, 14};
        if (frame > 0) {
            paintShape(buttons, roundedBoxShape(left + 1, 0, left + 18, 14, 3), look.edge, cell);
            paintShape(buttons, roundedBoxShape(left + 2, 1, left + 17, 13, 2), look.fill, cell);
        }
        double cx = left + 9.5, cy = 7.0, arm = 3.2;
        paintShape(buttons, capsuleShape(cx - arm, cy - arm, cx + arm, cy + arm, 0.8), look.cross, cell);
        paintShape(buttons, capsuleShape(cx - arm, cy + arm, cx + arm, cy - arm, 0.8), look.cross, cell);
    }
    return buttons;
}

Raster drawTitleIcons() {
    // A small seal with the character 中 cut out of it, grey while the bar is
    // idle, blue while the stylus is over it.
    Raster icons = onTitleBar(24, 12, 5);  // drawn at y = 5
    const Color colours[] = {0x8C8C9C, palette::blue};
    for (int frame = 0; frame < 2; ++frame) {
        int left = 12 * frame;
        Rect cell{left, 0, left + 12, 12};
        paintShape(icons, roundedBoxShape(left + 0.5, 0.5, left + 11.5, 11.5, 2.2), colours[frame], cell);
        fillRect(icons, Rect{left + 3, 4, left + 9, 5}, palette::white);
        fillRect(icons, Rect{left + 3, 7, left + 9, 8}, palette::white);
        fillRect(icons, Rect{left + 3, 4, left + 4, 8}, palette::white);
        fillRect(icons, Rect{left + 8, 4, left + 9, 8}, palette::white);
        fillRect(icons, Rect{left + 5, 2, left + 7, 10}, palette::white);
    }
    return icons;
}
