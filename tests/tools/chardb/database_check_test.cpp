// Checks the generated "chars.dat" and "rref.dat" of the program directory:
// every record valid for every reader and view, and the agreement of the data
// with Unihan's stroke counts and readings (the figures are printed).
#include <algorithm>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

#include "data/character_database.h"
#include "platform/program_files.h"
#include "data/radical_table.h"
#include "hanzi/view_transforms.h"
#include "tools/chardb/source_files.h"
#include "tools/chardb/text_rules.h"

namespace {

constexpr int kCharacters = 1000;
// The fixed part of an entry; its stroke block follows directly and varies in length.
constexpr std::uint32_t kRecordBytes = 276;

// Reads a little-endian word: the bytes 78 56 34 12 give 0x12345678. The top byte is made unsigned
// before the shift, as from 0x80 up it would not fit a signed int. The caller makes sure that four
// bytes are there.
std::uint32_t word(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Splits at each comma and blank: "a, b" gives "a" and "b". Empty text gives one empty part, and
// so does a separator at the end, which lets the tests notice both.
std::vector<std::u16string> split(std::u16string_view text) {
    std::vector<std::u16string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(u", ", start)) != std::u16string_view::npos; start = at + 2)
        parts.emplace_back(text.substr(start, at - start));
    parts.emplace_back(text.substr(start));
    return parts;
}

std::string utf8(std::u16string_view text) { return chardb::utf16ToUtf8(text); }

// The field's text, and whether everything from `length` to the field's end is 0.
bool terminated(const char16_t* field, int units, int length) {
    for (int i = length; i < units; ++i)
        if (field[i] != 0) return false;
    // A zero inside the text would mean that the length is too large: a field of 3 units holding
    // one character passes with length 1 and fails with 2.
    for (int i = 0; i < length; ++i)
        if (field[i] == 0) return false;
    return true;
}

bool readingIsNumbered(const std::u16string& reading) {
    // Also keeps back() from being called on an empty string, and refuses a tone digit without a
    // syllable.
    if (reading.size() < 2) return false;
    char16_t tone = reading.back();
    if (tone < u'1' || tone > u'5') return false;
    // Stops before the last unit, the tone digit: in "yi1" only "y" and "i" are looked at.
    for (std::size_t i = 0; i + 1 < reading.size(); ++i)
        if (!((reading[i] >= u'a' && reading[i] <= u'z') || reading[i] == u'\u00FC')) return false;
    return true;
}

// The file in two forms: its raw bytes for the layout test, and the records and strokes as the
// program's own reader returns them for the others.
struct Database {
    std::vector<std::uint8_t> bytes;
    std::vector<CharacterRecord> records;  // by id, copied out of the shared buffer
    std::vector<std::vector<std::vector<std::int32_t>>> strokes;  // by id: per stroke x, y, turn triples
};

// Reads everything once, at the first call, and shares it among the tests. The database is closed
// before, so that none opened under another directory is read, and again after; the program
// directory stays set to the build's.
const Database& database() {
    static Database db = [] {
        Database d;
        setProgramDirectory(std::string(PENV_APP_DIR) + "/");
        chars::closeDatabase();
        readWholeFile(programFile("chars.dat"), d.bytes);
        for (int id = 0; id <= kCharacters; ++id) {
            d.records.push_back(*chars::readCharacter(id));
            const std::int32_t* w = chars::load(id);
            std::vector<std::vector<std::int32_t>> strokes;
            // Word 0 is the stroke count, so the first stroke starts at word 1. A stroke is its
            // point count n followed by 3 * n words: with n = 3 at word 1, the points fill words 2
            // to 10 and the next stroke starts at 11.
            std::size_t at = 1;
            for (int s = 0; s < w[0]; ++s) {
                int n = w[at];
                strokes.emplace_back(w + at + 1, w + at + 1 + 3 * n);
                at += 1 + 3 * static_cast<std::size_t>(n);
            }
            d.strokes.push_back(strokes);
        }
        chars::closeDatabase();
        return d;
    }();
    return db;
}

