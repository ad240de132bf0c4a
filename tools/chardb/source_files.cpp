/*
 * Loads the converter's source files into rows and maps. Each reader takes in its whole file
 * through readTextFile or readBzip2File, cuts it up with the split helpers or the JSON parser, and
 * on failure returns false with a message that names the path. What a reader has filled in is
 * complete only if it returned true. Ranks and radical numbers go through parseInt, which accepts
 * nothing but digits, so a sign or a stray letter is noticed.
 */
#include "tools/chardb/source_files.h"

#include <bzlib.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/chardb/text_rules.h"

namespace chardb {

namespace {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // With <=, a text ending in a newline yields one more, empty line, and an empty text yields a
    // single empty line. The readers skip or refuse such lines.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Files are read in binary mode, so the carriage return of a CRLF line end is still there
        // and has to be removed.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Empty fields are kept so that positions stay fixed: "a\t\tb" gives three fields. There is at
// least one field, even for an empty line.
std::vector<std::string> splitFields(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t at; (at = line.find(separator, start)) != std::string::npos; start = at + 1)
        fields.push_back(line.substr(start, at - start));
    fields.push_back(line.substr(start));
    return fields;
}

std::string trimmedField(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") + 1 - b);
}

// The one code point of a UTF-8 text, or 0 when it holds none or several.
char32_t onlyCodePoint(const std::string& utf8) {
    std::u16string units;
    if (!utf8ToUtf16(utf8, units)) return 0;
    if (units.size() == 1) return units[0];
    // A surrogate pair is joined into one code point: 0xD840 0xDC00 gives 0x10000 + (0x40 << 10) +
    // 0 = 0x20000.
    if (units.size() == 2 && units[0] >= 0xD800 && units[0] < 0xDC00)
        return 0x10000 + ((units[0] - 0xD800) << 10) + (units[1] - 0xDC00);
    return 0;
}

bool parseInt(const std::string& s, int& value) {
    // Nine digits come to 999999999 at most, which fits a 32-bit int, so the loop below cannot
    // overflow.
    if (s.empty() || s.size() > 9) return false;
    value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// The leading digits of a text ("149'.7" -> 149); 0 without any.
int leadingNumber(const std::string& s) {
    std::size_t digits = 0;
    while (digits < s.size() && digits < 6 && s[digits] >= '0' && s[digits] <= '9') ++digits;
    int value = 0;
    // Without digits parseInt gets an empty string and fails, which gives the 0. The cap of six
    // digits stays below parseInt's own limit.
    return parseInt(s.substr(0, digits), value) ? value : 0;
}

}  // namespace

bool readTextFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool readBzip2File(const std::string& path, std::string& text, std::string& error) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = path + ": cannot be opened";
        return false;
    }
    int status = BZ_OK;
    // If this fails, status is no longer BZ_OK; the loop is then skipped and the test after
    // closing reports the error.
    BZFILE* bz = BZ2_bzReadOpen(&status, file, 0, 0, nullptr, 0);
    text.clear();
    char chunk[1 << 16];
    while (status == BZ_OK) {
        int n = BZ2_bzRead(&status, bz, chunk, sizeof chunk);
        // The last bytes can arrive together with BZ_STREAM_END, so they are appended for that
        // status too.
        if ((status == BZ_OK || status == BZ_STREAM_END) && n > 0) text.append(chunk, static_cast<std::size_t>(n));
    }
    // Closing reports into its own variable, because status still has to tell below whether the
    // stream was read to its end.
    int closing = BZ_OK;
    BZ2_bzReadClose(&closing, bz);
    std::fclose(file);
    if (status != BZ_STREAM_END) {
        error = path + ": not a complete bzip2 stream";
        return false;
    }
    return true;
}

bool readFrequencyList(const std::string& path, std::size_t count, std::vector<FrequencyRow>& rows,
                       std::string& error) {
    std::string text;
    if (!readTextFile(path, text, error)) return false;
    // The list is a JavaScript module exporting one template string.
    std::size_t open = text.find('`'), close = text.rfind('`');
    // With a single backtick both searches return the same position, which close <= open covers.
    if (open == std::string::npos || close <= open) {
        error = path + ": no template string with the list";
        return false;
    }
    std::vector<std::string> lines = splitLines(text.substr(open + 1, close - open - 1));
    rows.clear();
    for (std::size_t i = 0; i < count; ++i) {
        std::string where = path + " row " + std::to_string(i + 1);
        if (i >= lines.size()) {
            error = where + ": missing (the list is too short)";
            return false;
        }
        std::vector<std::string> fields = splitFields(lines[i], '\t');
        FrequencyRow row;
        // The rank must equal the row's position, because buildCharacter finds the row of an id by
        // index. The field count is tested first, as fields up to index 5 are read below.
        if (fields.size() < 6 || !parseInt(fields[0], row.rank) || row.rank != static_cast<int>(i + 1)) {
            error = where + ": expected rank " + std::to_string(i + 1) + " and six tab-separated fields";
            return false;
        }
        row.hanzi = fields[1];
        row.pinyin = fields[4];
        row.meaning = trimmedField(fields[5]);
        rows.push_back(row);
    }
    return true;
}

