// Builds "chars.dat", "tchars.dat" and "rref.dat" from the open data:
//   chardb_convert --node-modules DIR --unicode DIR --variants FILE --opencc CONFIG --out DIR
// "tchars.dat" holds the same ids with their traditional forms (OpenCC's
// CONFIG, "s2tw.json", checked against Unihan). Stops with exit code 1 and a
// message naming the character and the field at the first missing or
// malformed source value; the old files stay untouched then, since every
// file is only ever replaced whole.
#include <algorithm>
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
#include "tools/chardb/traditional_forms.h"

using namespace chardb;

namespace {

// How many strokes each sampling got: none passed, kPointSpacing, then each
// fallback spacing.
int gSpacingChoices[std::size(kFallbackSpacings) + 2] = {};

// Also the number of rows read from the frequency list. Ids run from 1 to 1000, and character id
// comes from row index id - 1.
constexpr std::size_t kCharacterCount = 1000;

struct Options {
    std::string nodeModules, unicode, variants, opencc, out;
};

// Filled by readSources before any conversion starts and only read after that. The maps keyed by
// char32_t go by code point, radicalVariants goes by radical number, and radicalMeanings by the
// radical's form in UTF-8.
struct Sources {
    std::vector<FrequencyRow> rows;
    std::map<char32_t, std::string> rsUnicode;
    std::map<char32_t, std::string> definitions;
    RadicalForms radicalForms;
    std::map<std::string, std::string> radicalMeanings;
    std::map<int, std::string> radicalVariants;
    // For the traditional forms.
    std::map<char32_t, std::string> traditionalVariants;  // kTraditionalVariant
    std::map<char32_t, std::string> totalStrokes;         // kTotalStrokes
    std::map<char32_t, std::string> hanyuPinyin;          // kHanyuPinyin
    std::map<char32_t, std::string> mandarin;             // kMandarin
    std::map<char32_t, std::string> xhc1983;              // kXHC1983
};

// Prints how the strokes converted since the last call were sampled.
void reportSpacings(const char* file) {
    // Slot 1 counts the strokes that passed at kPointSpacing, slot 0 those that passed at no
    // spacing, and slot i + 2 those that needed fallback spacing i.
    std::printf("%s: strokes sampled at %.2f design units: %d; at another spacing, to trace cleanly:", file,
                kPointSpacing, gSpacingChoices[1]);
    for (std::size_t i = 0; i < std::size(kFallbackSpacings); ++i)
        if (gSpacingChoices[i + 2]) std::printf(" %d at %.2f", gSpacingChoices[i + 2], kFallbackSpacings[i]);
    std::printf("; with none: %d\n", gSpacingChoices[0]);
    // Cleared so that the next report covers just the strokes converted after this one; main
    // relies on it to keep the two files' figures apart.
    std::fill(std::begin(gSpacingChoices), std::end(gSpacingChoices), 0);
}

// Returns false after printing, so that a caller can report and stop in one statement. Errors go
// to stderr, apart from the notices on stdout.
bool fail(const std::string& message) {
    std::fprintf(stderr, "chardb_convert: %s\n", message.c_str());
    return false;
}

// Each option name points at the member it fills, so the options may come in any order. An unknown
// name ends the parse with false.
bool parseOptions(int argc, char** argv, Options& o) {
    std::map<std::string, std::string*> names{
        {"--node-modules", &o.nodeModules}, {"--unicode", &o.unicode}, {"--variants", &o.variants},
        {"--opencc", &o.opencc},             {"--out", &o.out}};
    // Arguments are taken as pairs of name and value. A last name without a value is not looked at
    // here; the argc test below refuses it.
    for (int i = 1; i + 1 < argc; i += 2) {
        auto it = names.find(argv[i]);
        if (it == names.end()) return false;
        *it->second = argv[i + 1];
    }
    // Five pairs and the program name make 11. The tests for empty members catch a repeated
    // option: giving --out twice can still make 11 arguments, but leaves another member empty.
    return argc == 11 && !o.nodeModules.empty() && !o.unicode.empty() && !o.variants.empty() && !o.opencc.empty() &&
           !o.out.empty();
}

bool readSources(const Options& o, Sources& s) {
    std::string error;
    // The chain stops at the first reader that returns false, so error holds the message of that
    // source. A Unihan archive is decompressed again for each field taken from it, since
    // readUnihanField keeps a single field per call.
    bool ok = readFrequencyList(o.nodeModules + "/hanzi/lib/data/frequencyjunda.txt.js", kCharacterCount, s.rows, error) &&
              readUnihanField(o.unicode + "/Unihan_IRGSources.txt.bz2", "kRSUnicode", s.rsUnicode, error) &&
              readUnihanField(o.unicode + "/Unihan_Readings.txt.bz2", "kDefinition", s.definitions, error) &&
              readCjkRadicals(o.unicode + "/CJKRadicals.txt", s.radicalForms, error) &&
              readRadicalMeanings(o.nodeModules + "/hanzi/lib/data/radicalListWithMeaning.js", s.radicalMeanings,
                                  error) &&
              readRadicalVariants(o.variants, s.radicalVariants, error) &&
              readUnihanField(o.unicode + "/Unihan_Variants.txt.bz2", "kTraditionalVariant", s.traditionalVariants,
                              error) &&
              readUnihanField(o.unicode + "/Unihan_IRGSources.txt.bz2", "kTotalStrokes", s.totalStrokes, error) &&
              readUnihanField(o.unicode + "/Unihan_Readings.txt.bz2", "kHanyuPinyin", s.hanyuPinyin, error) &&
              readUnihanField(o.unicode + "/Unihan_Readings.txt.bz2", "kMandarin", s.mandarin, error) &&
              readUnihanField(o.unicode + "/Unihan_Readings.txt.bz2", "kXHC1983", s.xhc1983, error);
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
    // The row stays as it was read; corrections go into this copy, which is returned unchanged
    // when no erratum names the character.
    std::string meaning = row.meaning;
    for (const GlossErratum& e : kGlossErrata) {
        if (row.hanzi != e.hanzi) continue;
        std::vector<std::string> glosses = splitAlternatives(meaning, {"/"});
        meaning.clear();
        for (std::string& gloss : glosses) {
            // Whole glosses are compared, so "to expos" becomes "to expose" while a longer gloss
            // containing those letters is kept. Joining with "/" restores a separator that
            // convertMeaning is told to split at.
            if (gloss == e.written) gloss = e.whole;
            meaning += (meaning.empty() ? "" : "/") + gloss;
        }
    }
    return meaning;
}

// Declared here because buildCharacter calls it ahead of its definition. c.hanzi must be set on
// entry, since the radical and strokes are looked up by it; who is the prefix of the messages.
bool formFields(const Options& o, const Sources& s, const std::string& who, Character& c);

// The id must be 1 to kCharacterCount, because the row is taken at id - 1. The hanzi is set first,
// as the definition lookup and formFields both use it as their key.
bool buildCharacter(const Options& o, const Sources& s, std::size_t id, Character& c) {
    const FrequencyRow& row = s.rows[id - 1];
    std::string who = "character " + row.hanzi + " (id " + std::to_string(id) + "): ";
    std::u16string hanzi;
    // The record has 16 bits for the hanzi. A character above U+FFFF takes two units and is
    // refused, and so is a lone surrogate, 0xD800 to 0xDFFF.
    if (!utf8ToUtf16(row.hanzi, hanzi) || hanzi.size() != 1 || (hanzi[0] >= 0xD800 && hanzi[0] < 0xE000))
        return fail(who + "hanzi: not one UTF-16 unit");
    c.hanzi = hanzi[0];

    if (!convertMeaning(mendedMeaning(row), {"/", ", "}, kMeaningLimits, c.meaning))
        return fail(who + "meaning: not valid UTF-8");
    if (c.meaning.empty()) {
        // The frequency list leaves a few meanings empty, or with nothing short
        // enough to fit; Unihan's definition stands in.
        auto definition = s.definitions.find(c.hanzi);
        // Each sense kept gets a ";" after it, so that convertMeaning can split the text at the
        // same mark. Without a definition, or with Cantonese senses alone, the string stays empty.
        std::string mandarinSenses;  // senses marked as Cantonese usage would mislead
        if (definition != s.definitions.end())
            for (const std::string& sense : splitAlternatives(definition->second, {";"}))
                if (sense.rfind("(Cant.)", 0) != 0) mandarinSenses += sense + ";";
        // A conversion can succeed and still leave nothing that fits, so the result is tested as
        // well. A character without a meaning stops the run.
        if (!convertMeaning(mandarinSenses, {";", ", "}, kMeaningLimits, c.meaning) || c.meaning.empty())
            return fail(who + "meaning: empty in the frequency list and no kDefinition");
        std::printf("%smeaning taken from kDefinition: %s\n", who.c_str(), utf16ToUtf8(c.meaning).c_str());
    }

    std::string badReading;
    if (!convertPinyin(row.pinyin, c.pinyin, badReading))
        return fail(who + "pinyin: unparsable reading \"" + badReading + "\"");

    return formFields(o, s, who, c);
}

// The radical and the strokes of the form c.hanzi (in both databases).
bool formFields(const Options& o, const Sources& s, const std::string& who, Character& c) {
    auto rs = s.rsUnicode.find(c.hanzi);
    if (rs == s.rsUnicode.end()) return fail(who + "radical: no kRSUnicode value");
    c.radical = radicalNumberOf(rs->second);
    // radicalNumberOf gives 0 for a value without leading digits, so this range test also catches
    // a malformed field.
    if (c.radical < 1 || c.radical > kRadicalCount)
        return fail(who + "radical: " + std::to_string(c.radical) + " is outside 1 to 214 (kRSUnicode \"" +
                    rs->second + "\")");

    std::vector<std::vector<DesignPoint>> medians;
    std::string error;
    if (!readMedians(o.nodeModules + "/hanzi-writer-data/" + utf8Of(c.hanzi) + ".json", medians, error))
        return fail(who + "stroke data: " + error);
    // buildTraditional passes a copy of the simplified record; its old strokes would otherwise
    // stay in front of the new ones.
    c.strokes.clear();
    for (const auto& median : medians) {
        int mended = 0;
        c.strokes.push_back(convertStroke(median, tracesCleanly, &mended));
        // Adding 1 turns the outcome into a slot: -1, no spacing passed, goes to slot 0; 0,
        // kPointSpacing, to slot 1; and 1, the first fallback, to slot 2.
        ++gSpacingChoices[mended + 1];
        // Such a stroke is kept and reported, not refused. It has already been added, so
        // strokes.size() is its number counted from 1.
        if (mended < 0) std::printf("%sstroke %zu: no sampling traces cleanly\n", who.c_str(), c.strokes.size());
    }
    // Every view must show, and every exercise ask for, all of a character's strokes.
    if (c.strokes.size() > static_cast<std::size_t>(kMaxStrokesPerCharacter))
        return fail(who + "stroke data: " + std::to_string(c.strokes.size()) + " strokes, more than the " +
                    std::to_string(kMaxStrokesPerCharacter) + " the hanzi views hold");
    return true;
}

// The numbered readings a form has in Unihan (kHanyuPinyin "10019.020:fā,fà",
// kMandarin "fā", kXHC1983 "1192.071:wéi 1199.041:wèi"): no one field lists
// every reading of every character.
std::vector<std::u16string> unihanReadings(const Sources& s, char32_t form) {
    std::vector<std::u16string> readings;
    std::string all;
    // The blank after each value keeps the last reading of one field from running into the first
    // of the next. A form absent from a field adds nothing.
    for (const auto* field : {&s.hanyuPinyin, &s.mandarin, &s.xhc1983})
        if (auto value = field->find(form); value != field->end()) all += value->second + " ";
    for (const std::string& word : splitAlternatives(all, {" ", ","})) {
        std::u16string numbered;
        // "10019.020:fā,fà" splits into "10019.020:fā" and "fà". The first loses everything up to
        // its colon; the second has no colon and is taken whole.
        std::string marked = word.substr(word.find(':') == std::string::npos ? 0 : word.find(':') + 1);
        // Words that do not convert are left out. A reading may be listed more than once, which
        // makes no difference to the search in readingsNotCarried.
        if (toneMarksToNumbered(marked, numbered)) readings.push_back(numbered);
    }
    return readings;
}

// The id's readings the traditional form does not carry in Unihan; a
// neutral-tone reading counts as carried when the syllable is.
std::string readingsNotCarried(const Sources& s, const Character& c) {
    // Expects c.hanzi to be the traditional form already, while c.pinyin still holds the id's own
    // readings.
    std::vector<std::u16string> carried = unihanReadings(s, c.hanzi);
    std::string missing;
    for (const std::string& reading : splitAlternatives(utf16ToUtf8(c.pinyin), {", "})) {
        std::u16string r;
        utf8ToUtf16(reading, r);
        // With tone 5 the digit is ignored: "zi5" is found when the form has "zi3", as both leave
        // "zi". The reverse does not hold, so "zi3" is not found through "zi5".
        bool found = std::any_of(carried.begin(), carried.end(), [&](const std::u16string& u) {
            return u == r || (r.back() == u'5' && u.substr(0, u.size() - 1) == r.substr(0, r.size() - 1));
        });
        if (!found) missing += (missing.empty() ? "" : ", ") + reading;
    }
    return missing;
}

// "tchars.dat": the same records with the traditional form's hanzi, radical
// and strokes; the id's meaning and readings stay, so the learner learns the
// same word in either script.
bool buildTraditional(const Options& o, const Sources& s, const std::vector<Character>& simplified,
                      std::vector<Character>& traditional) {
    std::string error;
    // This function owns the handle and has to give it to closeOpencc once the candidates are
    // collected.
    OpenccCandidates* opencc = openOpencc(o.opencc, error);
    if (!opencc) return fail(error);
    std::vector<char32_t> characters;
    std::vector<std::vector<char32_t>> candidates;
    for (std::size_t id = 1; id <= kCharacterCount; ++id) {
        // Index i in both lists stands for id i + 1, as the dummy at id 0 is left out. forms is
        // read back with the same shift.
        characters.push_back(simplified[id].hanzi);
        candidates.push_back(candidatesOf(opencc, simplified[id].hanzi));
    }
    closeOpencc(opencc);
    std::map<char32_t, std::vector<char32_t>> variants;
    for (const auto& [character, value] : s.traditionalVariants) variants[character] = codePointsOf(value);
    std::vector<TraditionalForm> forms;
    // The characters are handed over together because one choice can depend on another, when two
    // of them would share a form.
    if (!chooseTraditionalForms(characters, candidates, variants, forms, error)) return fail(error);

    // Starting from a full copy keeps the meanings, the readings and the dummy at id 0; the loop
    // rewrites just the records whose form differs.
    traditional = simplified;
    int differing = 0, countsAgreeing = 0;
    for (std::size_t id = 1; id <= kCharacterCount; ++id) {
        Character& c = traditional[id];
        const TraditionalForm& form = forms[id - 1];
        std::string who = "character " + utf8Of(characters[id - 1]) + " (id " + std::to_string(id) + ") -> " +
                          utf8Of(form.form) + ": ";
        // Has to come before the cast to char16_t below, which would cut off the upper bits of a
        // larger code point.
        if (form.form >= 0x10000) return fail(who + "hanzi: not one UTF-16 unit");
        if (!form.note.empty()) std::printf("%s%s\n", who.c_str(), form.note.c_str());
        // An unchanged form keeps its copied radical and strokes, and its strokes are not counted
        // a second time in gSpacingChoices.
        if (form.form == c.hanzi) continue;
        ++differing;
        c.hanzi = static_cast<char16_t>(form.form);
        if (!formFields(o, s, who, c)) return false;
        auto total = s.totalStrokes.find(c.hanzi);
        // A missing or unreadable count becomes 0, which cannot match, because readMedians refuses
        // a character without strokes. A disagreement is printed and the run goes on.
        int unihanCount = total == s.totalStrokes.end() ? 0 : totalStrokesOf(total->second);
        if (unihanCount == static_cast<int>(c.strokes.size())) {
            ++countsAgreeing;
        } else {
            std::printf("%sstroke data has %zu strokes, kTotalStrokes %d\n", who.c_str(), c.strokes.size(),
                        unihanCount);
        }
        std::string notCarried = readingsNotCarried(s, c);
        if (!notCarried.empty())
            std::printf("%sreadings %s not among Unihan's readings of %s\n", who.c_str(), notCarried.c_str(),
                        utf8Of(c.hanzi).c_str());
    }
    std::printf("traditional forms: %d differ from the simplified ones; their stroke counts agree with "
                "kTotalStrokes for %d\n",
                differing, countsAgreeing);
    return true;
}

bool buildRadical(const Sources& s, int number, Radical& r) {
    std::string who = "radical " + std::to_string(number) + ": ";
    // at() throws for an absent key; readCjkRadicals has already made sure that 1 to 214 are
    // present.
    char32_t usual = s.radicalForms.usual.at(number);
    if (usual >= 0x10000) return fail(who + "form: outside the 16-bit range");
    r.form = std::u16string(1, static_cast<char16_t>(usual));

    r.variant.clear();
    auto variant = s.radicalVariants.find(number);
    auto simplified = s.radicalForms.simplified.find(number);
    // The variants file takes precedence over the simplified form. With neither, or with a
    // simplified form above U+FFFF, the variant stays empty.
    if (variant != s.radicalVariants.end()) {
        if (!utf8ToUtf16(variant->second, r.variant)) return fail(who + "variant: not valid UTF-8");
    } else if (simplified != s.radicalForms.simplified.end() && simplified->second < 0x10000) {
        r.variant = std::u16string(1, static_cast<char16_t>(simplified->second));
    }
    // In the radical record the variant has bytes 10 to 31, which is 10 units and a terminator; a
    // longer text would run into the meaning.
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
        std::fprintf(stderr,
                     "usage: chardb_convert --node-modules DIR --unicode DIR --variants FILE --opencc CONFIG "
                     "--out DIR\n");
        // Exit code 2 marks a wrong command line, 1 a failure in the data or in writing.
        return 2;
    }
    Sources sources;
    if (!readSources(options, sources)) return 1;