std::map<char32_t, std::string> unihan(const std::string& file, const std::string& field) {
    std::map<char32_t, std::string> values;
    std::string error;
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; after a
    // failure the caller gets the values read so far.
    EXPECT_TRUE(chardb::readUnihanField(std::string(PENV_UNICODE_DIR) + "/" + file, field, values, error)) << error;
    return values;
}

TEST(CharacterDatabaseFile, OffsetsLeadToContiguousRecordsEndingAtTheFileEnd) {
    const std::vector<std::uint8_t>& b = database().bytes;
    ASSERT_GT(b.size(), 4u * (kCharacters + 1));
    // The first record comes right after the offset table: 4 * 1001 = 4004.
    std::uint32_t expected = 4 * (kCharacters + 1);
    for (int id = 0; id <= kCharacters; ++id) {
        SCOPED_TRACE(id);
        std::uint32_t offset = word(b, 4 * id);
        ASSERT_EQ(offset, expected);
        // The smallest stroke block is 8 bytes, its length and a count of 0; checking for them
        // first keeps the read of the length inside the file.
        ASSERT_LE(offset + kRecordBytes + 8, b.size());
        std::uint32_t length = word(b, offset + kRecordBytes);
        ASSERT_GE(length, 8u);
        // The length counts its own four bytes. Id 0 with its 8-byte block thus ends at 4004 + 276
        // + 8 = 4288, where id 1 must start.
        expected = offset + kRecordBytes + length;
        ASSERT_LE(expected, b.size());
    }
    // Nothing may follow the last block.
    EXPECT_EQ(expected, b.size());
    std::printf("chars.dat: %zu bytes\n", b.size());
}

TEST(CharacterDatabaseFile, IdZeroIsTheEmptyDummy) {
    const CharacterRecord& r = database().records[0];
    // Compared byte by byte, so that each field is covered whatever its type.
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&r);
    for (std::size_t i = 0; i < sizeof r; ++i) ASSERT_EQ(raw[i], 0) << "byte " << i;
    EXPECT_TRUE(database().strokes[0].empty());
}

TEST(CharacterDatabaseFile, EveryRecordIsValid) {
    std::set<char16_t> seen;
    for (int id = 1; id <= kCharacters; ++id) {
        const CharacterRecord& r = database().records[id];
        SCOPED_TRACE(testing::Message() << "id " << id << " " << utf8(std::u16string(1, r.character)));
        // A record holds one UTF-16 unit, so the surrogates from 0xD800 to 0xDFFF, which are only
        // halves of a character, are ruled out.
        EXPECT_TRUE(r.character >= 0x3400 && (r.character < 0xD800 || r.character >= 0xE000));
        // insert() reports false for a character that an earlier id already has.
        EXPECT_TRUE(seen.insert(r.character).second) << "character repeated";

        EXPECT_GE(r.meaningLength, 1);
        EXPECT_LE(r.meaningLength, 88);
        EXPECT_TRUE(terminated(r.meaning, kMeaningUnits, r.meaningLength));
        std::vector<std::u16string> parts = split(std::u16string_view(r.meaning, r.meaningLength));
        EXPECT_LE(parts.size(), 9u);  // what the grid search compares
        for (const std::u16string& part : parts) {
            EXPECT_LE(part.size(), 49u);
            EXPECT_FALSE(part.empty());
            // A part with a blank at either end shows a separator that is not exactly one comma
            // and one blank: "a,  b" splits into "a" and " b".
            EXPECT_NE(part.front(), u' ');
            EXPECT_NE(part.back(), u' ');
        }

        EXPECT_GE(r.pinyinLength, 2);
        EXPECT_LE(r.pinyinLength, 39);
        EXPECT_TRUE(terminated(r.pinyin, kPinyinUnits, r.pinyinLength));
        // Each reading once, ü always written as such (never "v" or "u:").
        std::vector<std::u16string> readings = split(std::u16string_view(r.pinyin, r.pinyinLength));
        std::set<std::u16string> distinct;
        for (const std::u16string& reading : readings) {
            EXPECT_TRUE(readingIsNumbered(reading)) << utf8(reading);
            EXPECT_EQ(reading.find_first_of(u"v:"), std::u16string::npos) << utf8(reading);
            EXPECT_TRUE(distinct.insert(reading).second) << utf8(reading) << " repeated";
        }

        EXPECT_GE(r.radicalNumber, 1);
        EXPECT_LE(r.radicalNumber, 214);
        EXPECT_EQ(r.reserved, 0u);
        // The count in the record must equal the number of strokes found by walking its block,
        // since the two are stored separately.
        EXPECT_EQ(r.strokeCount, static_cast<int>(database().strokes[id].size()));
        EXPECT_GE(r.strokeCount, 1);
    }
}

