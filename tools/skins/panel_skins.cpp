// Corner pieces of the sunken panel and the pieces of the frame box. Each is
// cut from a whole model of the finished border, so that the pieces meet the
// straight edges the program draws (or stretches) without a seam.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/skins/skin_palette.h"
#include "tools/skins/skins.h"

namespace {

struct Corner {
    double cx, cy;        // centre of the rounding
    Rect square;          // the pixels the rounding replaces
    Color startOuter, endOuter, startInner, endInner;  // ring colours at the two ends
    double startAngle;    // direction of the first side, radians (y grows downwards)
};

// Paints one rounded corner of a ring model: bands of one pixel at distances
// [radius - 1, radius) and [radius - 2, radius - 1) from the centre, their
// colour turning from one side's to the other's; `outside` and `inside` give
// the colour of the rest of the square by row.
template <typename RowColour>
void paintRoundedCorner(Raster& model, const Corner& c, double radius, const Color* bandColours[2],
                        int bands, RowColour outside, RowColour inside) {
    constexpr int samples = 6;
    constexpr int maxBands = 3;
    bands = std::min(bands, maxBands);
    for (int y = c.square.top; y < c.square.bottom; ++y) {
        for (int x = c.square.left; x < c.square.right; ++x) {
            double angle = std::atan2(y + 0.5 - c.cy, x + 0.5 - c.cx);
            double turn = std::fabs(std::remainder(angle - c.startAngle, 2 * std::numbers::pi)) / (std::numbers::pi / 2);
            // Each side's colour holds for the first and last fifth of the
            // turn, so the rounding meets the straight edges exactly.
            turn = std::clamp((turn - 0.2) / 0.6, 0.0, 1.0);
            double shares[maxBands + 2] = {};  // outside, band 0, band 1, ..., inside
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    double d = std::hypot(x + (sx + 0.5) / samples - c.cx, y + (sy + 0.5) / samples - c.cy);
                    int band = static_cast<int>(std::floor(radius - d));  // 0 = outermost band
                    int slot = d >= radius ? 0 : band < bands ? band + 1 : bands + 1;
                    shares[slot] += 1.0 / (samples * samples);
                }
            }
            double r = 0, g = 0, b = 0;
            auto add = [&](Color colour, double share) {
                r += ((colour >> 16) & 0xFF) * share;
                g += ((colour >> 8) & 0xFF) * share;
                b += (colour & 0xFF) * share;
            };
            add(outside(y), shares[0]);
            for (int band = 0; band < bands; ++band) {
                add(mixColors(bandColours[0][band], bandColours[1][band], turn), shares[band + 1]);
            }
            add(inside(y), shares[bands + 1]);
            setPixel(model, x, y,
                     static_cast<Color>(std::lround(r)) << 16 | static_cast<Color>(std::lround(g)) << 8 |
                         static_cast<Color>(std::lround(b)));
        }
    }
}

}  // namespace

