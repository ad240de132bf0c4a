#include "platform/text/glyph_cache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/program_files.h"
#include "platform/text/glyph_file.h"
#include "platform/text/kept_glyphs.h"

namespace text {

struct Strike {
    // Opened when first needed: a strike whose glyphs were all kept from the
    // last run never opens its face.
    FT_Face face = nullptr;  // shared by every strike of the same file and index
    FT_Size size = nullptr;  // this strike's own size on the face
    bool faceTried = false;
    StrikeKey key;
    StrikeMetrics metrics;
    std::unordered_map<char32_t, Glyph> glyphs;
    // Characters asked about without their advance: whether the face has them.
    std::unordered_map<char32_t, bool> presence;
    // This strike's record in the glyph file of the last run, if any.
    GlyphFileRecord* kept = nullptr;
};

namespace {

void* allocateBlock(FT_Memory, long size) { return std::malloc(static_cast<std::size_t>(size)); }
void freeBlock(FT_Memory, void* block) { std::free(block); }
void* reallocateBlock(FT_Memory, long, long newSize, void* block) {
    return std::realloc(block, static_cast<std::size_t>(newSize));
}

FT_MemoryRec_ memoryFunctions{nullptr, allocateBlock, freeBlock, reallocateBlock};

// FT_Init_FreeType would also read FREETYPE_PROPERTIES from the environment,
// which could change hinting from one machine to the next. Building the
// library by hand and setting every property we rely on keeps the pixels the
// same everywhere the same FreeType package is installed.
FT_Library makeLibrary() {
    FT_Library library = nullptr;
    if (FT_New_Library(&memoryFunctions, &library) != 0) return nullptr;
    FT_Add_Default_Modules(library);
    FT_Bool noDarkening = 1;
    FT_Property_Set(library, "autofitter", "no-stem-darkening", &noDarkening);
    FT_UInt interpreter = 40;
    FT_Property_Set(library, "truetype", "interpreter-version", &interpreter);
    return library;
}

FT_Library library() {
    static FT_Library instance = makeLibrary();
    return instance;
}

std::map<StrikeKey, std::unique_ptr<Strike>>& strikes() {
    // Never destroyed: animation threads may still draw text while the
    // program exits.
    static auto* all = new std::map<StrikeKey, std::unique_ptr<Strike>>;
    return *all;
}

int roundedPixels(FT_Pos value26_6) { return static_cast<int>((value26_6 + 32) >> 6); }

StrikeMetrics measureStrike(FT_Face face, int pixelHeight, bool ideographicEmBox) {
    StrikeMetrics m;
    int unitsPerEm = face->units_per_EM ? face->units_per_EM : 1000;
    double scale = static_cast<double>(pixelHeight) / unitsPerEm;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (ideographicEmBox) {
        // The em box runs from the ideographic top to the ideographic bottom,
        // one em apart; a glyph of height h then takes exactly h pixels below
        // the drawing point. CJK fonts put their typographic ascender and
        // descender on it (AR PL UKai: 900 and -124 of 1024); a font that
        // does not gets the split of the common CJK fonts (880 and -120 of 1000).
        double above = 0.88;
        if (os2 && os2->version != 0xFFFF && os2->sTypoAscender - os2->sTypoDescender == unitsPerEm &&
            os2->sTypoAscender > 0) {
            above = static_cast<double>(os2->sTypoAscender) / unitsPerEm;
        }
        m.ascent = static_cast<int>(std::lround(above * pixelHeight));
        m.descent = pixelHeight - m.ascent;
    } else if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        // The cell a Windows program lays its text out with: the font's
        // Windows ascent and descent scaled to the character height and
        // rounded, whatever typographic metrics the font prefers elsewhere
        // (Tahoma, for one, asks for a much smaller typographic ascent).
        auto scaled = [&](long units) {
            return static_cast<int>((2 * units * pixelHeight + unitsPerEm) / (2L * unitsPerEm));
        };
        m.ascent = scaled(os2->usWinAscent);
        m.descent = scaled(os2->usWinDescent);
    } else {
        const FT_Size_Metrics& size = face->size->metrics;
        m.ascent = roundedPixels(size.ascender);
        m.descent = roundedPixels(-size.descender);
    }
    if (os2 && os2->xAvgCharWidth > 0) {
        m.averageCharWidth = static_cast<int>(std::lround(os2->xAvgCharWidth * scale));
    } else {
        m.averageCharWidth = (pixelHeight + 1) / 2;
    }
    m.underlineThickness = std::max(1, static_cast<int>(std::lround(face->underline_thickness * scale)));
    // underline_position is the centre of the stroke; keep at least one row
    // between the baseline and the line, and the line inside the cell.
    int centre = static_cast<int>(std::lround(-face->underline_position * scale));
    m.underlineOffset = std::max(1, centre - m.underlineThickness / 2);
    if (m.underlineOffset + m.underlineThickness > m.descent) {
        m.underlineOffset = std::max(0, m.descent - m.underlineThickness);
    }
    return m;
}

// A font file mapped into memory once and shared by every strike made from
// it. A face opened by name maps its file anew, and the Chinese font (17 MB)
// is opened at several sizes and, on scaled surfaces, at several more: the
// pages each face touched would be counted once per mapping.
MappedFile fontBytes(const std::string& path) {
    static auto* files = new std::map<std::string, MappedFile>;  // mapped for the whole run
    auto found = files->find(path);
    if (found != files->end()) return found->second;
    // Only the pages a face reads are mapped: the Chinese font is 17 MB.
    MappedFile mapped;
    ReadOnlyFile file;
    if (openForReading(path, file)) {
        mapped = mapFile(file, MapPages::WhenRead);
        closeFile(file);
    }
    return files->emplace(path, mapped).first->second;
}

// One FreeType face per font file and face index, kept for the whole run:
// every strike of it is a size of its own on that face (FT_New_Size). Opening
// a face reads its tables, and the auto-hinter analyses each face once (its
// blue zones, from the face's own glyphs), so a face per strike repeated both
// for every size and style the program uses. Null when it cannot be opened.
FT_Face sharedFace(const std::string& path, int index) {
    static auto* faces = new std::map<std::pair<std::string, int>, FT_Face>;
    auto found = faces->find({path, index});
    if (found != faces->end()) return found->second;
    FT_Face face = nullptr;
    MappedFile bytes = fontBytes(path);
    if (bytes.bytes &&
        FT_New_Memory_Face(library(), bytes.bytes, static_cast<FT_Long>(bytes.size), index, &face) != 0)
        face = nullptr;
    return faces->emplace(std::make_pair(path, index), face).first->second;
}

// Makes the strike's size the one its face loads glyphs at.
void activate(const Strike* strike) {
    if (strike->face->size != strike->size) FT_Activate_Size(strike->size);
}

// Gives the strike its face and size; false when the file cannot be opened
// as a font (tried once).
bool openFace(Strike& strike) {
    if (strike.face) return true;
    if (strike.faceTried) return false;
    strike.faceTried = true;
    if (!library()) return false;
    FT_Face face = sharedFace(strike.key.path, strike.key.index);
    if (!face || FT_New_Size(face, &strike.size) != 0) return false;
    strike.face = face;
    activate(&strike);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(1, strike.key.pixelHeight))) != 0) {
        FT_Done_Size(strike.size);
        strike.face = nullptr;
        strike.size = nullptr;
        return false;
    }
    return true;
}

