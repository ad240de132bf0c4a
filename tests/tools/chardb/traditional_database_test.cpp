// Checks the generated "tchars.dat" against "chars.dat" and the sources: the
// same ids with the same meanings and readings, one traditional form per id
// and no form twice, the named forms, stroke counts as Unihan gives them
// (and where it does not, why), and every traditional character traced
// cleanly by the exact pens, as the simplified set is.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

#include "data/character_database.h"
#include "data/character_script.h"
#include "platform/program_files.h"
#include "tests/support/learner_pen.h"
#include "tools/chardb/source_files.h"
#include "tools/chardb/text_rules.h"

namespace {

constexpr int kCharacters = 1000;

struct Entry {
    CharacterRecord record;
    int blockStrokes = 0;
    StrokeBuffer practice;
};

std::vector<Entry> readDatabase(const char* file) {
    std::vector<Entry> entries;
    setProgramDirectory(std::string(PENV_APP_DIR) + "/");
    chars::useDatabaseFile(file);
    EXPECT_TRUE(chars::databaseIsUsable()) << file;
    for (int id = 0; id <= kCharacters; ++id) {
        Entry e;
        e.record = *chars::readCharacter(id);
        e.blockStrokes = chars::load(id)[0];
        if (id > 0) e.practice = practiceStrokes(id);
        entries.push_back(e);
    }
    chars::useDatabaseFile(chars::kSimplifiedDatabase);
    chars::closeDatabase();
    return entries;
}

struct TraditionalDatabase : ::testing::Test {
    static void SetUpTestSuite() {
        simplified = readDatabase(chars::kSimplifiedDatabase);
        traditional = readDatabase(chars::kTraditionalDatabase);
    }
    static inline std::vector<Entry> simplified, traditional;

