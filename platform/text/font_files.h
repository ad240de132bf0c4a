#pragma once
// The font files behind the program's face names, found once with fontconfig.
#include <string>

namespace text {

enum class FontFileId {
    TahomaRegular,
    TahomaBold,
    SansRegular,          // Liberation Sans, metric-compatible with Arial
    SansBold,
    SerifRegular,         // Liberation Serif, metric-compatible with Times New Roman
    SerifBold,
    DefaultRegular,       // DejaVu Sans: Verdana and the system's default face
    DefaultBold,
    ChineseTraditional,   // AR PL UKai TW
    ChineseSimplified,    // AR PL UKai CN
    Count
};

struct FontFile {
    std::string path;     // empty when the font is not installed
    int index = 0;        // face index inside a collection (.ttc)
};

// Thread-safe; the lookup runs on first use and is kept for the whole run.
const FontFile& fontFile(FontFileId id);

}  // namespace text
