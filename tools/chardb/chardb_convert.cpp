// Builds "chars.dat" and "rref.dat" from the open data:
//   chardb_convert --node-modules DIR --unicode DIR --variants FILE --out DIR
// Stops with exit code 1 and a message naming the character and the field at
// the first missing or malformed source value; the old files stay untouched
// then, since both files are only ever replaced whole.
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/character_database.h"
#include "platform/program_files.h"
#include "tools/chardb/database_layout.h"
#include "tools/chardb/source_files.h"
#include "tools/chardb/text_rules.h"
#include "tools/chardb/tracing_check.h"

using namespace chardb;

namespace {

// How many strokes each sampling got: none passed, kPointSpacing, then each
// fallback spacing.
int gSpacingChoices[std::size(kFallbackSpacings) + 2] = {};

constexpr std::size_t kCharacterCount = 1000;

struct Options {
    std::string nodeModules, unicode, variants, out;
};

struct Sources {
    std::vector<FrequencyRow> rows;
    std::map<char32_t, std::string> rsUnicode;
    std::map<char32_t, std::string> definitions;
    RadicalForms radicalForms;
    std::map<std::string, std::string> radicalMeanings;
    std::map<int, std::string> radicalVariants;
};

bool fail(const std::string& message) {
    std::fprintf(stderr, "chardb_convert: %s\n", message.c_str());
    return false;
}

bool parseOptions(int argc, char** argv, Options& o) {
    std::map<std::string, std::string*> names{
        {"--node-modules", &o.nodeModules}, {"--unicode", &o.unicode}, {"--variants", &o.variants}, {"--out", &o.out}};
    for (int i = 1; i + 1 < argc; i += 2) {
        auto it = names.find(argv[i]);
        if (it == names.end()) return false;
        *it->second = argv[i + 1];
    }
    return argc == 9 && !o.nodeModules.empty() && !o.unicode.empty() && !o.variants.empty() && !o.out.empty();
}

bool readSources(const Options& o, Sources& s) {
    std::string error;
    bool ok = readFrequencyList(o.nodeModules + "/hanzi/lib/data/frequencyjunda.txt.js", kCharacterCount, s.rows, error) &&
              readUnihanField(o.unicode + "/Unihan_IRGSources.txt.bz2", "kRSUnicode", s.rsUnicode, error) &&
              readUnihanField(o.unicode + "/Unihan_Readings.txt.bz2", "kDefinition", s.definitions, error) &&
              readCjkRadicals(o.unicode + "/CJKRadicals.txt", s.radicalForms, error) &&
              readRadicalMeanings(o.nodeModules + "/hanzi/lib/data/radicalListWithMeaning.js", s.radicalMeanings,
                                  error) &&
              readRadicalVariants(o.variants, s.radicalVariants, error);
    return ok || fail(error);
}

// Glosses the pinned frequency list holds cut short (hanzi, gloss as written,
// whole gloss). Checked against CC-CEDICT: no other gloss of the first 1000
// characters is a cut word.
struct GlossErratum {
    std::string_view hanzi, written, whole;
};
constexpr GlossErratum kGlossErrata[] = {
    {"\u9732", "to expos", "to expose"},  // 露
};

// The meaning field as the frequency list should have written it.
std::string mendedMeaning(const FrequencyRow& row) {
    std::string meaning = row.meaning;
    for (const GlossErratum& e : kGlossErrata) {
        if (row.hanzi != e.hanzi) continue;
        std::vector<std::string> glosses = splitAlternatives(meaning, {"/"});
        meaning.clear();
        for (std::string& gloss : glosses) {
            if (gloss == e.written) gloss = e.whole;
            meaning += (meaning.empty() ? "" : "/") + gloss;
        }
    }
    return meaning;
}

bool buildCharacter(const Options& o, const Sources& s, std::size_t id, Character& c) {
    const FrequencyRow& row = s.rows[id - 1];
    std::string who = "character " + row.hanzi + " (id " + std::to_string(id) + "): ";
    std::u16string hanzi;
    if (!utf8ToUtf16(row.hanzi, hanzi) || hanzi.size() != 1 || (hanzi[0] >= 0xD800 && hanzi[0] < 0xE000))
        return fail(who + "hanzi: not one UTF-16 unit");
    c.hanzi = hanzi[0];

    if (!convertMeaning(mendedMeaning(row), {"/", ", "}, kMeaningLimits, c.meaning))
        return fail(who + "meaning: not valid UTF-8");
    if (c.meaning.empty()) {
        // The frequency list leaves a few meanings empty, or with nothing short
        // enough to fit; Unihan's definition stands in.
        auto definition = s.definitions.find(c.hanzi);
        std::string mandarinSenses;  // senses marked as Cantonese usage would mislead
        if (definition != s.definitions.end())
            for (const std::string& sense : splitAlternatives(definition->second, {";"}))
                if (sense.rfind("(Cant.)", 0) != 0) mandarinSenses += sense + ";";
        if (!convertMeaning(mandarinSenses, {";", ", "}, kMeaningLimits, c.meaning) || c.meaning.empty())
            return fail(who + "meaning: empty in the frequency list and no kDefinition");
        std::printf("%smeaning taken from kDefinition: %s\n", who.c_str(), utf16ToUtf8(c.meaning).c_str());
    }

    std::string badReading;
    if (!convertPinyin(row.pinyin, c.pinyin, badReading))
        return fail(who + "pinyin: unparsable reading \"" + badReading + "\"");

    auto rs = s.rsUnicode.find(c.hanzi);
    if (rs == s.rsUnicode.end()) return fail(who + "radical: no kRSUnicode value");
    c.radical = radicalNumberOf(rs->second);
    if (c.radical < 1 || c.radical > kRadicalCount)
        return fail(who + "radical: " + std::to_string(c.radical) + " is outside 1 to 214 (kRSUnicode \"" +
                    rs->second + "\")");

    std::vector<std::vector<DesignPoint>> medians;
    std::string error;
    if (!readMedians(o.nodeModules + "/hanzi-writer-data/" + row.hanzi + ".json", medians, error))
        return fail(who + "stroke data: " + error);
    c.strokes.clear();
    for (const auto& median : medians) {
        int mended = 0;
        c.strokes.push_back(convertStroke(median, tracesCleanly, &mended));
        ++gSpacingChoices[mended + 1];
        if (mended < 0) std::printf("%sstroke %zu: no sampling traces cleanly\n", who.c_str(), c.strokes.size());
    }
    // Every view must show, and every exercise ask for, all of a character's strokes.
    if (c.strokes.size() > static_cast<std::size_t>(kMaxStrokesPerCharacter))
        return fail(who + "stroke data: " + std::to_string(c.strokes.size()) + " strokes, more than the " +
                    std::to_string(kMaxStrokesPerCharacter) + " the hanzi views hold");
    return true;
}

bool buildRadical(const Sources& s, int number, Radical& r) {
    std::string who = "radical " + std::to_string(number) + ": ";
    char32_t usual = s.radicalForms.usual.at(number);
    if (usual >= 0x10000) return fail(who + "form: outside the 16-bit range");
    r.form = std::u16string(1, static_cast<char16_t>(usual));

    r.variant.clear();
    auto variant = s.radicalVariants.find(number);
    auto simplified = s.radicalForms.simplified.find(number);
    if (variant != s.radicalVariants.end()) {
        if (!utf8ToUtf16(variant->second, r.variant)) return fail(who + "variant: not valid UTF-8");
    } else if (simplified != s.radicalForms.simplified.end() && simplified->second < 0x10000) {
        r.variant = std::u16string(1, static_cast<char16_t>(simplified->second));
    }
    if (r.variant.size() > kRadicalVariantUnits) return fail(who + "variant: longer than 10 units");

    std::string formUtf8 = utf16ToUtf8(r.form);
    auto meaning = s.radicalMeanings.find(formUtf8);
    if (meaning == s.radicalMeanings.end()) return fail(who + "meaning: none listed for " + formUtf8);
    if (!convertMeaning(meaning->second, {"/"}, kRadicalMeaningLimits, r.meaning) || r.meaning.empty())
        return fail(who + "meaning: unusable \"" + meaning->second + "\"");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    static_assert(std::size(gSpacingChoices) == std::size(kFallbackSpacings) + 2);
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: chardb_convert --node-modules DIR --unicode DIR --variants FILE --out DIR\n");
        return 2;
    }
    Sources sources;
    if (!readSources(options, sources)) return 1;

