#pragma once
// Glyphs kept between runs in the glyph file (glyph_file.h): which file, its
// stamp, reading it once and writing it again when a run rendered more. Call
// under the engine lock, except for the two public calls in platform/text.h.
#include <string>
#include <vector>

#include "platform/text/glyph_cache.h"
#include "platform/text/glyph_file.h"

namespace text {

// The record the last run kept for the strike; null when glyphs are not
// kept, or the file has none for it (its font file changed, say).
GlyphFileRecord* keptRecordOf(const StrikeKey& key);

// The strike's name in the glyph file: its key and its font file's identity
// (size, time of change, inode). Empty when glyphs are not kept or the font
// file cannot be looked at.
std::string keptKeyOf(const StrikeKey& key);

// Something was rendered, measured or looked up that the file does not hold.
void noteGlyphsToKeep();

// Every strike of the run with what it knows (glyph_cache.cpp).
std::vector<GlyphFileStrike> strikesToKeep();
// Every strike lets go of its record in the glyph file (glyph_cache.cpp):
// the records are about to go.
void forgetKeptRecords();

}  // namespace text
