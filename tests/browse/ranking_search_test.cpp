// The fast ranking search against the plain procedure, on the real database:
// the order must be identical for every kind of search text.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "browse/ranking_search.h"
#include "platform/unicode.h"
#include "tests/browse/real_database.h"
#include "tests/browse/reference_ranking.h"

namespace {

std::string describe(std::u16string_view text) {
    std::string out = "\"" + toUtf8(text) + "\" (";
    for (char16_t unit : text) out += std::to_string(static_cast<int>(unit)) + " ";
    return out + ")";
}

void expectSameAsReference(const SearchTable& table, SearchField field, std::u16string_view text) {
    const auto fast = rankEntries(rankingIndex(table, field), text);
    const auto reference = referenceRanking(table.entries, field, text);
    ASSERT_EQ(fast, reference) << (field == SearchField::meaning ? "meaning " : "pinyin ") << describe(text);
}

// Search texts of every kind the box can give, reproducibly.
struct TextMaker {
    std::mt19937 random{20261215};
    const SearchTable& table;

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    std::u16string someStoredText() {
        const SearchEntry& entry = table.entries[static_cast<std::size_t>(below(static_cast<int>(table.entries.size())))];
        return std::u16string(searchedText(entry, below(2) ? SearchField::meaning : SearchField::pinyin));
    }
    char16_t someUnitFrom(std::u16string_view units) { return units[static_cast<std::size_t>(below(static_cast<int>(units.size())))]; }
    std::u16string unitsFrom(std::u16string_view units, int length) {
        std::u16string text;
        for (int i = 0; i < length; ++i) text += someUnitFrom(units);
        return text;
    }
    std::u16string withRandomCase(std::u16string text) {
        for (char16_t& unit : text)
            if (unit < 128 && below(2)) unit = static_cast<char16_t>(std::toupper(static_cast<int>(unit)));
        return text;
    }
    // A piece of a stored text, changed in a few places, so that long common
    // parts, near misses and ties between parts all occur.
    std::u16string pieceOfStoredText(int maxLength) {
        std::u16string text = someStoredText();
        if (text.empty()) return text;
        const int start = below(static_cast<int>(text.size()));
        text = text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(1 + below(maxLength)));
        for (int edits = below(3); edits > 0 && !text.empty(); --edits)
            text[static_cast<std::size_t>(below(static_cast<int>(text.size())))] = someUnitFrom(u"aeiouxz ,");
        return withRandomCase(text);
    }
    std::u16string longText(int length) {
        std::u16string text;
        while (static_cast<int>(text.size()) < length) text += someStoredText() + u" ";
        return withRandomCase(text.substr(0, static_cast<std::size_t>(length)));
    }
};

constexpr std::u16string_view kLetters = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::u16string_view kDigitsAndPunctuation = u"0123456789 ,.;:'\"()-?!=+*/_";
// Hanzi (one of them stored in a meaning), Greek and Cyrillic letters with
// case, a capital whose lower case is a plain letter (Kelvin sign -> k,
// dotted capital I -> i), capital and small umlaut u (stored in pinyin),
// sharp s, half of a surrogate pair, a zero-width space.
constexpr std::u16string_view kOtherUnits = u"的一人ΩωΣσςЖж\u212AİÜüßkie\xD840\xDC00\x200Bn";

void expectSameAsReferenceForAll(const std::vector<std::u16string>& texts) {
    const SearchTable& table = realSearchTable();
    ASSERT_EQ(table.entries.size(), 1000u);
    for (const std::u16string& text : texts) {
        expectSameAsReference(table, SearchField::meaning, text);
        expectSameAsReference(table, SearchField::pinyin, text);
    }
}

TEST(RankingSearch, SameOrderAsThePlainProcedureForShortAndRepeatedTexts) {
    std::vector<std::u16string> texts = {u"", u"one", u"ONE", u"oNe", u"yi1", u"de5, di2, di4", u"to be"};
    for (char16_t unit = 32; unit < 127; ++unit) texts.push_back(std::u16string(1, unit));
    for (int length : {2, 3, 5, 20}) {
        texts.push_back(std::u16string(static_cast<std::size_t>(length), u'e'));
        texts.push_back(std::u16string(static_cast<std::size_t>(length), u'N'));
    }
    expectSameAsReferenceForAll(texts);
}

TEST(RankingSearch, SameOrderAsThePlainProcedureForPiecesOfStoredTextsInMixedCase) {
    TextMaker make{.table = realSearchTable()};
    std::vector<std::u16string> texts;
    for (int i = 0; i < 300; ++i) texts.push_back(make.pieceOfStoredText(1 + make.below(30)));
    for (int i = 0; i < 60; ++i) texts.push_back(make.withRandomCase(make.unitsFrom(kLetters, 1 + make.below(12))));
    expectSameAsReferenceForAll(texts);
}

