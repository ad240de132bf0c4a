#include "browse/ranking_search.h"

#include <algorithm>
#include <bit>

#include "platform/unicode.h"

namespace {

// Bit i stands for position i of the search text. Short texts, the usual
// case, use a single machine word.
using ShortMask = std::uint64_t;
using LongMask = unsigned __int128;
static_assert(sizeof(LongMask) * 8 >= kMaxRankedTextUnits);

int lowestPosition(ShortMask mask) { return std::countr_zero(mask); }
int lowestPosition(LongMask mask) {
    const auto low = static_cast<std::uint64_t>(mask);
    if (low != 0) return std::countr_zero(low);
    return 64 + std::countr_zero(static_cast<std::uint64_t>(mask >> 64));
}

// The order of the groups: longer parts first, then by where the part
// starts; entries with no common unit after every group.
constexpr std::uint32_t kNoCommonPart = 0xFFFFFFFFu;
std::uint32_t groupOf(int textLength, int partLength, int partStart) {
    return static_cast<std::uint32_t>((textLength - partLength) * kMaxRankedTextUnits + partStart);
}

template <typename Mask>
struct CommonRun {
    std::uint32_t end;  // unit of the entry's text where the run ends
    Mask positions;     // where, in the search text, runs of the current length end there
};

template <typename Mask>
std::vector<std::int32_t> rank(const RankingIndex& index, std::u16string_view searchText) {
    const int length = static_cast<int>(searchText.size());

    std::vector<Mask> positionsOfCode(index.codeCount, 0);
    for (int i = 0; i < length; ++i) {
        const std::uint16_t code = index.codeOfUnit[lowerCaseUnit(searchText[static_cast<std::size_t>(i)])];
        if (code != 0) positionsOfCode[code] |= Mask{1} << i;
    }

    const std::size_t count = rankingTextCount(index);
    std::vector<std::uint64_t> ranked(count);
    std::vector<CommonRun<Mask>> runs;
    for (std::size_t e = 0; e < count; ++e) {
        const std::uint16_t* text = index.codes.data() + index.textStarts[e];
        const std::uint32_t n = index.textStarts[e + 1] - index.textStarts[e];

        // Single units the search text has too, and the runs of two units
        // read off neighbouring units in the same pass.
        runs.clear();
        Mask anySingle = 0, any = 0, previous = 0;
        for (std::uint32_t j = 0; j < n; ++j) {
            const Mask positions = positionsOfCode[text[j]];
            anySingle |= positions;
            const Mask pair = (previous << 1) & positions;
            if (pair != 0) {
                runs.push_back({j, pair});
                any |= pair;
            }
            previous = positions;
        }
        std::uint32_t group = kNoCommonPart;
        if (anySingle != 0) group = groupOf(length, 1, lowestPosition(anySingle));
        for (int partLength = 2; any != 0; ++partLength) {
            group = groupOf(length, partLength, lowestPosition(any) - partLength + 1);
            // One unit longer: the run must go on with the next unit in both texts.
            any = 0;
            std::size_t kept = 0;
            for (const CommonRun<Mask>& run : runs) {
                const std::uint32_t next = run.end + 1;
                if (next >= n) continue;
                const Mask positions = (run.positions << 1) & positionsOfCode[text[next]];
                if (positions != 0) {
                    runs[kept++] = {next, positions};
                    any |= positions;
                }
            }
            runs.resize(kept);
        }
        ranked[e] = (std::uint64_t{group} << 32) | e;
    }
    std::sort(ranked.begin(), ranked.end());

    std::vector<std::int32_t> order(count);
    for (std::size_t r = 0; r < count; ++r) order[r] = static_cast<std::int32_t>(ranked[r] & 0xFFFFFFFFu);
    return order;
}

}  // namespace

void startRankingIndex(RankingIndex& index) {
    index = RankingIndex{};
    index.codeOfUnit.assign(0x10000, 0);
    index.textStarts.push_back(0);
}

void appendRankingText(RankingIndex& index, std::u16string_view text) {
    for (char16_t unit : text) {
        // Stored texts end at their terminator, so unit 0 never occurs and the
        // codes 1 to 65535 are enough for every other unit.
        const char16_t lower = lowerCaseUnit(unit);
        std::uint16_t& code = index.codeOfUnit[lower];
        if (code == 0 && lower != 0) code = index.codeCount++;
        index.codes.push_back(code);
    }
    index.textStarts.push_back(static_cast<std::uint32_t>(index.codes.size()));
}

std::size_t rankingTextCount(const RankingIndex& index) {
    return index.textStarts.empty() ? 0 : index.textStarts.size() - 1;
}

std::vector<std::int32_t> rankEntries(const RankingIndex& index, std::u16string_view searchText) {
    if (index.codeOfUnit.empty()) return {};
    searchText = searchText.substr(0, kMaxRankedTextUnits);
    if (searchText.size() <= 64) return rank<ShortMask>(index, searchText);
    return rank<LongMask>(index, searchText);
}
