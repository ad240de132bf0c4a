#pragma once
// Sized faces ("strikes") and their rendered glyphs. A strike is one font file
// at one pixel size with one rendering mode; it keeps every glyph it has
// rendered, so drawing a line again costs only the blending.
//
// Not thread-safe by itself: the text engine calls it under its lock.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace text {

struct Glyph {
    bool present = false;       // the face has a glyph for the character
    int left = 0;               // bitmap offset from the pen position
    int top = 0;                // bitmap rows above the baseline
    int width = 0;
    int rows = 0;
    int advance = 0;            // whole pixels
    std::vector<std::uint8_t> coverage;  // width * rows, 0..255
    // False while only the advance is known (the glyph was measured, never
    // drawn): left, top, width, rows and coverage are then still empty.
    bool imageMade = false;
};

struct StrikeKey {
    std::string path;
    int index = 0;
    int pixelHeight = 0;
    bool embolden = false;      // synthetic bold for a family without a bold file
    // Device pixels per layout pixel: a strike drawn for a scaled surface
    // emboldens by that many pixels, as the unscaled strike does by one.
    int emboldenPixels = 1;
    bool monochrome = false;    // not antialiased
    // Lay the line out on the ideographic em box, as Chinese system fonts
    // are built: the cell is exactly the character height, from the em
    // box's top to its bottom, instead of the font's Windows ascent and
    // descent.
    bool ideographicEmBox = false;
    auto operator<=>(const StrikeKey&) const = default;
};

struct Strike;

// Null when the file cannot be opened as a font.
Strike* findStrike(const StrikeKey& key);

struct StrikeMetrics {
    int ascent = 0;
    int descent = 0;
    int averageCharWidth = 0;
    int underlineOffset = 0;    // rows below the baseline where the underline starts
    int underlineThickness = 1;
};
const StrikeMetrics& strikeMetrics(const Strike* strike);

bool strikeHasGlyph(Strike* strike, char32_t character);
// The glyph with its image, rendered on first use.
const Glyph& strikeGlyph(Strike* strike, char32_t character);
// The glyph's advance alone. Text is measured, and at a display scale above
// 1 laid out, on the unscaled strike, which then never draws: its glyphs
// need no auto-hinted load. The light auto-hinter leaves advances as the
// unscaled glyph has them, scaled and rounded, so an antialiased strike
// measures with an unscaled load (the same number the rendered glyph
// carries, for a sixth of the work); monochrome hinting moves advances, so
// a monochrome strike renders the glyph.
int strikeAdvance(Strike* strike, char32_t character);

}  // namespace text
