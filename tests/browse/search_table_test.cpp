// The search table as read from a character database, and the search by
// radical number.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "browse/radical_search.h"
#include "browse/search_table.h"
#include "data/character_database.h"
#include "data/character_list.h"
#include "platform/unicode.h"
#include "tests/browse/real_database.h"
#include "tests/support/chars_fixture.h"
#include "tests/support/temp_directory.h"

namespace {

// Overwrites a 16-bit field of record `id` in a built "chars.dat" image.
void patchRecord16(std::vector<std::uint8_t>& image, int id, std::size_t fieldOffset, std::uint16_t value) {
    std::uint32_t recordOffset;
    std::memcpy(&recordOffset, image.data() + 4 * id, 4);
    std::memcpy(image.data() + recordOffset + fieldOffset, &value, 2);
}

// A stored length that disagrees with the text: the search compares the
// shorter of the two, and a text without terminator stops at the end of its
// buffer.
TEST(SearchTable, StoredLengthsNeverReachPastTheText) {
    TempProgramDirectory dir;
    std::vector<FixtureCharacter> characters(4);
    characters[1] = {u'一', u"one, single", u"yi1", 1, {}};
    characters[2] = {u'二', u"two", u"er4", 7, {}};
    characters[3] = {u'三', std::u16string(kMeaningUnits, u'x'), std::u16string(kPinyinUnits, u'p'), 1, {}};
    auto image = buildCharsDat(characters);
    patchRecord16(image, 1, offsetof(CharacterRecord, meaningLength), 3);
    patchRecord16(image, 2, offsetof(CharacterRecord, meaningLength), 60);
    patchRecord16(image, 3, offsetof(CharacterRecord, meaningLength), 65535);
    patchRecord16(image, 3, offsetof(CharacterRecord, pinyinLength), 65535);
    writeBytes(dir.file("chars.dat"), image);
    chars::closeDatabase();
    clist::loadCharacterList();

    // The table always covers the database's characters, whatever the file holds.
    const SearchTable table = buildSearchTable();
    ASSERT_EQ(table.entries.size(), std::size_t(clist::kDatabaseCharacters));
    EXPECT_EQ(table.entries[0].meaning, u"one, single");
    EXPECT_EQ(searchedText(table.entries[0], SearchField::meaning), u"one");
    EXPECT_EQ(searchedText(table.entries[0], SearchField::pinyin), u"yi1");
    EXPECT_EQ(searchedText(table.entries[1], SearchField::meaning), u"two");
    EXPECT_EQ(searchedText(table.entries[2], SearchField::meaning).size(), static_cast<std::size_t>(kMeaningUnits - 1));
    EXPECT_EQ(searchedText(table.entries[2], SearchField::pinyin).size(), static_cast<std::size_t>(kPinyinUnits - 1));
    EXPECT_EQ(table.entries[1].hanzi, u'二');
    EXPECT_EQ(table.entries[1].radicalNumber, 7);
    EXPECT_EQ(table.entries[2].entryNumber, 2);
    chars::closeDatabase();
}

TEST(RadicalSearch, ReadsTheNumberLikeADecimalInteger) {
    const struct {
        std::u16string_view text;
        std::int32_t number;
    } cases[] = {
        {u"9", 9}, {u"  9", 9}, {u"\t\n\v\f\r 12", 12}, {u"+9", 9}, {u"-9", -9}, {u"009", 9},
        {u"12abc", 12}, {u"1 2", 1}, {u"abc", 0}, {u"0", 0}, {u"", 0}, {u"-", 0}, {u"+-3", 0},
        {u"- 5", 0}, {u"9-", 9},
        // Each unit counts by its low byte: U+0139 reads as '9', U+0120 as a
        // blank, and the Arabic-Indic three (U+0663) as 'c'.
        {u"\u0139", 9}, {u"\u01204", 4}, {u"\u0663", 0},
        {u"2147483647", INT_MAX}, {u"99999999999999999999", INT_MAX},
        {u"-2147483648", INT_MIN}, {u"-99999999999999999999", INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(radicalNumberOf(c.text), c.number) << toUtf8(c.text);
}

TEST(RadicalSearch, FindsExactlyTheCharactersOfThatRadicalInIdOrder) {
    const SearchTable& table = realSearchTable();
    std::vector<std::int32_t> withNine;
    for (std::int32_t id = 1; id <= 1000; ++id)
        if (chars::readCharacter(id)->radicalNumber == 9) withNine.push_back(id - 1);
    ASSERT_FALSE(withNine.empty());
    EXPECT_EQ(entriesWithRadical(table, u"9"), withNine);
    EXPECT_EQ(entriesWithRadical(table, u" +9 strokes"), withNine);
    EXPECT_TRUE(entriesWithRadical(table, u"abc").empty());
    EXPECT_TRUE(entriesWithRadical(table, u"0").empty());
    EXPECT_TRUE(entriesWithRadical(table, u"215").empty());
}

}  // namespace