std::unique_ptr<Strike> openStrike(const StrikeKey& key) {
    if (key.path.empty()) return nullptr;
    auto strike = std::make_unique<Strike>();
    strike->key = key;
    strike->kept = keptRecordOf(key);
    if (strike->kept) {
        strike->metrics = strike->kept->metrics;
        return strike;
    }
    if (!openFace(*strike)) return nullptr;
    strike->metrics = measureStrike(strike->face, key.pixelHeight, key.ideographicEmBox);
    noteGlyphsToKeep();
    return strike;
}

// Every glyph goes through the auto-hinter in its light mode (or the
// monochrome mode), whatever instructions the font carries: one hinting path
// for every face, crisp rows at the small sizes of a 240x320 screen.
FT_Int32 loadFlags(const StrikeKey& key) {
    return FT_LOAD_FORCE_AUTOHINT | FT_LOAD_NO_BITMAP |
           (key.monochrome ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT);
}

void copyCoverage(const FT_Bitmap& bitmap, Glyph& glyph) {
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.coverage.assign(static_cast<std::size_t>(glyph.width) * glyph.rows, 0);
    for (int row = 0; row < glyph.rows; ++row) {
        const unsigned char* source = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
        std::uint8_t* target = glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width;
        for (int column = 0; column < glyph.width; ++column) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                target[column] = (source[column >> 3] & (0x80 >> (column & 7))) ? 255 : 0;
            } else {
                target[column] = source[column];
            }
        }
    }
}

