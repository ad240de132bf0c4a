// Any bytes given as a glyph file either read as records whose every glyph
// reads cleanly (or as not kept), or give no records.
#include <cstddef>
#include <cstdint>
#include <map>

#include "platform/text/glyph_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    text::GlyphFile file;
    // The stamp the encoder wrote for a file made from these bytes, so that
    // mutations of real files get past it.
    if (!text::readGlyphFile(data, size, "fuzz", file)) return 0;
    for (auto& [key, record] : file.records) {
        text::GlyphFileRecord* checked = text::findGlyphRecord(file, key);
        if (!checked) continue;
        std::map<char32_t, text::KeptGlyph> glyphs;
        text::readAllKeptGlyphs(*checked, glyphs);
        text::KeptGlyph one;
        for (char32_t c : {U'A', U'学', U'\0', char32_t(0xFFFFFFFF)}) text::readKeptGlyph(*checked, c, one);
    }
    return 0;
}
