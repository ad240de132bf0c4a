#pragma once
// How the source texts become the texts of the character database: meanings
// and radical meanings as ", "-separated alternatives, numbered pinyin with a
// tone digit on every reading, all within the fixed UTF-16 fields.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace chardb {

// Field capacities in UTF-16 units, terminator not counted.
constexpr std::size_t kMeaningUnits = 88;
constexpr std::size_t kPinyinUnits = 39;
constexpr std::size_t kRadicalMeaningUnits = 49;

// How much of a list of alternatives a field takes: at most `units` in all,
// at most `alternatives` of them, none longer than `alternativeUnits`.
struct TextLimits {
    std::size_t units;
    std::size_t alternatives = SIZE_MAX;
    std::size_t alternativeUnits = SIZE_MAX;
};

// The grid search compares meanings alternative by alternative, in tables of
// 9 alternatives of 49 units; every meaning fits them.
constexpr TextLimits kMeaningLimits{kMeaningUnits, 9, 49};
constexpr TextLimits kPinyinLimits{kPinyinUnits};
constexpr TextLimits kRadicalMeaningLimits{kRadicalMeaningUnits};

// UTF-8 to UTF-16. Returns false on a malformed sequence.
bool utf8ToUtf16(std::string_view utf8, std::u16string& out);
std::string utf16ToUtf8(std::u16string_view utf16);

// Splits at any of the separators, but only outside brackets, so that a
// bracketed remark such as "(week, etc.)" stays one piece. Pieces are
// trimmed of blanks; empty pieces are dropped.
std::vector<std::string> splitAlternatives(std::string_view text,
                                           const std::vector<std::string_view>& separators);

// The alternatives without repeats, in their first order.
std::vector<std::string> withoutDuplicates(const std::vector<std::string>& items);

// Joins whole leading alternatives with ", " while the result stays within
// the limits. An alternative that alone exceeds them can never be shown
// whole, so it is passed over instead of cut.
std::u16string joinWithinLimit(const std::vector<std::u16string>& alternatives, const TextLimits& limits);

// A dictionary meaning ("to know/to understand, clear") as database text
// ("to know, to understand, clear"). The program splits meanings at every
// ", ", so a ", " inside brackets becomes "; ". Returns false when a piece
// is not valid UTF-8.
bool convertMeaning(std::string_view source, const std::vector<std::string_view>& separators,
                    const TextLimits& limits, std::u16string& out);

// One numbered reading: Latin letters, "u:" or "v" for ü, then an optional
// tone digit 1 to 5 (none means the neutral tone, 5). "lu:4" and "lv4" ->
// "lü4", "de" -> "de5"; "lue4" -> "lüe4", as there is no syllable lue (nor nue).
// Returns false when the reading is not of that form.
bool convertReading(std::string_view reading, std::u16string& out);

// "le/liao3/liao4" -> "le5, liao3, liao4" (each reading once, in its first
// place, also when the source spells it twice: "nu:3/nv3" -> "nü3"; whole
// readings within 39 units). On failure `badReading` names the reading that failed.
bool convertPinyin(std::string_view source, std::u16string& out, std::string& badReading);

// A tone-marked reading as written in Unihan ("xíng", "lǜ", "de") in the
// numbered form of the database ("xing2", "lü4", "de5").
bool toneMarksToNumbered(std::string_view marked, std::u16string& out);

}  // namespace chardb
