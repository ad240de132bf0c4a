// Button skin, check mark, drop-down and "more" arrows.
#include <cmath>

#include "tools/skins/skin_palette.h"
#include "tools/skins/skins.h"

namespace {

struct ButtonLook {
    Color edge;
    Color top;
    Color bottom;
    Color innerTop;     // the line under the top edge
    Color innerBottom;  // the line over the bottom edge
};

// One 30x22 frame. The middle ten columns are stretched to any width, so
// every row is one colour across them; the rounding stays in the caps.
void drawButtonFrame(Raster& skin, int left, const ButtonLook& look) {
    const double radius = 3.2;
    fillRect(skin, Rect{left, 0, left + 30, 22}, palette::white);
    paintShape(skin, roundedBoxShape(left, 0, left + 30, 22, radius), look.edge, Rect{left, 0, left + 30, 22});
    for (int y = 1; y < 21; ++y) {
        Color row = mixColors(look.top, look.bottom, (y - 1) / 19.0);
        if (y == 1) row = look.innerTop;
        if (y == 20) row = look.innerBottom;
        paintShape(skin, roundedBoxShape(left + 1, 1, left + 29, 21, radius - 1), row,
                   Rect{left + 1, y, left + 29, y + 1});
    }
}

}  // namespace

Raster drawButtonSkin() {
    Raster skin = makeRaster(120, 22, palette::white);
    drawButtonFrame(skin, 0, {palette::edgeReady, palette::faceTop, palette::faceBottom, palette::white, 0xCDD3EA});
    drawButtonFrame(skin, 30, {palette::edgeIdle, palette::faceTop, palette::faceBottom, palette::white, 0xD6DAE8});
    drawButtonFrame(skin, 60, {palette::blue, palette::pressedTop, palette::pressedBottom, 0x9EACDE, 0xD8DFF6});
    drawButtonFrame(skin, 90, {palette::disabledEdge, palette::disabledTop, palette::disabledBottom, 0xD2D2D2,
                               0xB6B6B6});
    return skin;
}

Raster drawCheckMark() {
    // Drawn at (3, 2) of a 12x12 box whose border runs along the mark's top
    // row and its eleventh column: those stay white so that the AND-copy
    // keeps the border.
    Raster mark = makeRaster(12, 12, palette::white);
    Rect inside{0, 1, 10, 11};
    paintShape(mark, capsuleShape(1.7, 6.0, 4.0, 8.6, 1.15), palette::navy, inside);
    paintShape(mark, capsuleShape(4.0, 8.6, 8.9, 2.6, 1.15), palette::navy, inside);
    return mark;
}

Raster drawDropDownArrows() {
    Raster arrows = makeRaster(48, 15, palette::white);
    struct Look {
        Color fill, edge, arrow;
        double drop;
    };
    const Look looks[] = {
        {palette::white, palette::white, palette::navy, 0},
        {palette::paleBlue, palette::blue, palette::blue, 0},
        {0xC4CEF2, palette::navy, palette::navy, 1},
    };
    for (int frame = 0; frame < 3; ++frame) {
        const Look& look = looks[frame];
        double left = 16.0 * frame;
        Rect cell{16 * frame, 0, 16 * frame + 16, 15};
        if (frame == 0) {
            verticalLine(arrows, cell.left + 1, 2, 13, palette::stripe);
        } else {
            paintShape(arrows, roundedBoxShape(left + 1, 0.5, left + 16, 14.5, 2.5), look.edge, cell);
            paintShape(arrows, roundedBoxShape(left + 2, 1.5, left + 15, 13.5, 1.5), look.fill, cell);
        }
        double cx = left + 8.5, cy = 7.0 + look.drop;
        paintShape(arrows, polygonShape({{cx - 4, cy - 2}, {cx + 4, cy - 2}, {cx, cy + 2.5}}), look.arrow, cell);
    }
    return arrows;
}

Raster drawMoreArrows() {
    // Cells at x 0 and 9 point left (spare), at 18 and 27 right: the normal
    // and the pressed "show the whole text" arrow.
    Raster arrows = makeRaster(36, 8, palette::white);
    const Color colours[] = {palette::navy, palette::brightBlue, palette::navy, palette::brightBlue};
    for (int cell = 0; cell < 4; ++cell) {
        double left = 9.0 * cell;
        bool right = cell >= 2;
        bool pressed = cell % 2 == 1;
        double shift = pressed ? 1 : 0;
        std::vector<Spot> triangle = right ? std::vector<Spot>{{left + 2 + shift, 0.5}, {left + 7 + shift, 4},
                                                               {left + 2 + shift, 7.5}}
                                           : std::vector<Spot>{{left + 7 - shift, 0.5}, {left + 2 - shift, 4},
                                                               {left + 7 - shift, 7.5}};
        paintShape(arrows, polygonShape(triangle), colours[cell], Rect{9 * cell, 0, 9 * cell + 9, 8});
    }
    return arrows;
}
