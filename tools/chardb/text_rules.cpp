/*
 * Converts source texts into the UTF-16 texts of the database and back to UTF-8 for messages.
 * Meanings and pinyin take the same path: splitAlternatives cuts the source into pieces, each
 * piece is converted, repeats are dropped, and joinWithinLimit puts together as many whole pieces
 * as the field holds. Tone-marked readings go through toneMarksToNumbered, which yields the same
 * numbered spelling as convertReading, so that readings from both kinds of source can be compared.
 * Failures are reported by the return value, and some outputs may then be partly filled.
 */
#include "tools/chardb/text_rules.h"

#include <algorithm>

namespace chardb {

namespace {

// Appends to `out`, and on failure leaves the code points decoded so far in it.
bool decodeUtf8(std::string_view s, std::vector<char32_t>& out) {
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The leading bits of the first byte tell how many continuation bytes follow; -1 marks a
        // byte that cannot start a character.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + extra >= s.size()) return false;
        // The mask keeps the payload bits of the first byte: for ü, bytes C3 BC, C3 gives 3, and
        // (3 << 6) | 3C is FC.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The smallest code point each length may encode. C0 80 would decode to 0 in two bytes and
        // is refused, as are surrogates and values above 10FFFF.
        static const char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        out.push_back(cp);
        i += extra + 1;
    }
    return true;
}

// `at` must not lie beyond the end of the text, or substr throws; a tail shorter than the prefix
// simply does not match.
bool startsWithAt(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.substr(at, prefix.size()) == prefix;
}

std::string trimmed(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return std::string(s.substr(b, e - b));
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the loop would not end.
std::string replacedAll(std::string s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

}  // namespace

bool utf8ToUtf16(std::string_view utf8, std::u16string& out) {
    std::vector<char32_t> cps;
    // `out` is cleared only after the whole input has decoded, so a failure leaves it as it was.
    if (!decodeUtf8(utf8, cps)) return false;
    out.clear();
    for (char32_t cp : cps) {
        if (cp < 0x10000) {
            out.push_back(static_cast<char16_t>(cp));
        } else {
            // Above FFFF a surrogate pair is needed: U+20000 less 10000 is 10000, whose upper ten
            // bits give D840 and lower ten DC00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        }
    }
    return true;
}

// Expects surrogates in whole pairs: the unit after a high surrogate is taken as its low half
// without a test.
std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < utf16.size())
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// Separators are tried in the given order and the first match wins, so one that begins with
// another must come before it. Going byte by byte cannot mistake part of a longer UTF-8 character
// for a bracket, since those bytes are all 80 or above.
std::vector<std::string> splitAlternatives(std::string_view text,
                                           const std::vector<std::string_view>& separators) {
    std::vector<std::string> pieces;
    int depth = 0;
    std::size_t start = 0;
    auto flush = [&](std::size_t end) {
        std::string piece = trimmed(text.substr(start, end - start));
        if (!piece.empty()) pieces.push_back(piece);
    };
    for (std::size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '(' || c == '[') ++depth;
        // A stray closing bracket is ignored; a negative depth would stop all splitting after it.
        // An opening bracket that is never closed keeps the rest in one piece.
        if ((c == ')' || c == ']') && depth > 0) --depth;
        bool split = false;
        if (depth == 0) {
            for (std::string_view sep : separators) {
                if (!sep.empty() && startsWithAt(text, i, sep)) {
                    flush(i);
                    i += sep.size();
                    start = i;
                    split = true;
                    break;
                }
            }
        }
        if (!split) ++i;
    }
    flush(text.size());
    return pieces;
}

std::vector<std::string> withoutDuplicates(const std::vector<std::string>& items) {
    std::vector<std::string> kept;
    for (const std::string& item : items)
        if (std::find(kept.begin(), kept.end(), item) == kept.end()) kept.push_back(item);
    return kept;
}

std::u16string joinWithinLimit(const std::vector<std::u16string>& alternatives, const TextLimits& limits) {
    std::u16string joined;
    std::size_t count = 0;
    for (const std::u16string& alternative : alternatives) {
        if (alternative.size() > std::min(limits.units, limits.alternativeUnits)) continue;  // could only be shown cut
        // The 2 is for the ", " in between. With 88 units, 49 + 2 + 37 just fits. The first
        // alternative that does not fit ends the list, even if a later one is short enough,
        // whereas one too long by itself was skipped above.
        std::size_t grown = joined.size() + (joined.empty() ? 0 : 2) + alternative.size();
        if (grown > limits.units || count == limits.alternatives) break;
        if (!joined.empty()) joined += u", ";
        joined += alternative;
        ++count;
    }
    return joined;
}

bool convertMeaning(std::string_view source, const std::vector<std::string_view>& separators,
                    const TextLimits& limits, std::u16string& out) {
    std::vector<std::u16string> alternatives;
    // Repeats go before the join, so they take up neither units nor places in the limited list.
    for (const std::string& piece : withoutDuplicates(splitAlternatives(source, separators))) {
        std::u16string units;
        // Split at ", ", a piece can hold that text only inside brackets, where it would later be
        // read as a separator.
        if (!utf8ToUtf16(replacedAll(piece, ", ", "; "), units)) return false;
        alternatives.push_back(units);
    }
    out = joinWithinLimit(alternatives, limits);
    return true;
}

// `out` may hold part of a reading when this returns false.
bool convertReading(std::string_view reading, std::u16string& out) {
    out.clear();
    std::size_t i = 0;
    while (i < reading.size() && reading[i] >= 'a' && reading[i] <= 'z') {
        // ü is written "u:" or "v" in the sources; the database always spells it ü,
        // so that one reading never appears twice in two spellings (女 "nu:3/nv3").
        if (reading[i] == 'u' && i + 1 < reading.size() && reading[i + 1] == ':') {
            out += u'\u00FC';
            i += 2;
        } else if (reading[i] == 'v') {
            out += u'\u00FC';
            i += 1;
        } else {
            out += static_cast<char16_t>(reading[i++]);
        }
    }
    // Catches an empty reading, a bare digit and one that starts with a capital letter.
    if (out.empty()) return false;
    // Some lists write lüe and nüe without the diaeresis; no syllable lue or nue exists.
    if (out == u"lue" || out == u"nue") out[1] = u'\u00FC';
    char tone = '5';
    if (i < reading.size()) {
        // The digit must be the last character: "de0" and "de44" are both refused.
        if (reading[i] < '1' || reading[i] > '5' || i + 1 != reading.size()) return false;
        tone = reading[i];
    }
    out += static_cast<char16_t>(tone);
    return true;
}

bool convertPinyin(std::string_view source, std::u16string& out, std::string& badReading) {
    std::vector<std::u16string> readings;
    for (const std::string& reading : splitAlternatives(source, {"/"})) {
        std::u16string numbered;
        if (!convertReading(reading, numbered)) {
            badReading = reading;
            return false;
        }
        // Compared after conversion, because "nu:3" and "nv3" become equal only then.
        if (std::find(readings.begin(), readings.end(), numbered) == readings.end())
            readings.push_back(numbered);
    }
    // An empty source, or one of slashes alone, has no reading to name, so the whole source is
    // reported.
    if (readings.empty()) {
        badReading = std::string(source);
        return false;
    }
    out = joinWithinLimit(readings, kPinyinLimits);
    if (out.empty()) {  // not even the first reading fits the field
        badReading = utf16ToUtf8(readings.front());
        return false;
    }
    return true;
}

bool toneMarksToNumbered(std::string_view marked, std::u16string& out) {
    struct Marked {
        char32_t mark;
        char16_t base;
        char16_t tone;
    };
    static const Marked kMarks[] = {
        {U'ā', u'a', u'1'}, {U'á', u'a', u'2'}, {U'ǎ', u'a', u'3'}, {U'à', u'a', u'4'},
        {U'ē', u'e', u'1'}, {U'é', u'e', u'2'}, {U'ě', u'e', u'3'}, {U'è', u'e', u'4'},
        {U'ī', u'i', u'1'}, {U'í', u'i', u'2'}, {U'ǐ', u'i', u'3'}, {U'ì', u'i', u'4'},
        {U'ō', u'o', u'1'}, {U'ó', u'o', u'2'}, {U'ǒ', u'o', u'3'}, {U'ò', u'o', u'4'},
        {U'ū', u'u', u'1'}, {U'ú', u'u', u'2'}, {U'ǔ', u'u', u'3'}, {U'ù', u'u', u'4'},
        {U'ǖ', u'\u00FC', u'1'}, {U'ǘ', u'\u00FC', u'2'}, {U'ǚ', u'\u00FC', u'3'}, {U'ǜ', u'\u00FC', u'4'},
        {U'ḿ', u'm', u'2'}, {U'ń', u'n', u'2'}, {U'ň', u'n', u'3'}, {U'ǹ', u'n', u'4'},
    };
    std::vector<char32_t> cps;
    if (!decodeUtf8(marked, cps)) return false;
    out.clear();
    // The mark stands on a letter inside the syllable but the digit goes at the end, so the tone
    // is held back: "xíng" gives x, i, n, g and then 2.
    char16_t tone = u'5';
    for (char32_t cp : cps) {
        if ((cp >= U'a' && cp <= U'z') || cp == U'\u00FC') {
            out += static_cast<char16_t>(cp);
        } else if (cp == U'\u0261') {  // Unihan writes some g as the IPA letter
            out += u'g';
        } else {
            auto it = std::find_if(std::begin(kMarks), std::end(kMarks),
                                   [cp](const Marked& m) { return m.mark == cp; });
            // The table holds marked letters as single code points, so a separate combining mark
            // is refused. So is a second tone mark.
            if (it == std::end(kMarks) || tone != u'5') return false;
            out += it->base;
            tone = it->tone;
        }
    }
    if (out.empty()) return false;
    out += tone;
    return true;
}

}  // namespace chardb
