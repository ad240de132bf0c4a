// Face names to font files, font creation and the installed families.
#include <atomic>
#include <string_view>

#include "platform/text.h"
#include "platform/text/font_files.h"
#include "platform/text/font_internal.h"

namespace text {
namespace {

enum class Family { Tahoma, Sans, Serif, Default, Chinese };

std::atomic<bool> chineseHidden{false};
std::atomic<bool> taiwanShapes{false};

Family familyOfFace(std::string_view face) {
    if (face == "Tahoma") return Family::Tahoma;
    if (face == "Arial") return Family::Sans;
    if (face == "Times New Roman") return Family::Serif;
    if (face == "MingLiU" || face == "simsun" || face == "MS Gothic") return Family::Chinese;
    return Family::Default;  // "Verdana", "" and every face we do not know
}

bool installed(FontFileId id) { return !fontFile(id).path.empty(); }

bool chineseAvailable() { return !chineseHidden.load() && installed(FontFileId::ChineseTraditional); }

FontFileId chineseVariant(int charset) {
    // The collection's simplified-Chinese face for GB2312, otherwise the
    // traditional one (Big5 and everything else); the traditional one for
    // every character set while traditional shapes are asked for.
    if (taiwanShapes.load() && installed(FontFileId::ChineseTraditional)) return FontFileId::ChineseTraditional;
    if (charset == Gb2312Charset && installed(FontFileId::ChineseSimplified)) {
        return FontFileId::ChineseSimplified;
    }
    return FontFileId::ChineseTraditional;
}

struct FileChoice {
    FontFileId regular;
    FontFileId bold;  // same as regular when the family has no bold file
};

FileChoice filesOf(Family family, int charset) {
    switch (family) {
    case Family::Tahoma: return {FontFileId::TahomaRegular, FontFileId::TahomaBold};
    case Family::Sans: return {FontFileId::SansRegular, FontFileId::SansBold};
    case Family::Serif: return {FontFileId::SerifRegular, FontFileId::SerifBold};
    case Family::Chinese: return {chineseVariant(charset), chineseVariant(charset)};
    case Family::Default: break;
    }
    return {FontFileId::DefaultRegular, FontFileId::DefaultBold};
}

// Bold where the family has a bold file, else the regular file emboldened.
Strike* openFamily(Family family, const FontDescription& description, int scale) {
    FileChoice files = filesOf(family, description.charset);
    if (!installed(files.regular)) return nullptr;
    bool bold = description.weight >= 600;
    bool boldFile = bold && files.bold != files.regular && installed(files.bold);
    const FontFile& file = fontFile(boldFile ? files.bold : files.regular);
    // The Chinese stand-ins are laid out as Chinese system fonts are: on
    // their ideographic em box. The Western faces keep their Windows metrics.
    // Only an emboldened strike depends on the scale beyond its height: the
    // same height at another scale shares the strike.
    const bool embolden = bold && !boldFile;
    StrikeKey key{file.path, file.index, description.height, embolden, embolden ? scale : 1,
                  !description.antialiased, family == Family::Chinese};
    return findStrike(key);
}

FontMetrics metricsOf(const Font& font) {
    FontMetrics m;
    int characterHeight = font.description.height;
    if (font.primary) {
        const StrikeMetrics& s = strikeMetrics(font.primary);
        m.ascent = s.ascent;
        m.descent = s.descent;
        m.averageCharWidth = s.averageCharWidth;
    } else {
        m.ascent = characterHeight - characterHeight / 5;
        m.descent = characterHeight / 5;
        m.averageCharWidth = characterHeight / 2;
    }
    m.height = m.ascent + m.descent;
    m.internalLeading = m.height - characterHeight;
    return m;
}

}  // namespace

std::mutex& engineMutex() {
    static auto* lock = new std::mutex;  // outlives every thread that draws
    return *lock;
}

namespace {

// Fills in a font for the description; the caller holds the engine lock.
void buildFont(Font* font, const FontDescription& description, int scale) {
    font->description = description;
    if (font->description.height < 1) font->description.height = 1;
    Family family = familyOfFace(description.face);
    if (family == Family::Chinese && !chineseAvailable()) family = Family::Default;

    font->primary = openFamily(family, font->description, scale);
    if (!font->primary && family != Family::Default) {
        family = Family::Default;
        font->primary = openFamily(family, font->description, scale);
    }
    if (family != Family::Chinese && chineseAvailable()) {
        font->chineseFallback = openFamily(Family::Chinese, font->description, scale);
    }
    if (family != Family::Default) {
        font->defaultFallback = openFamily(Family::Default, font->description, scale);
    }
    font->metrics = metricsOf(*font);
    if (font->primary) {
        font->underlineOffset = strikeMetrics(font->primary).underlineOffset;
        font->underlineThickness = strikeMetrics(font->primary).underlineThickness;
    }
}

}  // namespace

Font* createFont(const FontDescription& description) {
    auto* font = new Font;
    std::lock_guard<std::mutex> lock(engineMutex());
    buildFont(font, description, 1);
    return font;
}

const Font* scaledFont(const Font* font, int scale) {
    if (scale <= 1) return font;
    for (const auto& [s, companion] : font->scaledFonts)
        if (s == scale) return companion.get();
    auto companion = std::make_unique<Font>();
    FontDescription description = font->description;
    description.height *= scale;
    buildFont(companion.get(), description, scale);
    // The companion belongs to the font; adding it is part of drawing, which
    // the engine lock already serialises.
    auto& list = const_cast<Font*>(font)->scaledFonts;
    list.emplace_back(scale, std::move(companion));
    return list.back().second.get();
}

void deleteFont(Font* font) { delete font; }

const FontDescription& fontDescription(const Font* font) { return font->description; }

FontMetrics fontMetrics(const Font* font) { return font->metrics; }

std::vector<std::string> fontFamilies() {
    std::vector<std::string> families;
    if (installed(FontFileId::TahomaRegular)) families.push_back("Tahoma");
    if (installed(FontFileId::SansRegular)) families.push_back("Arial");
    if (installed(FontFileId::SerifRegular)) families.push_back("Times New Roman");
    if (installed(FontFileId::DefaultRegular)) families.push_back("Verdana");
    if (chineseAvailable()) {
        families.push_back("MingLiU");
        families.push_back("simsun");
        families.push_back("MS Gothic");
    }
    return families;
}

void setChineseFontHidden(bool hidden) { chineseHidden.store(hidden); }

void setTaiwanShapes(bool on) { taiwanShapes.store(on); }

}  // namespace text