Raster drawPanelCorners(int radius) {
    // A 40x40 panel drawn as the program draws it: white inside, the outer
    // ring along the edge and the inner ring inside it.
    const int w = 40, h = 40;
    const PanelRing& o = panelOuterRing;
    const PanelRing& i = panelInnerRing;
    Raster model = makeRaster(w, h, palette::white);
    horizontalLine(model, 0, w - 1, 0, o.top);
    verticalLine(model, w - 1, 0, h - 1, o.right);
    horizontalLine(model, 1, w, h - 1, o.bottom);
    verticalLine(model, 0, 1, h, o.left);
    horizontalLine(model, 1, w - 2, 1, i.top);
    verticalLine(model, w - 2, 1, h - 2, i.right);
    horizontalLine(model, 2, w - 1, h - 2, i.bottom);
    verticalLine(model, 1, 2, h - 1, i.left);

    const double pi = std::numbers::pi;
    const double r = radius;
    auto white = [](int) { return palette::white; };
    const Corner corners[] = {
        {r, r, Rect{0, 0, radius, radius}, o.top, o.left, i.top, i.left, -pi / 2},
        {w - r, r, Rect{w - radius, 0, w, radius}, o.top, o.right, i.top, i.right, -pi / 2},
        {w - r, h - r, Rect{w - radius, h - radius, w, h}, o.bottom, o.right, i.bottom, i.right, pi / 2},
        {r, h - r, Rect{0, h - radius, radius, h}, o.bottom, o.left, i.bottom, i.left, pi / 2},
    };
    for (const Corner& c : corners) {
        const Color starts[2] = {c.startOuter, c.startInner};
        const Color ends[2] = {c.endOuter, c.endInner};
        const Color* bands[2] = {starts, ends};
        paintRoundedCorner(model, c, r, bands, 2, white, white);
    }

    // Pieces: top-left 7x7 at x 0, top-right 7x6 at 8, bottom-right 6x6 at
    // 16, bottom-left 6x6 at 23.
    Raster pieces = makeRaster(29, 7, palette::white);
    blit(pieces, crop(model, 0, 0, 7, 7), 0, 0);
    blit(pieces, crop(model, w - 7, 0, 7, 6), 8, 0);
    blit(pieces, crop(model, w - 6, h - 6, 6, 6), 16, 0);
    blit(pieces, crop(model, 0, h - 6, 6, 6), 23, 0);
    return pieces;
}

Raster drawFramePieces() {
    // The frame is three lines (halo, line, halo) around a striped inside,
    // on a striped outside. Top and bottom share one stretched column, left
    // and right one tiled block, so the three lines read the same from both
    // sides. The model is 41 rows high so that the bottom corners start on an
    // even row, as they do in every frame box the program makes.
    const int w = 40, h = 41;
    const Color lines[3] = {palette::frameHalo, palette::frameLine, palette::frameHalo};
    Raster model = makeRaster(w, h, palette::white);
    for (int y = 0; y < h; ++y) horizontalLine(model, 0, w, y, stripedRow(y));
    for (int k = 0; k < 3; ++k) {
        horizontalLine(model, k, w - k, k, lines[k]);
        horizontalLine(model, k, w - k, h - 1 - k, lines[k]);
        verticalLine(model, k, k, h - k, lines[k]);
        verticalLine(model, w - 1 - k, k, h - k, lines[k]);
    }
    const double r = 8.5;
    const int square = 9;
    const double pi = std::numbers::pi;
    const Corner corners[] = {
        {r, r, Rect{0, 0, square, square}, 0, 0, 0, 0, -pi / 2},
        {w - r, r, Rect{w - square, 0, w, square}, 0, 0, 0, 0, -pi / 2},
        {w - r, h - r, Rect{w - square, h - square, w, h}, 0, 0, 0, 0, pi / 2},
        {r, h - r, Rect{0, h - square, square, h}, 0, 0, 0, 0, pi / 2},
    };
    const Color* bands[2] = {lines, lines};
    for (const Corner& c : corners) paintRoundedCorner(model, c, r, bands, 3, stripedRow, stripedRow);

    // Corners 13x13 at x 0, 14, 28, 42; the edge column (1x3) at x 56 and
    // the side block (3x2) at (56, 3).
    Raster pieces = makeRaster(59, 13, palette::white);
    blit(pieces, crop(model, 0, 0, 13, 13), 0, 0);
    blit(pieces, crop(model, w - 13, 0, 13, 13), 14, 0);
    blit(pieces, crop(model, 0, h - 13, 13, 13), 28, 0);
    blit(pieces, crop(model, w - 13, h - 13, 13, 13), 42, 0);
    blit(pieces, crop(model, w / 2, 0, 1, 3), 56, 0);
    blit(pieces, crop(model, 0, 20, 3, 2), 56, 3);
    return pieces;
}
