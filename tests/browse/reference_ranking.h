#pragma once
// The ranking search done the plain way, exactly as the Add Word window's
// ranking is defined: every part of the search text, longest first and by
// start, against every offset of every entry not yet placed. Slow on long
// texts; the tests and the benchmark hold the fast search against it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "browse/search_table.h"
#include "platform/unicode.h"

inline std::vector<std::int32_t> referenceRanking(const std::vector<SearchEntry>& entries, SearchField field,
                                                  std::u16string_view searchText) {
    // Letter case is ignored by comparing lower-case copies of both texts.
    const std::u16string text = lowerCase(searchText);
    std::vector<std::u16string> stored;
    for (const SearchEntry& entry : entries) stored.push_back(lowerCase(searchedText(entry, field)));

    const int length = static_cast<int>(text.size());
    std::vector<char> taken(entries.size(), 0);
    std::vector<std::int32_t> result;
    for (int k = length; k >= 1; --k) {
        for (int s = 0; s <= length - k; ++s) {
            const std::u16string_view part = std::u16string_view(text).substr(static_cast<std::size_t>(s),
                                                                             static_cast<std::size_t>(k));
            for (std::size_t e = 0; e < entries.size(); ++e) {
                const int n = static_cast<int>(stored[e].size());
                if (taken[e] || n < k) continue;
                for (int m = 0; m <= n - k; ++m) {
                    if (std::u16string_view(stored[e]).substr(static_cast<std::size_t>(m),
                                                              static_cast<std::size_t>(k)) == part) {
                        result.push_back(entries[e].entryNumber);
                        taken[e] = 1;
                        break;
                    }
                }
            }
        }
    }
    for (std::size_t e = 0; e < entries.size(); ++e)
        if (!taken[e]) result.push_back(entries[e].entryNumber);
    return result;
}
