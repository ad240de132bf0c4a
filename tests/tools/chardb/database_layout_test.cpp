// The converter's files, read back through the program's own readers.
#include <gtest/gtest.h>

#include "data/character_database.h"
#include "platform/program_files.h"
#include "data/radical_table.h"
#include "tests/support/temp_directory.h"
#include "tools/chardb/database_layout.h"

using namespace chardb;

namespace {

// The database is closed on both sides of each test because the readers are free functions whose
// open file outlives a single test. TearDown runs before the fixture's members are destroyed, so
// the file is closed while the temporary directory object still exists.
struct DatabaseLayoutTest : ::testing::Test {
    TempProgramDirectory dir;
    void SetUp() override { chars::closeDatabase(); }
    void TearDown() override { chars::closeDatabase(); }
};

// The position in the returned vector is the id the readers take: 0 is the blank record, 1 has
// three points in one stroke, 2 fills its text fields. Its pinyin is 17 units plus 22 of filler,
// which makes 39.
std::vector<Character> sample() {
    Character empty;
    Character one{u'一', u"one, 1, single", u"yi1", 1, {{{10, 150, 0}, {150, 150, 0}, {300, 150, 0}}}};
    Character le{u'了', std::u16string(88, u'm'), u"le5, liao3, liao4" + std::u16string(22, u'x'), 6,
                 {{{50, 40, 0}, {200, 40, 1}, {210, 45, 0}, {120, 120, 0}},
                  {{150, 120, 0}, {150, 280, 1}, {152, 290, 0}, {120, 300, 0}}}};
    return {empty, one, le};
}

TEST_F(DatabaseLayoutTest, CharacterRecordsAndStrokeBlocksReadBack) {
    Bytes bytes = buildCharacterDatabase(sample());
    ASSERT_TRUE(replaceFile(dir.file("chars.dat"), bytes.data(), bytes.size()));

    CharacterRecord* r = chars::readCharacter(0);
    EXPECT_EQ(r->character, 0);
    EXPECT_EQ(r->meaningLength, 0);
    EXPECT_EQ(r->strokeCount, 0);
    chars::load(0);
    EXPECT_EQ(chars::strokeCount(), 0);
    EXPECT_EQ(chars::strokeBlockLength(), 8);

    r = chars::readCharacter(2);
    EXPECT_EQ(r->character, u'了');
    EXPECT_EQ(std::u16string(r->meaning, r->meaningLength), std::u16string(88, u'm'));
    EXPECT_EQ(r->meaning[88], 0);  // the full field still ends in its terminator
    EXPECT_EQ(r->pinyinLength, 39);
    EXPECT_EQ(r->pinyin[39], 0);
    EXPECT_EQ(r->strokeCount, 2);
    EXPECT_EQ(r->radicalNumber, 6);
    EXPECT_EQ(r->reserved, 0u);

    const std::int32_t* block = chars::load(2);
    // In bytes: each stroke takes a 4-byte point count and 12 bytes per point (x, y, turn), so two
    // strokes of four points give 8 + 2 * 52 = 112. With no strokes the 8 alone remains, as for id
    // 0.
    EXPECT_EQ(chars::strokeBlockLength(), 8 + 2 * (4 + 12 * 4));
    EXPECT_EQ(block[0], 2);
    EXPECT_EQ(block[1], 4);
    EXPECT_EQ(block[1 + 1 + 3 * 1 + 2], 1);  // turn of stroke 0, point 1
    StrokePosition last = chars::strokePoint(1, 3);
    EXPECT_EQ(last.x, 120);
    EXPECT_EQ(last.y, 300);
    EXPECT_EQ(chars::strokeStart(1).y, 120);

    // Going back from id 2 to id 1 shows that records are found by id and not by reading order.
    r = chars::readCharacter(1);
    EXPECT_EQ(std::u16string(r->meaning, r->meaningLength), u"one, 1, single");
    chars::load(1);
    EXPECT_EQ(chars::strokePoint(0, 2).x, 300);
}

TEST_F(DatabaseLayoutTest, RadicalRecordsReadBack) {
    std::vector<Radical> table(kRadicalCount);
    // Table positions start at 0 but radical numbers at 1, so entry 8 is read back as radical 9
    // and entry 213 as radical 214.
    table[0] = {u"一", u"", u"one"};
    table[8] = {u"人", u"亻", u"human"};
    table[213] = {u"龠", u"", std::u16string(49, u'f')};
    Bytes bytes = buildRadicalTable(table);
    // 214 records of 132 bytes.
    ASSERT_EQ(bytes.size(), 28248u);
    ASSERT_TRUE(replaceFile(dir.file("rref.dat"), bytes.data(), bytes.size()));
    radicals::loadRadicalTable();

    const RadicalRecord& person = radicals::radicalRecord(9);
    EXPECT_EQ(person.formLength, 1);
    EXPECT_EQ(person.form[0], u'人');
    EXPECT_EQ(person.variantLength, 1);
    EXPECT_EQ(person.variant[0], u'亻');
    EXPECT_EQ(std::u16string(person.meaning), u"human");
    EXPECT_EQ(radicals::radicalRecord(1).variantLength, 0);
    const RadicalRecord& last = radicals::radicalRecord(214);
    EXPECT_EQ(last.form[0], u'龠');
    EXPECT_EQ(std::u16string(last.meaning).size(), 49u);
    EXPECT_EQ(last.meaning[49], 0);
}

}  // namespace
