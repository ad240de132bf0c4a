#include "platform/text/font_files.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <cstdlib>
#include <mutex>

namespace text {
namespace {

struct WantedFace {
    const char* family;
    int weight;                  // fontconfig weight: FC_WEIGHT_REGULAR or FC_WEIGHT_BOLD
    const char* lang = nullptr;  // a language the face must cover (the Chinese variants)
};

constexpr std::array<WantedFace, static_cast<int>(FontFileId::Count)> wantedFaces{{
    {"Tahoma", FC_WEIGHT_REGULAR},
    {"Tahoma", FC_WEIGHT_BOLD},
    {"Liberation Sans", FC_WEIGHT_REGULAR},
    {"Liberation Sans", FC_WEIGHT_BOLD},
    {"Liberation Serif", FC_WEIGHT_REGULAR},
    {"Liberation Serif", FC_WEIGHT_BOLD},
    {"DejaVu Sans", FC_WEIGHT_REGULAR},
    {"DejaVu Sans", FC_WEIGHT_BOLD},
    {"AR PL UKai TW", FC_WEIGHT_REGULAR, "zh-tw"},
    {"AR PL UKai CN", FC_WEIGHT_REGULAR, "zh-cn"},
}};

// A configuration of our own instead of the user's: it only names where the
// Debian font packages put their files, so no user or system rule (aliases,
// substitutions, rendering options) can change which file a face resolves to.
// fonts-wine installs Tahoma outside the system font directories.
constexpr const char* fontConfiguration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/share/wine/fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
</fontconfig>
)";

// Plain listing, no substitution: only a face whose family is exactly the
// wanted one counts. Among several, the weight nearest to the wanted one wins,
// then the lexically first file, so the choice does not depend on scan order.
FontFile findFace(FcConfig* config, const WantedFace& wanted) {
    FontFile best;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.family));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    if (wanted.lang) {
        FcLangSet* languages = FcLangSetCreate();
        FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(wanted.lang));
        FcPatternAddLangSet(pattern, FC_LANG, languages);
        FcLangSetDestroy(languages);
    }
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    int bestDistance = 1 << 30;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        int weight = FC_WEIGHT_REGULAR;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        FcPatternGetInteger(fonts->fonts[i], FC_WEIGHT, 0, &weight);
        int distance = std::abs(weight - wanted.weight);
        // Too far from the wanted weight: a bold face never stands in for a
        // regular one (bold is then synthesized from the regular face instead).
        if (distance >= (FC_WEIGHT_BOLD - FC_WEIGHT_REGULAR) / 2) continue;
        std::string path = reinterpret_cast<const char*>(file);
        if (distance < bestDistance ||
            (distance == bestDistance && (path < best.path || (path == best.path && index < best.index)))) {
            bestDistance = distance;
            best.path = path;
            best.index = index;
        }
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return best;
}

std::array<FontFile, static_cast<int>(FontFileId::Count)> resolveAll() {
    std::array<FontFile, static_cast<int>(FontFileId::Count)> files;
    FcConfig* config = FcConfigCreate();
    if (!config) return files;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(fontConfiguration),
                                       FcFalse) &&
        FcConfigBuildFonts(config)) {
        for (std::size_t i = 0; i < files.size(); ++i) files[i] = findFace(config, wantedFaces[i]);
    }
    FcConfigDestroy(config);
    return files;
}

}  // namespace

const FontFile& fontFile(FontFileId id) {
    static const auto files = resolveAll();  // thread-safe initialisation
    return files[static_cast<int>(id)];
}

}  // namespace text
