#pragma once
// Text engine: fonts found with fontconfig, rendered with FreeType.
//
// The program names fonts by the faces of its original handheld ("Tahoma",
// "Arial", "MingLiU", ...). Each face name maps to an installed Debian font:
//   "Tahoma"                                  -> Tahoma (fonts-wine)
//   "Arial", "Times New Roman"                -> Liberation Sans / Serif (fonts-liberation)
//   "Verdana" and the default face ("")       -> DejaVu Sans (fonts-dejavu-core)
//   "MingLiU", "simsun", "MS Gothic"          -> AR PL UKai (fonts-arphic-ukai)
// The character set only picks among a face's language variants.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace text {

enum Charset : int {
    WesternCharset = 0,
    ShiftJisCharset = 128,     // Japanese, used with "MS Gothic"
    Gb2312Charset = 134,       // simplified Chinese
    Big5Charset = 136,         // traditional Chinese
};

struct FontDescription {
    std::string face;          // "" = the system's default face
    int height = 0;            // character height in pixels (em size, without internal leading)
    int weight = 400;          // 400 normal, 700 bold
    bool underline = false;
    int charset = WesternCharset;
    bool antialiased = true;
};

struct FontMetrics {
    int ascent = 0;            // pixels above the baseline
    int descent = 0;           // pixels below the baseline
    int height = 0;            // ascent + descent: the height of one text line (cell height)
    int internalLeading = 0;   // height - character height
    int averageCharWidth = 0;
};

struct Font;  // opaque; made from a description, deleted after use

// Never returns null: a face that is not installed falls back to the default face.
Font* createFont(const FontDescription& description);
void deleteFont(Font* font);
const FontDescription& fontDescription(const Font* font);
FontMetrics fontMetrics(const Font* font);

// Width and height (the line height) of one line of text, no wrapping.
Size textExtent(const Font* font, std::u16string_view text);

// A 32-bit 0x00RRGGBB pixel buffer with a clip rectangle in its own coordinates.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;            // in pixels
    Rect clip;                 // nothing outside it is touched
    // Pixels of the buffer per layout pixel, across and down. The text is
    // laid out as at scale 1 (same cell, same advances) and each glyph is
    // rendered at `scale` times the character height.
    int scale = 1;
};

// Draws one line with the top of its cell at (x, y), blending antialiased
// coverage onto what is there (a transparent background). Returns the pixel
// bounds of the cell (x, y, x + extent.cx, y + extent.cy), unclipped. The
// position, the cell and the result are in layout pixels; the buffer and
// its clip are in the target's own pixels.
Rect drawText(const PixelTarget& target, const Font* font, int x, int y,
              std::u16string_view text, Color color);

// Word wrapping for formatted text: splits at blanks (and at "\n", "\r\n"),
// breaks a word longer than maxWidth between characters, and lets CJK text
// break between any two characters.
struct TextLine {
    int start = 0;             // index into the text
    int length = 0;            // units drawn on this line (trailing blanks excluded)
    int width = 0;             // pixels
};
std::vector<TextLine> wrapText(const Font* font, std::u16string_view text, int maxWidth);

// The families the program can ask for: the program's face names whose Debian
// font is installed ("MingLiU" exactly when AR PL UKai is there and not hidden).
std::vector<std::string> fontFamilies();

// Headless runs can pretend the Chinese font is missing.
void setChineseFontHidden(bool hidden);

// While on, every Chinese face resolves to its Taiwan variant (AR PL UKai
// TW, traditional glyph shapes), whatever character set a font asks for;
// without that face a font falls back as it would otherwise. Fonts made
// before a change keep the face they resolved to.
void setTaiwanShapes(bool on);

// Keeps the glyphs a run renders in a file for the next run, which then
// draws them without rendering them again (a start draws its first screen
// several milliseconds sooner). The file names the program and FreeType
// library that rendered it and each font file's identity, so a new build or
// a changed font renders anew; a damaged file is rendered anew too. Empty
// (the default): nothing is kept.
void keepGlyphsIn(const std::string& path);
// Writes the file when the run rendered anything it lacks; false when it
// could not be written (the run goes on as before).
bool writeKeptGlyphs();

}  // namespace text
