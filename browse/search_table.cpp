/*
 * Copies the texts of every character into memory, then feeds them to one ranking index for
 * meanings and one for pinyin.
 */
#include "browse/search_table.h"

#include <algorithm>

#include "data/character_database.h"
#include "data/character_list.h"

SearchTable makeSearchTable(std::vector<SearchEntry> entries) {
    SearchTable table;
    table.entries = std::move(entries);
    startRankingIndex(table.meaningIndex);
    startRankingIndex(table.pinyinIndex);
    // Both indexes take the texts in entry order, so a position returned by rankEntries is also a
    // position in table.entries.
    for (const SearchEntry& entry : table.entries) {
        appendRankingText(table.meaningIndex, searchedText(entry, SearchField::meaning));
        appendRankingText(table.pinyinIndex, searchedText(entry, SearchField::pinyin));
    }
    return table;
}

SearchTable buildSearchTable() {
    const std::int32_t count = std::clamp(clist::characterCount(), 0, clist::kDatabaseCharacters);
    std::vector<SearchEntry> entries(static_cast<std::size_t>(count));
    for (std::int32_t id = 1; id <= count; ++id) {
        // Each call overwrites the same shared record, so its values are copied before the next.
        // An unreadable record comes back zeroed and still fills its place.
        const CharacterRecord* record = chars::readCharacter(id);
        SearchEntry& entry = entries[static_cast<std::size_t>(id - 1)];
        entry.hanzi = static_cast<char16_t>(record->character);
        entry.meaning = meaningOf(*record);
        entry.meaningLength = record->meaningLength;
        entry.pinyin = pinyinOf(*record);
        entry.pinyinLength = record->pinyinLength;
        entry.radicalNumber = record->radicalNumber;
        entry.entryNumber = id - 1;
    }
    return makeSearchTable(std::move(entries));
}