TEST(RankingSearch, SameOrderAsThePlainProcedureForDigitsPunctuationAndOtherScripts) {
    TextMaker make{.table = realSearchTable()};
    std::vector<std::u16string> texts = {u"的", u"Ü", u"\u212A", u"İ", u"\xD840", u"1"};
    for (int i = 0; i < 20; ++i) texts.push_back(make.unitsFrom(kDigitsAndPunctuation, 1 + make.below(15)));
    for (int i = 0; i < 30; ++i) texts.push_back(make.unitsFrom(kOtherUnits, 1 + make.below(15)));
    for (int i = 0; i < 20; ++i) {
        std::u16string mixed = make.pieceOfStoredText(10);
        mixed.insert(static_cast<std::size_t>(make.below(static_cast<int>(mixed.size()) + 1)), 1,
                     make.someUnitFrom(kOtherUnits));
        texts.push_back(mixed);
    }
    expectSameAsReferenceForAll(texts);
}

// Longer than any stored meaning (88 units), up to what the search box reads.
TEST(RankingSearch, SameOrderAsThePlainProcedureForTextsLongerThanAnyMeaning) {
    TextMaker make{.table = realSearchTable()};
    expectSameAsReferenceForAll({make.longText(89), make.longText(99), make.unitsFrom(kLetters, 99),
                                 make.unitsFrom(kOtherUnits, 99), std::u16string(99, u'E')});
}

// Stored texts built to hit the corners: equal texts, a text that is the
// whole search text, one unit long, empty, lengths that disagree with the
// text, and parts that repeat in the search text.
TEST(RankingSearch, SameOrderOnSmallTablesWithTies) {
    std::vector<SearchEntry> entries;
    for (std::u16string stored : {u"abab", u"", u"b", u"ba", u"abab", u"xyz", u"BAB", u"a", u"zzzz", u"ab ab"}) {
        SearchEntry entry;
        entry.meaning = stored;
        entry.meaningLength = static_cast<int>(stored.size());
        entry.pinyin = lowerCase(stored);
        entry.pinyinLength = static_cast<int>(stored.size());
        entry.entryNumber = static_cast<std::int32_t>(entries.size());
        entries.push_back(entry);
    }
    // Stored lengths shorter and longer than the text.
    entries[0].meaningLength = 2;
    entries[5].meaningLength = 40;
    entries[9].pinyinLength = 1;
    const SearchTable table = makeSearchTable(entries);
    for (std::u16string_view text : {u"abab", u"baba", u"abba", u"zab", u"bb", u"ab ab", u"Xab", u"aaaa", u"q", u""}) {
        expectSameAsReference(table, SearchField::meaning, text);
        expectSameAsReference(table, SearchField::pinyin, text);
    }
}

bool containsIgnoringCase(const std::u16string& stored, std::u16string_view part) {
    return lowerCase(stored).find(lowerCase(part)) != std::u16string::npos;
}

// The example a learner would try: "one" by meaning lists the characters
// containing "one", then "on", "ne", "o", "n", "e", then the rest, each group
// in id order.
TEST(RankingSearch, OneByMeaningGroupsByLongestPartThenByItsStart) {
    const SearchTable& table = realSearchTable();
    const auto order = rankEntries(table.meaningIndex, u"One");
    ASSERT_EQ(order.size(), 1000u);

    const std::u16string_view groups[] = {u"one", u"on", u"ne", u"o", u"n", u"e"};
    auto groupOf = [&](std::int32_t entry) {
        const std::u16string& meaning = table.entries[static_cast<std::size_t>(entry)].meaning;
        for (int g = 0; g < 6; ++g)
            if (containsIgnoringCase(meaning, groups[g])) return g;
        return 6;
    };
    std::vector<int> groupSizes(7, 0);
    for (std::size_t r = 0; r < order.size(); ++r) {
        ++groupSizes[static_cast<std::size_t>(groupOf(order[r]))];
        if (r > 0) {
            const int previous = groupOf(order[r - 1]), current = groupOf(order[r]);
            ASSERT_LE(previous, current) << "row " << r;
            if (previous == current) {
                ASSERT_LT(order[r - 1], order[r]) << "row " << r;
            }
        }
    }
    EXPECT_EQ(order[0], 1) << "id 2, \"one, 1, single, a(n)\"";
    for (int g : {0, 1, 3, 4, 5, 6}) EXPECT_GT(groupSizes[static_cast<std::size_t>(g)], 0) << "group " << g;
}

// Each field is searched on its own: emptying every meaning changes no
// pinyin ranking, and emptying every pinyin no meaning ranking.
TEST(RankingSearch, EachFieldIsSearchedOnItsOwn) {
    const SearchTable& table = realSearchTable();
    std::vector<SearchEntry> noMeanings = table.entries, noPinyin = table.entries;
    for (SearchEntry& entry : noMeanings) entry.meaningLength = 0;
    for (SearchEntry& entry : noPinyin) entry.pinyinLength = 0;
    const SearchTable pinyinOnly = makeSearchTable(noMeanings), meaningOnly = makeSearchTable(noPinyin);
    for (std::u16string_view text : {u"yi1", u"one", u"shi4 is", u"possessive de5"}) {
        EXPECT_EQ(rankEntries(table.pinyinIndex, text), rankEntries(pinyinOnly.pinyinIndex, text));
        EXPECT_EQ(rankEntries(table.meaningIndex, text), rankEntries(meaningOnly.meaningIndex, text));
    }
    EXPECT_EQ(rankEntries(table.pinyinIndex, u"YI1")[0], 1) << "id 2 is read yi1";
}

}  // namespace