// The frequency list writes one gloss of 露 cut short; the converter mends it.
TEST(CharacterDatabaseFile, GlossesCutShortInTheSourceAreWhole) {
    // The character is searched for by its value, so the test does not depend on its rank. It ends
    // at the match; running out of ids is a failure.
    for (int id = 1; id <= kCharacters; ++id) {
        const CharacterRecord& r = database().records[id];
        if (r.character != u'露') continue;
        std::vector<std::u16string> parts = split(std::u16string_view(r.meaning, r.meaningLength));
        // Whole parts are compared, so the cut gloss cannot pass as the beginning of the full one.
        EXPECT_NE(std::find(parts.begin(), parts.end(), u"to expose"), parts.end()) << utf8(r.meaning);
        EXPECT_EQ(std::find(parts.begin(), parts.end(), u"to expos"), parts.end());
        return;
    }
    ADD_FAILURE() << "露 is not in the database";
}

TEST(CharacterDatabaseFile, EveryStrokeFitsEveryView) {
    std::size_t most = 0;
    std::string largest;
    for (int id = 1; id <= kCharacters; ++id) {
        const auto& strokes = database().strokes[id];
        SCOPED_TRACE(testing::Message() << "id " << id);
        // Every view holds every stroke, so it draws all that the exercises ask for.
        EXPECT_LE(strokes.size(), static_cast<std::size_t>(kMaxStrokesPerCharacter));
        // Only for the figure printed at the end; among equals the first character stays.
        if (strokes.size() > most) {
            most = strokes.size();
            largest = utf8(std::u16string(1, database().records[id].character));
        }
        for (const auto& stroke : strokes) {
            // The points lie flat as x, y, turn, so a stroke of 9 words has 3 points.
            std::size_t n = stroke.size() / 3;
            EXPECT_GE(n, 3u);
            EXPECT_LE(n, 1000u);
            for (std::size_t j = 0; j < n; ++j) {
                int x = stroke[3 * j], y = stroke[3 * j + 1], turn = stroke[3 * j + 2];
                EXPECT_TRUE(x >= 0 && x <= 308 && y >= 0 && y <= 308) << x << ", " << y;
                // The three views scale the same 0 to 308 coordinates down to squares of 100, 130
                // and 150 pixels; a point on the far edge must still land inside each.
                Point r = toReviewPixels(x, y), p = toPracticePixels(x, y), o = toOrderPixels(x, y);
                EXPECT_TRUE(r.x >= 0 && r.x < 100 && r.y >= 0 && r.y < 100);
                EXPECT_TRUE(p.x >= 0 && p.x < 130 && p.y >= 0 && p.y < 130);
                EXPECT_TRUE(o.x >= 0 && o.x < 150 && o.y >= 0 && o.y < 150);
                EXPECT_TRUE(turn == 0 || turn == 1);
                // A turn lies between two parts of a stroke, so its ends cannot be one: of three
                // points only the middle one may be marked.
                if (j == 0 || j + 1 == n) {
                    EXPECT_EQ(turn, 0);
                }
            }
        }
    }
    std::printf("most strokes: %s, %zu (the views hold %d)\n", largest.c_str(), most, kMaxStrokesPerCharacter);
}

TEST(CharacterDatabaseAgreement, StrokeCountsMatchUnihanTotalStrokes) {
    std::map<char32_t, std::string> total = unihan("Unihan_IRGSources.txt.bz2", "kTotalStrokes");
    int agree = 0;
    std::string disagreements;
    for (int id = 1; id <= kCharacters; ++id) {
        const CharacterRecord& r = database().records[id];
        // A character that Unihan's field lacks gets an empty value from the map instead of
        // stopping the test.
        int unihanCount = chardb::totalStrokesOf(total[r.character]);
        if (unihanCount == r.strokeCount) {
            ++agree;
        } else {
            disagreements += " " + utf8(std::u16string(1, r.character)) + " " + std::to_string(r.strokeCount) + "/" +
                             std::to_string(unihanCount);
        }
    }
    std::printf("stroke counts agreeing with kTotalStrokes: %d of %d (%.1f%%)\n", agree, kCharacters,
                100.0 * agree / kCharacters);
    std::printf("disagreements (ours/Unihan):%s\n", disagreements.c_str());
    // The sources may differ on at most 10 of the 1000 characters; the printed list names those
    // that do.
    EXPECT_GE(agree, 990);
}

