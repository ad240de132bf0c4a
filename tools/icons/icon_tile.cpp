/*
 * Composes the icon from a rounded gradient tile and the white glyph, once as pixels and once as
 * SVG. drawIcon and iconSvg share the same margin, radius, ink share and placeGlyph, so a change
 * to those shares reaches both. In drawIcon the tile's shape decides the alpha and the glyph's
 * coverage only the colour; writeRgbaPng then reorders the packed pixels into bytes for libpng.
 */
#include "tools/icons/icon_tile.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The tile's margin and corner radius as shares of the icon's size, and the
// share of the icon's height the hanzi's ink takes.
constexpr double kMargin = 1.0 / 32;
constexpr double kRadius = 0.18;
constexpr double kInk = 0.66;

// Measures how far the point lies beyond the inner rectangle that joins the four corner centres.
// At size 256 the margin is 8 and the radius 46.08: (8.5, 128) is 45.58 away in x only and is
// inside, while (8.5, 8.5) is that far in both directions and falls outside the corner's arc.
bool insideTile(double x, double y, double size) {
    const double m = size * kMargin, r = size * kRadius;
    const double left = m + r, right = size - m - r, top = m + r, bottom = size - m - r;
    double dx = x < left ? left - x : (x > right ? x - right : 0);
    double dy = y < top ? top - y : (y > bottom ? y - bottom : 0);
    if (x < m || x > size - m || y < m || y > size - m) return false;
    return dx * dx + dy * dy <= r * r;
}

// The share of pixel (x, y) inside the tile, from 8 x 8 samples.
double tileCoverage(int x, int y, int size) {
    // Samples sit at the centres of the 8 x 8 cells. At size 16 the margin is half a pixel, so a
    // pixel on the straight left edge has 4 of 8 columns inside and a coverage of 0.5.
    constexpr int n = 8;
    int inside = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) inside += insideTile(x + (i + 0.5) / n, y + (j + 0.5) / n, size);
    return double(inside) / (n * n);
}

// Blends each colour byte on its own and leaves the top byte 0, which drawIcon needs for its
// alpha. The amount must lie in 0 to 1, or a byte could spill into its neighbour. Halfway from
// kTileTop to kTileBottom is 0x153B81.
std::uint32_t mix(std::uint32_t from, std::uint32_t to, double amount) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        double a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
        out |= std::uint32_t(std::lround(a + (b - a) * amount)) << shift;
    }
    return out;
}

std::string hex(std::uint32_t color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", color & 0xFFFFFF);
    return text;
}

}  // namespace

std::vector<std::uint32_t> drawIcon(const IconGlyph& glyph, int size) {
    std::vector<std::uint8_t> ink = glyphCoverage(glyph, size, placeGlyph(glyph, size, kInk));
    std::vector<std::uint32_t> pixels(std::size_t(size) * std::size_t(size), 0);
    const double m = size * kMargin;
    for (int y = 0; y < size; ++y) {
        // Takes the pixel's centre and spans the tile without its margins, as the SVG gradient
        // spans its rect; the clamp serves the rows in the margins.
        const double down = std::clamp((y + 0.5 - m) / (size - 2 * m), 0.0, 1.0);
        const std::uint32_t tile = mix(kTileTop, kTileBottom, down);
        for (int x = 0; x < size; ++x) {
            const double alpha = tileCoverage(x, y, size);
            if (alpha <= 0) continue;
            const std::size_t at = std::size_t(y) * std::size_t(size) + std::size_t(x);
            const std::uint32_t color = mix(tile, 0xFFFFFF, ink[at] / 255.0);
            pixels[at] = (std::uint32_t(std::lround(alpha * 255)) << 24) | color;
        }
    }
    return pixels;
}

std::string iconSvg(const IconGlyph& glyph) {
    constexpr double size = 256;
    const double m = size * kMargin, r = size * kRadius;
    char rect[160];
    std::snprintf(rect, sizeof rect, "  <rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"url(#bar)\"/>\n",
                  m, m, size - 2 * m, size - 2 * m, r);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
           "  <defs>\n"
           "    <linearGradient id=\"bar\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
           "      <stop offset=\"0\" stop-color=\"" + hex(kTileTop) + "\"/>\n"
           "      <stop offset=\"1\" stop-color=\"" + hex(kTileBottom) + "\"/>\n"
           "    </linearGradient>\n"
           "  </defs>\n" +
           std::string(rect) + "  <path fill=\"#FFFFFF\" d=\"" + glyphPathData(glyph, placeGlyph(glyph, size, kInk)) +
           "\"/>\n"
           "</svg>\n";
}

bool writeRgbaPng(const std::string& path, const std::vector<std::uint32_t>& pixels, int size) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(size);
    image.height = png_uint_32(size);
    image.format = PNG_FORMAT_RGBA;
    // Pushing single bytes gives the R, G, B, A order on any byte order of the machine.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels.size() * 4);
    for (std::uint32_t p : pixels) {
        bytes.push_back(std::uint8_t(p >> 16));
        bytes.push_back(std::uint8_t(p >> 8));
        bytes.push_back(std::uint8_t(p));
        bytes.push_back(std::uint8_t(p >> 24));
    }
    return png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
}
