/*
 * Builds small "chars.dat" images, installs them in a temporary program directory and reads them
 * back through the chars functions, for good, missing and damaged files. The reader keeps state
 * between calls: a failed open stays until closeDatabase, readCharacter refills one shared record,
 * and load sets the stroke block that strokeCount and strokePoint then answer from. A test
 * therefore closes the database before a new image counts, and loads a character before asking for
 * its strokes. Damage to one character must leave the others readable, yet make databaseIsUsable
 * refuse the whole file.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "data/character_database.h"
#include "tests/support/chars_fixture.h"
#include "tests/support/temp_directory.h"

namespace {

// Takes the stored length, not the terminator, as the end of the text, so a wrong length shows up
// in the comparison.
std::u16string meaningOf(const CharacterRecord* r) { return std::u16string(r->meaning, r->meaningLength); }

// Two characters behind the empty id 0: a one-stroke and a two-stroke one.
std::vector<FixtureCharacter> sample() {
    // The index in the vector is the id, so this entry must stay first or the other two would move
    // down by one.
    FixtureCharacter empty;
    FixtureCharacter one{u'一', u"one, a, an", u"yi1", 1, {{{10, 50, 0, 50, 50, 0, 90, 50, 0}}}};
    // 88 units is the longest meaning the record keeps, with the terminator behind it at index 88.
    FixtureCharacter two{u'了', std::u16string(88, u'm'), u"le5, liao3", 6,
                         {{{1, 2, 0, 3, 4, 1, 5, 6, 0}}, {{7, 8, 0, 9, 10, 0, 11, 12, 0, 13, 14, 0}}}};
    return {empty, one, two};
}

struct CharacterDatabaseTest : ::testing::Test {
    TempProgramDirectory dir;
    // Forgets an open file or a failed open left by an earlier test, which would otherwise hide
    // the file this test installs.
    void SetUp() override { chars::closeDatabase(); }
    void TearDown() override { chars::closeDatabase(); }
    void install(const std::vector<std::uint8_t>& bytes) { writeBytes(dir.file("chars.dat"), bytes); }
};

TEST_F(CharacterDatabaseTest, RecordsShareOneBuffer) {
    install(buildCharsDat(sample()));
    CharacterRecord* first = chars::readCharacter(1);
    EXPECT_EQ(first->character, u'一');
    EXPECT_EQ(meaningOf(first), u"one, a, an");
    CharacterRecord* second = chars::readCharacter(2);
    EXPECT_EQ(first, second);
    // The pointer from the first read now shows the second character: a caller must copy what it
    // needs before reading another id.
    EXPECT_EQ(first->character, u'了');
    EXPECT_EQ(first->meaningLength, 88);
    EXPECT_EQ(first->meaning[88], 0);
    EXPECT_EQ(std::u16string(first->pinyin, first->pinyinLength), u"le5, liao3");
    EXPECT_EQ(chars::currentCharacter(), first);
}

TEST_F(CharacterDatabaseTest, ANegativeIdReadsNothing) {
    install(buildCharsDat(sample()));
    chars::readCharacter(1);
    // Only a negative id gives a null pointer, and the record read before stays in the buffer; an
    // id beyond the file gives a zeroed record instead.
    EXPECT_EQ(chars::readCharacter(-1), nullptr);
    EXPECT_EQ(chars::currentCharacter()->character, u'一');
}

TEST_F(CharacterDatabaseTest, StrokeBlockWalk) {
    install(buildCharsDat(sample()));
    const std::int32_t* words = chars::load(2);
    EXPECT_EQ(words[0], 2);
    EXPECT_EQ(chars::strokeCount(), 2);
    // 8 bytes hold the length word and the stroke count, then each stroke takes 4 for its point
    // count and 12 per point: 8 + 40 + 52 = 100.
    EXPECT_EQ(chars::strokeBlockLength(), 8 + (4 + 12 * 3) + (4 + 12 * 4));
    EXPECT_EQ(chars::strokeStart(1).x, 7);
    StrokePosition last = chars::strokePoint(1, 3);
    EXPECT_EQ(last.x, 13);
    EXPECT_EQ(last.y, 14);
    // The last triple ends exactly at the end of the block.
    const std::int32_t* block = words - 1;
    // The length word sits just before the words that load returns. 100 / 4 = 25 words less the
    // last triple is block + 22, the same place as words + 21.
    EXPECT_EQ(block + chars::strokeBlockLength() / 4 - 3, &words[1 + 1 + 9 + 1 + 9]);
    EXPECT_EQ(chars::load(0)[0], 0);  // the empty dummy character
}

TEST_F(CharacterDatabaseTest, AMissingFileReadsAsZeros) {
    for (int id : {0, 1, 500}) {
        const CharacterRecord* r = chars::readCharacter(id);
        EXPECT_EQ(r->character, 0);
        EXPECT_EQ(r->meaningLength, 0);
        EXPECT_EQ(r->pinyinLength, 0);
        chars::load(id);
        EXPECT_EQ(chars::strokeCount(), 0);
    }
    // The failed open is kept: a file appearing later is not seen.
    install(buildCharsDat(sample()));
    EXPECT_EQ(chars::readCharacter(1)->character, 0);
}

// Damaged files read as the empty cases, never outside the file or the buffers.
TEST_F(CharacterDatabaseTest, DamagedFilesReadAsEmpty) {
    const auto good = buildCharsDat(sample());
    auto wordAt = [](std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v) { std::memcpy(&b[at], &v, 4); };
    std::uint32_t offset2;
    // The file starts with one 4-byte offset per id, so that of id 2 is at byte 8. The stroke
    // block follows directly behind the record it points to.
    std::memcpy(&offset2, &good[8], 4);
    const std::size_t block2 = offset2 + sizeof(CharacterRecord);

    struct Case {
        const char* name;
        // The cases are lambdas without captures, which is what lets them convert to this plain
        // function pointer; wordAt has to be passed in for the same reason.
        void (*damage)(std::vector<std::uint8_t>&, std::size_t block, decltype(wordAt)&);
        bool recordSurvives;
    };
    // Counted from the block's start, the stroke count is at 4, the first point count at 8, the
    // first x at 12 and y at 16, and the second point's x at 24. The unmatched length is 96, one
    // word less than the 100 that the strokes fill.
    const Case cases[] = {
        {"offset past the end", [](auto& b, std::size_t, auto& w) { w(b, 8, 0x7fffff00); }, false},
        {"record cut by the end", [](auto& b, std::size_t, auto& w) { w(b, 8, static_cast<std::int32_t>(b.size() - 100)); }, false},
        {"length word too small", [](auto& b, std::size_t at, auto& w) { w(b, at, 12); }, true},
        {"length word too big", [](auto& b, std::size_t at, auto& w) { w(b, at, 1 << 30); }, true},
        {"length word not matching", [](auto& b, std::size_t at, auto& w) { w(b, at, 8 + 40 + 52 - 4); }, true},
        {"negative stroke count", [](auto& b, std::size_t at, auto& w) { w(b, at + 4, -3); }, true},
        {"stroke count too big", [](auto& b, std::size_t at, auto& w) { w(b, at + 4, 3); }, true},
        {"negative point count", [](auto& b, std::size_t at, auto& w) { w(b, at + 8, -1); }, true},
        {"point count past the block", [](auto& b, std::size_t at, auto& w) { w(b, at + 8, 999); }, true},
        {"a point far outside the design box", [](auto& b, std::size_t at, auto& w) { w(b, at + 12, 100000); }, true},
        {"a point just right of the sane range",
         [](auto& b, std::size_t at, auto& w) { w(b, at + 12 + 12, kHighestStrokeCoordinate + 1); }, true},
        {"a point just above the sane range",
         [](auto& b, std::size_t at, auto& w) { w(b, at + 12 + 4, kLowestStrokeCoordinate - 1); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = good;
        c.damage(bytes, block2, wordAt);
        chars::closeDatabase();
        install(bytes);
        // Damage in the stroke block leaves the text readable, while a bad offset loses both text
        // and strokes.
        EXPECT_EQ(chars::readCharacter(2)->character, c.recordSurvives ? u'了' : 0);
        chars::load(2);
        EXPECT_EQ(chars::strokeCount(), 0);
        // With no strokes loaded, asking for a point still answers zeros.
        EXPECT_EQ(chars::strokePoint(0, 0).x, 0);
        EXPECT_EQ(chars::readCharacter(1)->character, u'一');  // the others still read
        chars::load(1);
        EXPECT_EQ(chars::strokeCount(), 1);
        EXPECT_EQ(chars::readCharacter(1 << 20)->character, 0);  // far beyond the file
        EXPECT_FALSE(chars::databaseIsUsable()) << "the program must not start on it";
    }
}

// The sane range reaches one design box beyond the box on every side.
TEST_F(CharacterDatabaseTest, PointsAtTheEdgesOfTheSaneRangeRead) {
    auto characters = sample();
    // The two points pair opposite limits, so both ends of the range are tried for x and for y.
    characters[2].strokes[1].xyTurn = {kLowestStrokeCoordinate, kHighestStrokeCoordinate, 0,
                                       kHighestStrokeCoordinate, kLowestStrokeCoordinate, 0};
    install(buildCharsDat(characters));
    EXPECT_TRUE(chars::databaseIsUsable());
    chars::load(2);
    EXPECT_EQ(chars::strokeCount(), 2);
    EXPECT_EQ(chars::strokePoint(1, 1).x, kHighestStrokeCoordinate);
    EXPECT_EQ(chars::strokePoint(1, 1).y, kLowestStrokeCoordinate);
}

// The check compares points four at a time: a coordinate out of range is
// caught wherever it sits in a long stroke (every lane, and the points after
// the last whole four), while the third word of a point is never range-checked.
TEST_F(CharacterDatabaseTest, EveryCoordinateOfALongStrokeIsChecked) {
    // Nine points make two whole groups of four and one left over.
    constexpr int kPoints = 9;
    for (int point = 0; point < kPoints; ++point) {
        for (int word = 0; word < 3; ++word) {
            SCOPED_TRACE(testing::Message() << "point " << point << ", word " << word);
            auto characters = sample();
            std::vector<std::int32_t>& xyTurn = characters[2].strokes[1].xyTurn;
            xyTurn.clear();
            for (int p = 0; p < kPoints; ++p) xyTurn.insert(xyTurn.end(), {10 * p, 5 * p, 0});
            // Word 1 (y) goes below the range, words 0 and 2 (x and turn) above it, so only the
            // turn case may leave the file usable.
            xyTurn[std::size_t(3 * point + word)] =
                word == 1 ? kLowestStrokeCoordinate - 1 : kHighestStrokeCoordinate + 1;
            chars::closeDatabase();
            install(buildCharsDat(characters));
            EXPECT_EQ(chars::databaseIsUsable(), word == 2);
        }
    }
}

TEST_F(CharacterDatabaseTest, StoredLengthsAreKeptInsideTheFields) {
    auto bytes = buildCharsDat(sample());
    std::uint32_t offset1;
    std::memcpy(&offset1, &bytes[4], 4);
    std::uint16_t huge = 5000;
    // Bytes 2 and 182 of the record are the meaning and pinyin lengths. Both are cut back to what
    // fits before the terminator, 88 and 39 units, rather than measured again from the shorter
    // text.
    std::memcpy(&bytes[offset1 + 2], &huge, 2);
    std::memcpy(&bytes[offset1 + 182], &huge, 2);
    install(bytes);
    const CharacterRecord* r = chars::readCharacter(1);
    EXPECT_EQ(r->meaningLength, 88);
    EXPECT_EQ(r->pinyinLength, 39);
    EXPECT_EQ(r->meaning[88], 0);
    EXPECT_EQ(r->pinyin[39], 0);
}

}  // namespace
