#pragma once
// The program's icon: a rounded tile in the blue of the program's title bar
// with a white hanzi in the program's brush face, as RGBA pixels for the PNG
// sizes and as SVG for the scalable icon.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/icons/icon_glyph.h"

// The tile's top and bottom colours (the title bar's gradient), 0xRRGGBB.
constexpr std::uint32_t kTileTop = 0x1E4C9C;
constexpr std::uint32_t kTileBottom = 0x0C2A66;

// size x size pixels, 0xAARRGGBB, straight (not premultiplied) alpha.
std::vector<std::uint32_t> drawIcon(const IconGlyph& glyph, int size);

// The same icon as an SVG document, drawn on a 256 x 256 canvas.
std::string iconSvg(const IconGlyph& glyph);

// Writes RGBA pixels as a PNG file. False when the file cannot be written.
bool writeRgbaPng(const std::string& path, const std::vector<std::uint32_t>& pixels, int size);
