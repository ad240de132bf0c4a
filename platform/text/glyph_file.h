#pragma once
// The glyph file: glyphs rendered in one run, kept on disk for the next, so
// that a start draws its first screen without the auto-hinter and rasteriser.
//
// A file holds one stamp (the program and the FreeType library that
// rendered it: any other build reads it as empty) and one record per strike,
// named by a key that includes the font file's own identity (a changed font
// file names another record). A record holds the strike's metrics (with a
// checksum of key and metrics) and its glyphs, sorted by character, each
// with a checksum of its fields and coverage. Nothing in it is trusted: every length and offset is checked
// against the file before use, and a glyph whose checksum does not match is
// read as not kept (it is rendered again).
//
// Layout (little-endian 32-bit words): "PVGL", version, stamp length and
// bytes, record count; per record: key length and bytes, five metrics, their
// checksum, glyph count, data size, the glyph entries (nine words each),
// then the coverage data.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/glyph_cache.h"

namespace text {

// What a strike knew of one character.
struct KeptGlyph {
    bool present = false;       // the face has a glyph for it
    bool advanceKnown = false;  // glyph.advance holds its advance
    Glyph glyph;                // with its image when glyph.imageMade
};

struct GlyphFileStrike {
    std::string key;
    StrikeMetrics metrics;
    std::map<char32_t, KeptGlyph> glyphs;
};

std::vector<std::uint8_t> encodeGlyphFile(std::string_view stamp, const std::vector<GlyphFileStrike>& strikes);

// One record of a file read with readGlyphFile; points into its bytes.
struct GlyphFileRecord {
    StrikeMetrics metrics;
    const std::uint8_t* entries = nullptr;
    std::uint32_t count = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    // -1 not yet looked at; 0 an entry lies outside the data or out of
    // order (the record is then read as empty); 1 sound.
    int sound = -1;
};

struct GlyphFile {
    std::map<std::string, GlyphFileRecord, std::less<>> records;
};

// Reads the records of a file of the given stamp. False (and no records)
// for another stamp or a file whose structure does not hold together.
bool readGlyphFile(const std::uint8_t* bytes, std::size_t size, std::string_view stamp, GlyphFile& file);

// The record of a strike, its entries checked on first use; null when the
// file has none or it does not hold together.
GlyphFileRecord* findGlyphRecord(GlyphFile& file, std::string_view key);

// A character of a record; false when the record does not have it or its
// checksum does not match.
bool readKeptGlyph(const GlyphFileRecord& record, char32_t character, KeptGlyph& out);

// Every sound glyph of a record added to `glyphs`: where it has none, or
// where the record knows more (an image, or an advance beside a presence).
void readAllKeptGlyphs(const GlyphFileRecord& record, std::map<char32_t, KeptGlyph>& glyphs);

}  // namespace text