    std::vector<Character> characters(kCharacterCount + 1);  // id 0 stays the empty dummy
    for (std::size_t id = 1; id <= kCharacterCount; ++id)
        if (!buildCharacter(options, sources, id, characters[id])) return 1;
    // Unlike the characters, the radicals have no dummy entry: radical number r sits at index r -
    // 1.
    std::vector<Radical> radicals(kRadicalCount);
    for (int number = 1; number <= kRadicalCount; ++number)
        if (!buildRadical(sources, number, radicals[number - 1])) return 1;
    // Must run before buildTraditional, which adds to the same counters.
    reportSpacings("chars.dat");
    std::vector<Character> traditional;
    if (!buildTraditional(options, sources, characters, traditional)) return 1;

    reportSpacings("tchars.dat (the forms that differ)");

    // The files are built in memory after the last check on the data, so a bad source value ends
    // the run before anything is written.
    Bytes chars = buildCharacterDatabase(characters);
    Bytes tchars = buildCharacterDatabase(traditional);
    Bytes rref = buildRadicalTable(radicals);
    for (const auto& [name, bytes] :
         {std::pair{"chars.dat", &chars}, std::pair{"tchars.dat", &tchars}, std::pair{"rref.dat", &rref}}) {
        std::string path = options.out + "/" + name;
        // The comma operator lets fail print its message and then makes 1 the exit code.
        if (!replaceFile(path, bytes->data(), bytes->size())) return fail("cannot write " + path), 1;
    }
    std::printf("chars.dat: %zu characters, %zu bytes; tchars.dat: %zu bytes; rref.dat: %d radicals, %zu bytes\n",
                kCharacterCount, chars.size(), tchars.size(), kRadicalCount, rref.size());
    return 0;
}