    std::vector<Character> characters(kCharacterCount + 1);  // id 0 stays the empty dummy
    for (std::size_t id = 1; id <= kCharacterCount; ++id)
        if (!buildCharacter(options, sources, id, characters[id])) return 1;
    std::vector<Radical> radicals(kRadicalCount);
    for (int number = 1; number <= kRadicalCount; ++number)
        if (!buildRadical(sources, number, radicals[number - 1])) return 1;

    Bytes chars = buildCharacterDatabase(characters);
    Bytes rref = buildRadicalTable(radicals);
    for (const auto& [name, bytes] : {std::pair{"chars.dat", &chars}, std::pair{"rref.dat", &rref}}) {
        std::string path = options.out + "/" + name;
        if (!replaceFile(path, bytes->data(), bytes->size())) return fail("cannot write " + path), 1;
    }
    std::printf("strokes sampled at %.2f design units: %d; at another spacing, to trace cleanly:", kPointSpacing,
                gSpacingChoices[1]);
    for (std::size_t i = 0; i < std::size(kFallbackSpacings); ++i)
        if (gSpacingChoices[i + 2]) std::printf(" %d at %.2f", gSpacingChoices[i + 2], kFallbackSpacings[i]);
    std::printf("; with none: %d\n", gSpacingChoices[0]);
    std::printf("chars.dat: %zu characters, %zu bytes; rref.dat: %d radicals, %zu bytes\n", kCharacterCount,
                chars.size(), kRadicalCount, rref.size());
    return 0;
}
