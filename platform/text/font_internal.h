#pragma once
// What a Font is inside the text engine, shared by its source files.
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "platform/text/glyph_cache.h"

namespace text {

struct Font {
    FontDescription description;
    Strike* primary = nullptr;           // null only when no font at all is installed
    Strike* chineseFallback = nullptr;   // for CJK characters the face lacks
    Strike* defaultFallback = nullptr;   // for any other character the face lacks
    FontMetrics metrics;
    int underlineOffset = 1;
    int underlineThickness = 1;
    // The same font for surfaces of a larger scale: the character height
    // times the scale, made on first use and deleted with this font. Only
    // its glyph images are used; the layout stays this font's.
    std::vector<std::pair<int, std::unique_ptr<Font>>> scaledFonts;
};

// The font's companion for a scale (the font itself at scale 1). Call under
// the engine lock.
const Font* scaledFont(const Font* font, int scale);

// One lock for the whole engine: FreeType faces and the glyph caches are not
// thread-safe, and animation threads draw text beside the UI thread.
std::mutex& engineMutex();

// The glyph that shows `character` in this font, after fallback; null only for
// a font without any face.
const Glyph* glyphFor(const Font* font, char32_t character);

// Decodes the UTF-16 unit at `index` (a surrogate pair counts as one
// character); `units` receives 1 or 2. A lone surrogate reads as U+FFFD.
char32_t codePointAt(std::u16string_view text, std::size_t index, int& units);

// Han, kana, bopomofo, CJK symbols and full-width forms.
bool isCjkCharacter(char32_t character);

// The advance of every UTF-16 unit of the text (0 for the second unit of a
// surrogate pair), so that any range's width is a sum. Call under the lock.
std::vector<int> unitAdvances(const Font* font, std::u16string_view text);

}  // namespace text