// The advance alone, without the auto-hinter or rendering: the light
// auto-hinter loads a glyph unscaled and scales its advance, rounded to
// whole pixels, so the glyph loaded unscaled (its advance as the font's
// loader gives it, a composite glyph's from the component that lends its
// metrics) and scaled the same way carries the same number.
int measuredAdvance(const Strike* strike, FT_UInt glyphIndex) {
    if (FT_Load_Glyph(strike->face, glyphIndex, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0) return 0;
    const FT_GlyphSlot slot = strike->face->glyph;
    int advance = roundedPixels(FT_MulFix(slot->metrics.horiAdvance, strike->size->metrics.x_scale));
    if (strike->key.embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE) advance += strike->key.emboldenPixels;
    return advance;
}

Glyph renderGlyph(Strike* strike, FT_UInt glyphIndex, bool present) {
    Glyph glyph;
    glyph.present = present;
    glyph.imageMade = true;
    FT_Face face = strike->face;
    activate(strike);
    if (FT_Load_Glyph(face, glyphIndex, loadFlags(strike->key)) != 0) return glyph;
    FT_GlyphSlot slot = face->glyph;
    glyph.advance = roundedPixels(slot->advance.x);
    if (strike->key.embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // One pixel more stem and one pixel more advance, growing to the right.
        const int pixels = strike->key.emboldenPixels;
        FT_Outline_Embolden(&slot->outline, 64 * pixels);
        FT_Outline_Translate(&slot->outline, 32 * pixels, 0);
        glyph.advance += pixels;
    }
    if (FT_Render_Glyph(slot, strike->key.monochrome ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) {
        return glyph;
    }
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    copyCoverage(slot->bitmap, glyph);
    return glyph;
}

}  // namespace

Strike* findStrike(const StrikeKey& key) {
    auto& all = strikes();
    auto found = all.find(key);
    if (found != all.end()) return found->second.get();
    auto strike = openStrike(key);
    Strike* result = strike.get();
    all.emplace(key, std::move(strike));  // a failed open is remembered as null
    return result;
}

const StrikeMetrics& strikeMetrics(const Strike* strike) { return strike->metrics; }

bool strikeHasGlyph(Strike* strike, char32_t character) {
    auto found = strike->glyphs.find(character);
    if (found != strike->glyphs.end()) return found->second.present;
    auto known = strike->presence.find(character);
    if (known != strike->presence.end()) return known->second;
    KeptGlyph kept;
    bool present = false;
    if (strike->kept && readKeptGlyph(*strike->kept, character, kept)) {
        present = kept.present;
    } else {
        present = openFace(*strike) && FT_Get_Char_Index(strike->face, character) != 0;
        noteGlyphsToKeep();
    }
    strike->presence.emplace(character, present);
    return present;
}

// The glyph as the last run kept it, image and all; false when not kept.
bool keptImage(const Strike* strike, char32_t character, Glyph& glyph) {
    KeptGlyph kept;
    if (!strike->kept || !readKeptGlyph(*strike->kept, character, kept) || !kept.glyph.imageMade) return false;
    glyph = std::move(kept.glyph);
    return true;
}

const Glyph& strikeGlyph(Strike* strike, char32_t character) {
    auto found = strike->glyphs.find(character);
    if (found != strike->glyphs.end() && found->second.imageMade) return found->second;
    Glyph glyph;
    if (!keptImage(strike, character, glyph)) {
        if (openFace(*strike)) {
            FT_UInt index = FT_Get_Char_Index(strike->face, character);
            glyph = renderGlyph(strike, index, index != 0);
            noteGlyphsToKeep();
        } else {
            glyph.imageMade = true;  // the font went away: nothing to draw
        }
    }
    if (found == strike->glyphs.end()) return strike->glyphs.emplace(character, std::move(glyph)).first->second;
    // Measured before: text already laid out keeps the advance it was given.
    glyph.advance = found->second.advance;
    found->second = std::move(glyph);
    return found->second;
}

int strikeAdvance(Strike* strike, char32_t character) {
    auto found = strike->glyphs.find(character);
    if (found != strike->glyphs.end()) return found->second.advance;
    KeptGlyph kept;
    if (strike->kept && readKeptGlyph(*strike->kept, character, kept) && kept.advanceKnown)
        return strike->glyphs.emplace(character, std::move(kept.glyph)).first->second.advance;
    if (strike->key.monochrome || !openFace(*strike)) return strikeGlyph(strike, character).advance;
    FT_UInt index = FT_Get_Char_Index(strike->face, character);
    Glyph measured;
    measured.present = index != 0;
    measured.advance = measuredAdvance(strike, index);
    noteGlyphsToKeep();
    return strike->glyphs.emplace(character, std::move(measured)).first->second.advance;
}

void forgetKeptRecords() {
    for (auto& [key, strike] : strikes())
        if (strike) strike->kept = nullptr;
}

std::vector<GlyphFileStrike> strikesToKeep() {
    std::vector<GlyphFileStrike> kept;
    for (const auto& [key, strike] : strikes()) {
        if (!strike) continue;
        GlyphFileStrike out;
        out.key = keptKeyOf(key);
        if (out.key.empty()) continue;
        out.metrics = strike->metrics;
        for (const auto& [character, glyph] : strike->glyphs)
            out.glyphs.emplace(character, KeptGlyph{glyph.present, true, glyph});
        for (const auto& [character, present] : strike->presence)
            out.glyphs.emplace(character, KeptGlyph{present, false, Glyph{}});
        kept.push_back(std::move(out));
    }
    return kept;
}

}  // namespace text
