// Measuring and drawing one line of text.
#include <algorithm>

#include "platform/text.h"
#include "platform/text/font_internal.h"

namespace text {

// Decodes the character that starts at `index`, which must be inside `text`, and sets `units` to
// how far a scan has to advance. For a pair such as D83D DE00 the high half gives 0x3D << 10 =
// 0xF400 and the low half 0x200, so with 0x10000 the result is U+1F600 and `units` is 2.
char32_t codePointAt(std::u16string_view text, std::size_t index, int& units) {
    char16_t first = text[index];
    units = 1;
    if (first >= 0xD800 && first <= 0xDBFF && index + 1 < text.size()) {
        char16_t second = text[index + 1];
        if (second >= 0xDC00 && second <= 0xDFFF) {
            units = 2;
            return 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) + (second - 0xDC00);
        }
    }
    // A surrogate without its partner counts as one unit, so the loops over a text still move on
    // and decode the next unit by itself.
    if (first >= 0xD800 && first <= 0xDFFF) return 0xFFFD;
    return first;
}

bool isCjkCharacter(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||    // radicals, CJK symbols, kana, bopomofo, Han
           (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||    // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||    // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);    // Han extensions
}

namespace {

// The strike that shows `character` in this font, after fallback: the
// primary face's "missing" box when no face has it; null only for a font
// without any face.
Strike* strikeFor(const Font* font, char32_t character) {
    if (!font->primary) return nullptr;
    if (strikeHasGlyph(font->primary, character)) return font->primary;
    // The Chinese fallback is asked before the default one, but for CJK characters alone; other
    // characters go straight to the default fallback.
    if (isCjkCharacter(character) && font->chineseFallback && strikeHasGlyph(font->chineseFallback, character))
        return font->chineseFallback;
    if (font->defaultFallback && strikeHasGlyph(font->defaultFallback, character)) return font->defaultFallback;
    return font->primary;
}

// The advance of `character` in this font, after fallback.
int advanceFor(const Font* font, char32_t character) {
    Strike* strike = strikeFor(font, character);
    return strike ? strikeAdvance(strike, character) : font->metrics.averageCharWidth;
}

}  // namespace

const Glyph* glyphFor(const Font* font, char32_t character) {
    Strike* strike = strikeFor(font, character);
    return strike ? &strikeGlyph(strike, character) : nullptr;
}

// One entry per UTF-16 unit, not per character: a pair's whole advance sits on its first unit and
// the second keeps 0. Advances of 7 and 12 for a letter and a pair give {7, 12, 0}, so summing a
// range that splits no pair gives its width. Takes no lock itself; textExtent and wrapText hold
// the engine lock around it.
std::vector<int> unitAdvances(const Font* font, std::u16string_view text) {
    std::vector<int> advances(text.size(), 0);
    for (std::size_t i = 0; i < text.size();) {
        int units = 1;
        char32_t character = codePointAt(text, i, units);
        advances[i] = advanceFor(font, character);
        i += static_cast<std::size_t>(units);
    }
    return advances;
}

Size textExtent(const Font* font, std::u16string_view text) {
    std::lock_guard<std::mutex> lock(engineMutex());
    int width = 0;
    for (int advance : unitAdvances(font, text)) width += advance;
    return Size{width, font->metrics.height};
}

namespace {

// The part of the target that may be written: its clip inside its pixels.
Rect writableArea(const PixelTarget& target) {
    return rectIntersection(target.clip, Rect{0, 0, target.width, target.height});
}

// Mixes each 8-bit channel by coverage out of 255; adding 127 rounds to nearest. Channel 10 over 0
// at coverage 200 is (2000 + 127) / 255 = 8, where plain division would give 7. The top byte of
// the result is 0.
std::uint32_t blend(std::uint32_t under, Color color, unsigned coverage) {
    if (coverage >= 255) return color & 0xFFFFFF;
    unsigned inverse = 255 - coverage;
    std::uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        unsigned below = (under >> shift) & 0xFF;
        unsigned above = (color >> shift) & 0xFF;
        result |= ((above * coverage + below * inverse + 127) / 255) << shift;
    }
    return result;
}

// The origin is the pen position on the baseline, and `glyph.top` counts upward from it, hence the
// subtraction.
void blendGlyph(const PixelTarget& target, const Rect& area, const Glyph& glyph, int originX, int originY,
                Color color) {
    int left = originX + glyph.left;
    int top = originY - glyph.top;
    Rect box = rectIntersection(area, Rect{left, top, left + glyph.width, top + glyph.rows});
    for (int y = box.top; y < box.bottom; ++y) {
        // Counted from the unclipped top, so a glyph cut off above keeps its shape: with `top` at
        // -3, drawing at y = 0 starts with coverage row 3.
        const std::uint8_t* coverage = glyph.coverage.data() + static_cast<std::size_t>(y - top) * glyph.width;
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride;
        for (int x = box.left; x < box.right; ++x) {
            unsigned c = coverage[x - left];
            if (c) row[x] = blend(row[x], color, c);
        }
    }
}

void fillRect(const PixelTarget& target, const Rect& area, Rect rect, Color color) {
    rect = rectIntersection(area, rect);
    for (int y = rect.top; y < rect.bottom; ++y) {
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride;
        std::fill(row + rect.left, row + rect.right, color & 0xFFFFFF);
    }
}

}  // namespace

// `x`, `y` and the returned rectangle are in unscaled units; only what goes to the pixels is
// multiplied by the scale.
Rect drawText(const PixelTarget& target, const Font* font, int x, int y, std::u16string_view text,
              Color color) {
    std::lock_guard<std::mutex> lock(engineMutex());
    // Without pixels the area is empty, so nothing is drawn but the pen still advances and the
    // result measures the text.
    Rect area = target.pixels ? writableArea(target) : Rect{};
    const int k = std::max(1, target.scale);
    const Font* images = scaledFont(font, k);
    int baseline = y + font->metrics.ascent;
    int penX = x;
    for (std::size_t i = 0; i < text.size();) {
        int units = 1;
        char32_t character = codePointAt(text, i, units);
        i += static_cast<std::size_t>(units);
        // Laid out on the unscaled font; drawn with the glyph of the scale.
        const Glyph* image = glyphFor(images, character);
        // Above scale 1 the image's own advance belongs to the enlarged font, so the unscaled one
        // is used to keep the layout equal to textExtent. At scale 2 an advance of 7 puts the next
        // glyph 14 pixels on.
        const int advance = k == 1 ? (image ? image->advance : font->metrics.averageCharWidth)
                                   : advanceFor(font, character);
        if (image && !rectIsEmpty(area)) blendGlyph(target, area, *image, penX * k, baseline * k, color);
        penX += advance;
    }
    if (font->description.underline && !rectIsEmpty(area)) {
        int top = baseline + font->underlineOffset;
        // Drawn once the pen has reached its end, as one bar under the whole line, blanks
        // included.
        fillRect(target, area, Rect{x * k, top * k, penX * k, (top + font->underlineThickness) * k}, color);
    }
    return Rect{x, y, penX, y + font->metrics.height};
}

}  // namespace text
