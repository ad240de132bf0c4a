#pragma once
// The ranking search of the Add Word window. Every entry is ranked by the
// longest part of the search text that its text contains, letter case
// ignored: first the entries containing the whole text, then, for each
// shorter length, the entries containing a part of that length, grouped by
// where the part starts in the search text (earliest first); the entries
// sharing no unit with the text come last. Within a group entries keep
// their order.
//
// The plain way to do this tries every part against every offset of every
// text, hundreds of millions of comparisons for a long search text. Here
// each entry's text is read once: with one bit per position of the search
// text, each unit of the entry's text starts with the positions where that
// unit occurs in the search text; a run of common units of length k + 1
// ends where a run of length k ends one unit earlier in both texts, so
// shifting the previous unit's bits by one and keeping those the current
// unit has gives the runs one longer. The longest run that survives is the
// entry's longest common part, and its lowest bit where that part starts.
#include <cstdint>
#include <string_view>
#include <vector>

// Longer search texts are searched by their first this many units (the
// search box reads at most 99).
constexpr int kMaxRankedTextUnits = 128;

// The texts of one field of every entry, lower-cased and coded by their
// distinct units.
struct RankingIndex {
    std::vector<std::uint16_t> codeOfUnit;   // lower-case unit -> code; 0: in no text
    std::uint16_t codeCount = 1;             // codes in use, 0 included
    std::vector<std::uint16_t> codes;        // every text, one after the other
    std::vector<std::uint32_t> textStarts;   // text e is codes[textStarts[e], textStarts[e + 1])
};

void startRankingIndex(RankingIndex& index);
// Appends the text of the next entry. A text holds no unit 0.
void appendRankingText(RankingIndex& index, std::u16string_view text);
std::size_t rankingTextCount(const RankingIndex& index);

// Entry numbers (positions in the index) in ranking order; every entry
// appears exactly once.
std::vector<std::int32_t> rankEntries(const RankingIndex& index, std::u16string_view searchText);
