#pragma once
// The Add Word window's search table: what the list and the searches need
// of every character, copied from the character database when the window
// opens so that filling the list and searching read memory only.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "browse/ranking_search.h"

struct SearchEntry {
    char16_t hanzi = 0;
    std::u16string meaning;         // the record's meaning, up to its terminator
    int meaningLength = 0;          // the record's meaning length
    std::u16string pinyin;          // the record's pinyin, up to its terminator
    int pinyinLength = 0;
    std::int32_t radicalNumber = 0;
    std::int32_t entryNumber = 0;   // character id - 1
};

enum class SearchField { meaning, pinyin };

// The text a ranking search compares: the stored length's worth of units,
// but never past the terminator, so a record whose length disagrees with its
// text cannot make a search read what the record does not hold.
inline std::u16string_view searchedText(const SearchEntry& entry, SearchField field) {
    const std::u16string& text = field == SearchField::meaning ? entry.meaning : entry.pinyin;
    const int length = field == SearchField::meaning ? entry.meaningLength : entry.pinyinLength;
    return std::u16string_view(text).substr(0, static_cast<std::size_t>(std::max(length, 0)));
}

struct SearchTable {
    std::vector<SearchEntry> entries;   // entry e belongs to character id e + 1
    RankingIndex meaningIndex;
    RankingIndex pinyinIndex;
};

// Entries for ids 1 to the character count, in id order, with their indexes.
SearchTable buildSearchTable();
// The same from entries already made (tests and benchmarks).
SearchTable makeSearchTable(std::vector<SearchEntry> entries);

inline const RankingIndex& rankingIndex(const SearchTable& table, SearchField field) {
    return field == SearchField::meaning ? table.meaningIndex : table.pinyinIndex;
}
