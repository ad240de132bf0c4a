#pragma once
// The hanzi of the program's icon, taken from the program's brush face (AR PL
// UKai, the font behind "MingLiU"), as coverage for the PNG sizes and as an
// outline for the scalable icon.
#include <cstdint>
#include <string>
#include <vector>

// Where the glyph sits in an icon of `size` pixels: its em square is
// `emPixels` wide, its origin (the baseline's left end) at (originX, originY)
// from the top left, chosen so that the glyph's ink is centred in the icon.
struct GlyphPlacement {
    double emPixels = 0;
    double originX = 0;
    double originY = 0;
};

struct IconGlyph {
    void* library = nullptr;  // FT_Library
    void* face = nullptr;     // FT_Face
    unsigned glyphIndex = 0;
    // Ink bounds in em units (y up), from the unhinted outline.
    double inkLeft = 0, inkBottom = 0, inkRight = 0, inkTop = 0;
};

// Opens the font and finds the character. False with a reason in `error`.
bool openIconGlyph(IconGlyph& glyph, char32_t character, std::string& error);
void closeIconGlyph(IconGlyph& glyph);

// The glyph's ink takes `inkShare` of the icon's height, centred.
GlyphPlacement placeGlyph(const IconGlyph& glyph, double size, double inkShare);

// Antialiased coverage (0 to 255) of the glyph drawn at the placement, one
// byte per pixel of a size x size icon.
std::vector<std::uint8_t> glyphCoverage(const IconGlyph& glyph, int size, const GlyphPlacement& place);

// The outline as SVG path data in the coordinates of a size x size icon.
std::string glyphPathData(const IconGlyph& glyph, const GlyphPlacement& place);
