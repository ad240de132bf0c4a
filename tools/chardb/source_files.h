#pragma once
// Readers for the open data the character database is built from. Each
// returns false with a message in `error` when its file is missing or
// malformed.
#include <map>
#include <string>
#include <vector>

#include "tools/chardb/stroke_rules.h"

namespace chardb {

bool readTextFile(const std::string& path, std::string& text, std::string& error);

// The whole content of a bzip2-compressed file.
bool readBzip2File(const std::string& path, std::string& text, std::string& error);

// One row of the character frequency list (hanzi lib/data/frequencyjunda.txt.js).
struct FrequencyRow {
    int rank = 0;
    std::string hanzi;    // UTF-8
    std::string pinyin;   // numbered readings separated by "/"
    std::string meaning;  // "/"-separated English meanings
};

// The first `count` rows, ranks 1 to count in order.
bool readFrequencyList(const std::string& path, std::size_t count, std::vector<FrequencyRow>& rows,
                       std::string& error);

// The "medians" of a hanzi-writer-data character file, in source units.
bool readMedians(const std::string& path, std::vector<std::vector<DesignPoint>>& medians, std::string& error);

// Every value of one Unihan field ("kRSUnicode", "kMandarin", ...) by code point.
bool readUnihanField(const std::string& bz2Path, const std::string& field, std::map<char32_t, std::string>& values,
                     std::string& error);

// The radical number of a kRSUnicode value ("106.3", "149'.7", "85.5 85'.3"):
// the first radical listed. 0 when the value cannot be read.
int radicalNumberOf(const std::string& rsUnicode);

// The first stroke count of a kTotalStrokes value ("8", "9 10"); 0 when unreadable.
int totalStrokesOf(const std::string& totalStrokes);

// CJKRadicals.txt: the unified ideograph of every radical number (1 to 214)
// and, for the radicals that have one, the simplified form (the lines "149'").
struct RadicalForms {
    std::map<int, char32_t> usual;
    std::map<int, char32_t> simplified;
};
bool readCjkRadicals(const std::string& path, RadicalForms& forms, std::string& error);

// hanzi lib/data/radicalListWithMeaning.js: radical form (UTF-8) -> English meaning.
bool readRadicalMeanings(const std::string& path, std::map<std::string, std::string>& meanings, std::string& error);

// Our own list of the variant forms in common use: lines "number form", "#" comments.
bool readRadicalVariants(const std::string& path, std::map<int, std::string>& variants, std::string& error);

}  // namespace chardb
