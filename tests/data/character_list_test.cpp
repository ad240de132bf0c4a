/*
 * Checks how "clist.dat" and "rref.dat" are read into tables held in memory, and how changes to
 * the list are written back. A list file is a character count, a completed count and a table from
 * position to character id; whatever it lacks or holds wrongly falls back to a default, where each
 * position names the id of the same number. Each test makes its own program directory and then
 * loads, because the tables outlive a test and only a new load replaces them.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "data/character_list.h"
#include "data/radical_table.h"
#include "tests/support/temp_directory.h"

namespace {

std::vector<std::int32_t> identity(int entries) {
    std::vector<std::int32_t> v;
    for (int k = 0; k < entries; ++k) v.push_back(k);
    return v;
}

TEST(CharacterListTest, AMissingFileIsWrittenWithTheDefaults) {
    TempProgramDirectory dir;
    clist::loadCharacterList();
    auto words = readWords(dir.file("clist.dat"));
    // Two counts and 1001 table entries, for positions 0 to 1000, make 1003 words or 4012 bytes.
    ASSERT_EQ(words.size() * 4, 4012u);
    EXPECT_EQ(words[0], 1000);
    EXPECT_EQ(words[1], 0);
    EXPECT_EQ(std::vector<std::int32_t>(words.begin() + 2, words.end()), identity(1001));
    EXPECT_EQ(clist::characterCount(), 1000);
    EXPECT_EQ(clist::completedCount(), 0);
    EXPECT_EQ(clist::characterAtPosition(0), 0);
    EXPECT_EQ(clist::characterAtPosition(1000), 1000);
    EXPECT_EQ(clist::positionTable().size(), 1001u);
}

TEST(CharacterListTest, TheUpdateFileIsOneEntryShorterAndReadsBack) {
    TempProgramDirectory dir;
    clist::loadCharacterList();
    clist::changeCompletedCount(+1);
    auto words = readWords(dir.file("clist.dat"));
    // The update leaves out the entry for position 1000: 1002 words, 4008 bytes.
    ASSERT_EQ(words.size() * 4, 4008u);
    EXPECT_EQ(words[1], 1);
    EXPECT_EQ(std::vector<std::int32_t>(words.begin() + 2, words.end()), identity(1000));
    clist::loadCharacterList();
    EXPECT_EQ(clist::completedCount(), 1);
    // This entry is not in the file just read; it comes from the default table, so the shorter
    // file loses nothing as long as position 1000 holds id 1000.
    EXPECT_EQ(clist::characterAtPosition(1000), 1000);
    EXPECT_EQ(clist::characterAtPosition(999), 999);
    // Positions outside the table answer 0, the id of the empty character.
    EXPECT_EQ(clist::characterAtPosition(1001), 0);
    EXPECT_EQ(clist::characterAtPosition(-1), 0);
}

// A damaged list keeps what it holds: the completed count (within 0 to the
// character count) and every table entry that names a character. The
// character count is always the database's 1000. The file itself stays as it
// is until the next change, which first keeps a copy of it.
TEST(CharacterListTest, DamagedFilesKeepWhatTheyHold) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> words;
        std::int32_t completed;
        std::int32_t atPosition1;
    };
    // The table starts at the third word. In the small count case it reads 0, 3, 1, 2, so position
    // 1 holds 3 although the stored count is replaced; an entry of 1001 names no character, so
    // position 1 keeps its default 1.
    const Case cases[] = {
        {"negative count", {-5, 4}, 4, 1},
        {"count beyond the score table", {5000, 4}, 4, 1},
        {"small count", {3, 2, 0, 3, 1, 2}, 2, 3},
        {"table shorter than the count", {1000, 3, 0, 7}, 3, 7},
        {"entry outside the ids", {1000, 3, 0, 1001}, 3, 1},
        {"completed beyond the count", {1000, 2147483647}, 1000, 1},
        {"completed negative", {1000, -1}, 0, 1},
        {"shorter than the counts", {}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramDirectory dir;
        writeWords(dir.file("clist.dat"), c.words);
        clist::loadCharacterList();
        EXPECT_EQ(clist::characterCount(), 1000);
        EXPECT_EQ(clist::completedCount(), c.completed);
        EXPECT_EQ(clist::characterAtPosition(1), c.atPosition1);
        EXPECT_EQ(clist::characterAtPosition(500), 500);
        EXPECT_EQ(clist::characterAtPosition(1000), 1000);
        EXPECT_EQ(readWords(dir.file("clist.dat")), c.words);
        clist::changeCompletedCount(+1);
        // The copy is made even where the count cannot rise, as with 1000 completed, and for the
        // empty file too.
        EXPECT_EQ(readWords(dir.file("clist.dat.damaged")), c.words);
    }
}

TEST(CharacterListTest, TheCompletedCountStaysWithinTheCharacters) {
    TempProgramDirectory dir;
    writeWords(dir.file("clist.dat"), {1000, 999});
    clist::loadCharacterList();
    clist::changeCompletedCount(+1);
    // The first step goes from 999 to 1000, and this one must change nothing.
    clist::changeCompletedCount(+1);
    EXPECT_EQ(clist::completedCount(), 1000);
    EXPECT_EQ(readWords(dir.file("clist.dat"))[1], 1000);
    clist::writeDefaultCharacterList();
    // Writing the defaults has set the count back to 0, so this step meets the lower limit.
    clist::changeCompletedCount(-1);
    EXPECT_EQ(clist::completedCount(), 0);
}

TEST(RadicalTableTest, RecordsByNumberAndAMissingFileReadsAsZeros) {
    TempProgramDirectory dir;
    std::vector<std::uint8_t> bytes(214 * sizeof(RadicalRecord), 0);
    // Places a record by its radical number, which starts at 1. The meaning has no length here, so
    // its end is the zero left by clearing the record first.
    auto put = [&](int number, char16_t form, std::u16string variant, std::u16string meaning) {
        RadicalRecord r{};
        r.formLength = 1;
        r.form[0] = form;
        r.variantLength = static_cast<std::uint8_t>(variant.size());
        std::memcpy(r.variant, variant.data(), variant.size() * 2);
        std::memcpy(r.meaning, meaning.data(), meaning.size() * 2);
        std::memcpy(&bytes[(number - 1) * sizeof r], &r, sizeof r);
    };
    put(1, u'一', u"", u"one");
    put(214, u'龠', u"", u"flute");
    put(9, u'人', u"亻", u"man");
    // This is the record of radical 3, and its length must be cut to the 10 units of the field.
    bytes[2 * sizeof(RadicalRecord) + 8] = 200;  // a variant length beyond its field
    writeBytes(dir.file("rref.dat"), bytes);
    radicals::loadRadicalTable();
    EXPECT_EQ(std::u16string(radicals::radicalRecord(1).meaning), u"one");
    EXPECT_EQ(radicals::radicalRecord(214).form[0], u'龠');
    EXPECT_EQ(radicals::radicalRecord(9).variantLength, 1);
    EXPECT_EQ(radicals::radicalRecord(9).variant[0], u'亻');
    EXPECT_EQ(radicals::radicalRecord(3).variantLength, 10);
    // Numbers on either side of 1 to 214 give an empty record instead of reaching outside the
    // table.
    EXPECT_EQ(radicals::radicalRecord(0).formLength, 0);
    EXPECT_EQ(radicals::radicalRecord(215).formLength, 0);

    std::remove(dir.file("rref.dat").c_str());
    // Loading without a file must clear the records of the earlier load, not keep them.
    radicals::loadRadicalTable();
    EXPECT_EQ(radicals::radicalRecord(1).formLength, 0);
    EXPECT_EQ(radicals::radicalRecord(1).meaning[0], 0);
}

}  // namespace