TEST(CharacterDatabaseAgreement, UnihanMandarinReadingIsAmongTheReadings) {
    std::map<char32_t, std::string> mandarin = unihan("Unihan_Readings.txt.bz2", "kMandarin");
    int agree = 0;
    std::string disagreements;
    for (int id = 1; id <= kCharacters; ++id) {
        const CharacterRecord& r = database().records[id];
        std::vector<std::u16string> readings = split(std::u16string_view(r.pinyin, r.pinyinLength));
        std::string value = mandarin[r.character];
        std::u16string first;  // the first value is the mainland reading
        // Without a blank, find() returns npos and substr() takes the whole value. A value that
        // cannot be converted counts as a disagreement, and the search is then skipped.
        bool found = chardb::toneMarksToNumbered(value.substr(0, value.find(' ')), first) &&
                     std::find(readings.begin(), readings.end(), first) != readings.end();
        if (found) {
            ++agree;
        } else {
            disagreements += " " + utf8(std::u16string(1, r.character)) + " " +
                             utf8(std::u16string_view(r.pinyin, r.pinyinLength)) + "/" + value;
        }
    }
    std::printf("kMandarin reading among the readings: %d of %d (%.1f%%)\n", agree, kCharacters,
                100.0 * agree / kCharacters);
    std::printf("disagreements (ours/Unihan):%s\n", disagreements.c_str());
    // The same tolerance as for the stroke counts: up to 10 characters may lack Unihan's reading.
    EXPECT_GE(agree, 990);
}

TEST(RadicalTableFile, HoldsTheTwoHundredFourteenRadicals) {
    // Set here as well, because this test does not use database() and may run alone or first.
    setProgramDirectory(std::string(PENV_APP_DIR) + "/");
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(readWholeFile(programFile("rref.dat"), bytes));
    EXPECT_EQ(bytes.size(), 28248u);
    std::printf("rref.dat: %zu bytes\n", bytes.size());
    // Loaded only after the directory is set, so that the table comes from the build's file.
    radicals::loadRadicalTable();
    int variants = 0;
    for (int number = 1; number <= 214; ++number) {
        const RadicalRecord& r = radicals::radicalRecord(number);
        SCOPED_TRACE(number);
        EXPECT_GE(r.formLength, 1);
        EXPECT_LE(r.formLength, 3);
        EXPECT_TRUE(terminated(r.form, 3, r.formLength));
        EXPECT_LE(r.variantLength, 10);
        // A radical without a variant has length 0, and then all ten units must be 0.
        EXPECT_TRUE(terminated(r.variant, 10, r.variantLength));
        // Adds 1 for a radical with a variant, however many forms it has.
        variants += r.variantLength > 0;
        // Built from the bare field, so it ends at the first zero; the sizes below are those of
        // the text, not of the field.
        std::u16string meaning(r.meaning);
        EXPECT_GE(meaning.size(), 1u);
        EXPECT_LE(meaning.size(), 49u);
    }
    std::printf("radicals with a variant form: %d\n", variants);

    struct Expected {
        int number;
        char16_t form;
        char16_t variant;
    } samples[] = {{9, u'人', u'亻'}, {85, u'水', u'氵'}, {64, u'手', u'扌'},
                   {149, u'言', u'讠'}, {120, u'糸', u'纟'}, {1, u'一', 0}};
    for (const Expected& e : samples) {
        const RadicalRecord& r = radicals::radicalRecord(e.number);
        EXPECT_EQ(r.form[0], e.form);
        // Only the first variant is compared; the 0 expected for radical 1 means that it has none.
        EXPECT_EQ(r.variant[0], e.variant);
    }
}

}  // namespace