    static std::string hanzi(int id, const std::vector<Entry>& db = traditional) {
        return chardb::utf16ToUtf8(std::u16string(1, char16_t(db[std::size_t(id)].record.character)));
    }
    static int idOf(char16_t c) {
        for (int id = 1; id <= kCharacters; ++id)
            if (simplified[std::size_t(id)].record.character == c) return id;
        return 0;
    }
};

TEST_F(TraditionalDatabase, SameIdsMeaningsAndReadingsOneFormEach) {
    std::set<std::uint16_t> forms;
    int differing = 0;
    for (int id = 1; id <= kCharacters; ++id) {
        const CharacterRecord& s = simplified[std::size_t(id)].record;
        const CharacterRecord& t = traditional[std::size_t(id)].record;
        ASSERT_NE(t.character, 0) << id;
        EXPECT_TRUE(forms.insert(t.character).second) << "form used twice: " << hanzi(id);
        EXPECT_EQ(meaningOf(s), meaningOf(t)) << id;
        EXPECT_EQ(pinyinOf(s), pinyinOf(t)) << id;
        EXPECT_GE(t.radicalNumber, 1);
        EXPECT_LE(t.radicalNumber, 214);
        EXPECT_EQ(t.strokeCount, traditional[std::size_t(id)].blockStrokes) << id;
        EXPECT_LE(t.strokeCount, kMaxStrokesPerCharacter) << id;
        differing += s.character != t.character;
    }
    std::printf("traditional forms that differ from the simplified ones: %d of %d\n", differing, kCharacters);
    EXPECT_EQ(traditional[0].record.character, 0);
}

// The named cases, and the reasons for those that are not OpenCC's plain
// first candidate (docs/character-database.md).
TEST_F(TraditionalDatabase, NamedCharactersTakeTheirTaiwanForms) {
    const std::pair<char16_t, char16_t> named[] = {
        {u'这', u'這'}, {u'说', u'說'}, {u'国', u'國'}, {u'们', u'們'}, {u'发', u'發'},
        {u'后', u'後'}, {u'里', u'裡'}, {u'为', u'為'},
        // OpenCC's first candidate and the Taiwan standard form.
        {u'台', u'臺'},
        // 著 (its own form, id 777) keeps 著; 着 takes its next candidate, itself.
        {u'着', u'着'}, {u'著', u'著'},
        // OpenCC's 遊 佔 託 are not among Unihan's traditional variants.
        {u'游', u'游'}, {u'占', u'占'}, {u'托', u'托'},
        // One-form characters stay.
        {u'的', u'的'}, {u'一', u'一'},
    };
    for (const auto& [s, t] : named) {
        int id = idOf(s);
        ASSERT_NE(id, 0) << chardb::utf16ToUtf8(std::u16string(1, s));
        EXPECT_EQ(char16_t(traditional[std::size_t(id)].record.character), t)
            << chardb::utf16ToUtf8(std::u16string(1, s)) << " -> " << hanzi(id);
    }
    EXPECT_EQ(idOf(u'这'), 11);
    EXPECT_EQ(traditional[std::size_t(idOf(u'国'))].record.strokeCount, 11);
}

TEST_F(TraditionalDatabase, RadicalsAndStrokeCountsAreUnihansForTheForm) {
    std::map<char32_t, std::string> total, rs;
    std::string error;
    ASSERT_TRUE(chardb::readUnihanField(std::string(PENV_UNICODE_DIR) + "/Unihan_IRGSources.txt.bz2",
                                        "kTotalStrokes", total, error)) << error;
    ASSERT_TRUE(chardb::readUnihanField(std::string(PENV_UNICODE_DIR) + "/Unihan_IRGSources.txt.bz2", "kRSUnicode",
                                        rs, error)) << error;
    // The stroke data writes these as Taiwan's standard does (艹 and 辶 with
    // four strokes, 攵 in 條 and 務, ...), one stroke more than Unihan's
    // single count, which is the mainland one; 為 is written with 爫 (12).
    const std::set<std::string> countedOtherwise = {"為", "過", "體", "條", "務", "權", "萬", "觀", "華",
                                                    "廣", "護", "嚴", "蘇", "蘭", "驚", "藥", "歡", "獲",
                                                    "養", "藝", "塊", "夢", "舊", "葉", "諾"};
    int agree = 0;
    std::set<std::string> otherwise;
    for (int id = 1; id <= kCharacters; ++id) {
        const CharacterRecord& t = traditional[std::size_t(id)].record;
        EXPECT_EQ(t.radicalNumber, chardb::radicalNumberOf(rs[t.character])) << hanzi(id);
        if (chardb::totalStrokesOf(total[t.character]) == t.strokeCount) {
            ++agree;
        } else {
            otherwise.insert(hanzi(id));
        }
    }
    std::printf("traditional stroke counts agreeing with kTotalStrokes: %d of %d\n", agree, kCharacters);
    EXPECT_EQ(otherwise, countedOtherwise);
}

TEST_F(TraditionalDatabase, ExactPensTraceEveryCharacterCleanly) {
    for (PenRounding rounding : {PenRounding::Nearest, PenRounding::Down}) {
        for (int step = 1; step <= 2; ++step) {
            int complete = 0, clean = 0;
            std::string problems;
            auto pen = [&](const std::vector<Point>& line, int) { return exactContact(line, step, rounding); };
            auto call = [](const std::vector<Point>& line, int s, void* context) {
                return (*static_cast<decltype(pen)*>(context))(line, s);
            };
            for (int id = 1; id <= kCharacters; ++id) {
                TracedCharacter c = traceCharacter(traditional[std::size_t(id)].practice, call, &pen);
                complete += c.complete;
                clean += c.complete && c.warnings == 0;
                if ((!c.complete || c.warnings) && problems.size() < 200) problems += " " + hanzi(id);
            }
            std::printf("exact %d px, rounded %s: completed %d, clean %d\n", step,
                        rounding == PenRounding::Nearest ? "to nearest" : "down", complete, clean);
            EXPECT_EQ(clean, kCharacters) << problems;
        }
    }
}

}  // namespace
