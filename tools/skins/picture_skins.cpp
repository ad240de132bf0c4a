// The message box icons and the answer bullets.
#include <cmath>
#include <numbers>

#include "tools/skins/skin_palette.h"
#include "tools/skins/skins.h"

namespace {

// A round blue badge on the message box's ruled background (the icon's top
// row falls on a ruled line).
Raster badge() {
    Raster icon = makeRaster(32, 32, palette::white);
    for (int y = 0; y < 32; ++y) horizontalLine(icon, 0, 32, y, stripedRow(y));
    paintShape(icon, discShape(16, 16, 15.2), palette::white);
    for (int y = 1; y < 31; ++y) {
        Color row = mixColors(0x3A52E0, palette::navy, (y - 1) / 29.0);
        paintShape(icon, discShape(16, 16, 14.0), row, Rect{0, y, 32, y + 1});
    }
    // A soft highlight across the upper part.
    paintShape(icon, [](double x, double y) { return std::hypot(x - 16, y - 16) < 13 && std::hypot(x - 16, y - 4) < 13; },
               0x6A7EF0);
    return icon;
}

}  // namespace

Raster drawQuestionIcon() {
    Raster icon = badge();
    const double cx = 16, cy = 12.5;
    // The hook: a ring open at the lower left, then the stem and the dot.
    paintShape(icon, [=](double x, double y) {
        double d = std::hypot(x - cx, y - cy);
        double angle = std::atan2(y - cy, x - cx) * 180 / std::numbers::pi;
        return d < 6.4 && d >= 3.6 && !(angle > 45 && angle < 165);
    }, palette::white);
    paintShape(icon, capsuleShape(cx + 3.6, cy + 3.4, cx, cy + 7.2, 1.4), palette::white);
    paintShape(icon, capsuleShape(cx, cy + 7.2, cx, cy + 8.6, 1.4), palette::white);
    paintShape(icon, discShape(cx, 24.6, 1.9), palette::white);
    return icon;
}

Raster drawInformationIcon() {
    Raster icon = badge();
    paintShape(icon, discShape(16, 9, 2.2), palette::white);
    paintShape(icon, roundedBoxShape(14.2, 13, 17.8, 24.5, 0.8), palette::white);
    paintShape(icon, roundedBoxShape(12.5, 13, 17.8, 14.6, 0.6), palette::white);
    paintShape(icon, roundedBoxShape(12.5, 22.9, 19.5, 24.5, 0.6), palette::white);
    return icon;
}

Raster drawBullets() {
    // Cells: nothing highlighted, another row highlighted (dimmed), this row
    // highlighted, and the question answered (all quiet).
    Raster bullets = makeRaster(68, 16, palette::white);
    struct Look {
        Color ring, fill, dot;
    };
    const Look looks[] = {
        {palette::navy, palette::paleBlue, palette::paleBlue},
        {0xB4B8CC, palette::white, palette::white},
        {palette::brightBlue, palette::brightBlue, palette::white},
        {0xCACACA, 0xEEEEEE, 0xEEEEEE},
    };
    for (int cell = 0; cell < 4; ++cell) {
        const Look& look = looks[cell];
        double cx = 17.0 * cell + 8.5, cy = 8.0;
        Rect area{17 * cell, 0, 17 * cell + 17, 16};
        paintShape(bullets, discShape(cx, cy, 5.6), look.ring, area);
        paintShape(bullets, discShape(cx, cy, 4.3), look.fill, area);
        paintShape(bullets, discShape(cx, cy, 1.9), look.dot, area);
    }
    return bullets;
}
