/*
 * Converts text between UTF-16 and UTF-8 and lower-cases UTF-16 one unit at a time. Neither
 * converter reports an error: input it cannot decode becomes U+FFFD and the loop carries on with
 * what follows. Lower-casing finds each non-ASCII unit in a table of runs, so the result has as
 * many units as the input.
 */
#include "platform/unicode.h"

#include <algorithm>
#include <iterator>

std::string toUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
            // written below as F0 9F 98 80. The extra ++i skips the low half, which would
            // otherwise be read again as a lone surrogate.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u16string fromUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a sequence.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        char32_t c = 0xFFFD;
        // A broken or cut-off sequence uses up its lead byte alone, so the bytes after it are
        // decoded afresh: E2 41 gives U+FFFD and then 'A'.
        std::size_t used = 1;
        if (extra == 0) {
            c = b;
        } else if (extra > 0 && i + std::size_t(extra) < text.size() + 0) {
            char32_t value = extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
            bool ok = true;
            for (int k = 1; k <= extra; ++k) {
                unsigned char n = static_cast<unsigned char>(text[i + std::size_t(k)]);
                if ((n & 0xC0) != 0x80) {
                    ok = false;
                    break;
                }
                value = (value << 6) | (n & 0x3F);
            }
            if (ok) {
                c = value;
                used = std::size_t(extra) + 1;
            }
        }
        i += used;
        if (c >= 0x10000 && c <= 0x10FFFF) {
            c -= 0x10000;
            out.push_back(char16_t(0xD800 + (c >> 10)));
            out.push_back(char16_t(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(char16_t(c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? 0xFFFD : c));
        }
    }
    return out;
}

namespace {

struct LowerCaseRun {
    char16_t first;
    char16_t last;
    int step;    // 0: the single unit `first`
    int offset;  // added to a unit of the run
};

// The binary search in lowerCaseUnit needs these runs sorted by `last` and free of overlaps.
constexpr LowerCaseRun kLowerCaseRuns[] = {
#include "platform/core/lower_case_table.inc"
};

}  // namespace

char16_t lowerCaseUnit(char16_t unit) {
    // Most texts are plain ASCII.
    if (unit < 0x80) return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 32) : unit;
    const LowerCaseRun* end = std::end(kLowerCaseRuns);
    const LowerCaseRun* run = std::lower_bound(std::begin(kLowerCaseRuns), end, unit,
                                               [](const LowerCaseRun& r, char16_t u) { return r.last < u; });
    if (run == end || unit < run->first) return unit;
    // With a step of 2, a run starting at 0x0100 would map 0x0102 and leave 0x0103 as it is.
    if (run->step > 1 && (unit - run->first) % run->step != 0) return unit;
    return static_cast<char16_t>(unit + run->offset);
}

std::u16string lowerCase(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& unit : out) unit = lowerCaseUnit(unit);
    return out;
}