bool readMedians(const std::string& path, std::vector<std::vector<DesignPoint>>& medians, std::string& error) {
    std::string text;
    if (!readTextFile(path, text, error)) return false;
    // With exceptions switched off, a syntax error gives a discarded value, which the next test
    // looks for first.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("medians") || !json["medians"].is_array()) {
        error = path + ": no \"medians\" array";
        return false;
    }
    medians.clear();
    for (const nlohmann::json& stroke : json["medians"]) {
        // medians holds the finished strokes, so size() + 1 in the messages is the number of the
        // stroke being read.
        if (!stroke.is_array() || stroke.empty()) {
            error = path + ": stroke " + std::to_string(medians.size() + 1) + " has no points";
            return false;
        }
        std::vector<DesignPoint> points;
        for (const nlohmann::json& point : stroke) {
            if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
                error = path + ": stroke " + std::to_string(medians.size() + 1) + " has a point that is not [x, y]";
                return false;
            }
            points.push_back({point[0].get<double>(), point[1].get<double>()});
        }
        medians.push_back(points);
    }
    if (medians.empty()) {
        error = path + ": no strokes";
        return false;
    }
    return true;
}

bool readUnihanField(const std::string& bz2Path, const std::string& field, std::map<char32_t, std::string>& values,
                     std::string& error) {
    std::string text;
    if (!readBzip2File(bz2Path, text, error)) return false;
    values.clear();
    for (const std::string& line : splitLines(text)) {
        if (line.size() < 3 || line.compare(0, 2, "U+") != 0) continue;
        std::vector<std::string> fields = splitFields(line, '\t');
        if (fields.size() < 3 || fields[1] != field) continue;
        // "U+9732" loses its first two characters and is read as hexadecimal 0x9732. A later line
        // for the same character and field replaces the earlier one.
        values[static_cast<char32_t>(std::stoul(fields[0].substr(2), nullptr, 16))] = fields[2];
    }
    // A field name that does not occur in the file would otherwise pass as an empty but valid
    // result.
    if (values.empty()) {
        error = bz2Path + ": no " + field + " values";
        return false;
    }
    return true;
}

// Reading stops at the first character that is not a digit, so of several values in the field the
// first one counts.
int radicalNumberOf(const std::string& rsUnicode) { return leadingNumber(rsUnicode); }

int totalStrokesOf(const std::string& totalStrokes) { return leadingNumber(totalStrokes); }

bool readCjkRadicals(const std::string& path, RadicalForms& forms, std::string& error) {
    std::string text;
    if (!readTextFile(path, text, error)) return false;
    for (const std::string& raw : splitLines(text)) {
        std::string line = trimmedField(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        std::vector<std::string> fields = splitFields(line, ';');
        int number = 0;
        // A line without exactly three fields leaves the key empty, so the parseInt test refuses
        // it before fields[2] is read.
        std::string key = fields.size() == 3 ? trimmedField(fields[0]) : "";
        // An apostrophe after the number marks a simplified form: "149'" is stored in
        // forms.simplified under 149, while "149" goes to forms.usual.
        bool simplified = !key.empty() && key.back() == '\'';
        if (simplified) key.pop_back();
        if (!parseInt(key, number)) {
            error = path + ": unreadable line \"" + raw + "\"";
            return false;
        }
        auto ideograph = static_cast<char32_t>(std::stoul(trimmedField(fields[2]), nullptr, 16));
        (simplified ? forms.simplified : forms.usual)[number] = ideograph;
    }
    // buildRadical relies on a usual form for each number. Simplified forms may be absent and are
    // not checked.
    for (int r = 1; r <= 214; ++r) {
        if (!forms.usual.count(r)) {
            error = path + ": radical " + std::to_string(r) + " is missing";
            return false;
        }
    }
    return true;
}

bool readRadicalMeanings(const std::string& path, std::map<std::string, std::string>& meanings, std::string& error) {
    std::string text;
    if (!readTextFile(path, text, error)) return false;
    // Lines of the form "form":"meaning",
    for (const std::string& line : splitLines(text)) {
        // Cutting at the quotes gives five parts: the text before, the form, the colon, the
        // meaning and the rest. Lines of another shape are skipped.
        std::vector<std::string> quoted = splitFields(line, '"');
        if (quoted.size() < 5 || trimmedField(quoted[2]) != ":") continue;
        meanings[quoted[1]] = quoted[3];
    }
    if (meanings.empty()) {
        error = path + ": no radical meanings";
        return false;
    }
    return true;
}

bool readRadicalVariants(const std::string& path, std::map<int, std::string>& variants, std::string& error) {
    std::string text;
    if (!readTextFile(path, text, error)) return false;
    for (const std::string& raw : splitLines(text)) {
        std::string line = trimmedField(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        std::size_t blank = line.find_first_of(" \t");
        int number = 0;
        // The search for a blank is tested first, since substr throws for a position past the end.
        // The character may lie above U+FFFF, as onlyCodePoint joins surrogate pairs.
        if (blank == std::string::npos || !parseInt(line.substr(0, blank), number) || number < 1 || number > 214 ||
            onlyCodePoint(trimmedField(line.substr(blank))) == 0) {
            error = path + ": unreadable line \"" + raw + "\" (expected a radical number and one character)";
            return false;
        }
        // When a number is repeated the last line wins. A file without entries is accepted, and
        // buildRadical then falls back on the simplified forms.
        variants[number] = trimmedField(line.substr(blank));
    }
    return true;
}

}  // namespace chardb
