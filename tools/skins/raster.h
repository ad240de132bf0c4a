#pragma once
// A small RGB canvas for drawing the skins procedurally: solid fills, exact
// pixels, and shapes given as an inside-test, antialiased by supersampling.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/bitmap_library.h"
#include "platform/geometry.h"

// A point in continuous coordinates.
struct Spot {
    double x = 0;
    double y = 0;
};

struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB
};

Raster makeRaster(int width, int height, Color fill);
std::uint32_t pixelAt(const Raster& raster, int x, int y);
void setPixel(Raster& raster, int x, int y, Color color);
void fillRect(Raster& raster, Rect rect, Color color);
void horizontalLine(Raster& raster, int x0, int x1, int y, Color color);  // x1 exclusive
void verticalLine(Raster& raster, int x, int y0, int y1, Color color);    // y1 exclusive

// Mixes `color` over the pixel with `amount` from 0 (nothing) to 1 (all).
void blendPixel(Raster& raster, int x, int y, Color color, double amount);
Color mixColors(Color from, Color to, double amount);

// Paints `color` wherever `inside` holds, in continuous coordinates where
// pixel (x, y) covers [x, x + 1) x [y, y + 1); edges get the covered share.
using Shape = std::function<bool(double x, double y)>;
void paintShape(Raster& raster, const Shape& inside, Color color, Rect area);
void paintShape(Raster& raster, const Shape& inside, Color color);

// Common shapes.
Shape discShape(double cx, double cy, double radius);
Shape ringShape(double cx, double cy, double outer, double inner);
Shape capsuleShape(double x0, double y0, double x1, double y1, double halfWidth);  // a thick round-ended line
Shape polygonShape(std::vector<Spot> corners);
Shape roundedBoxShape(double left, double top, double right, double bottom, double radius);

// Copies `source` into `target` with its top-left corner at (x, y).
void blit(Raster& target, const Raster& source, int x, int y);
// Cuts (x, y, w, h) out of a raster.
Raster crop(const Raster& source, int x, int y, int w, int h);

LibraryBitmap toLibraryBitmap(const Raster& raster);
