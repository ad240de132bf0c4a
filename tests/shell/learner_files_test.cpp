// The learner's files as the real program meets them: damaged files keep
// what they hold (and a copy of themselves), writes cut short leave no pile
// of temporary files, and a missing character database (or one with a
// damaged record) ends the program before any learner file is touched.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/shell/main_screen_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::vector<std::int32_t>& words, std::size_t extraBytes = 0) {
    Bytes out;
    for (std::int32_t v : words)
        for (int shift = 0; shift < 32; shift += 8) out.push_back(std::uint8_t(std::uint32_t(v) >> shift));
    out.insert(out.end(), extraBytes, 0xEE);
    return out;
}

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::set<std::string> filesIn(const std::string& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) names.insert(entry.path().filename());
    return names;
}

// A default character list with `completed` characters completed.
std::vector<std::int32_t> characterList(std::int32_t characters, std::int32_t completed, int entries = 1001) {
    std::vector<std::int32_t> words{characters, completed};
    for (int k = 0; k < entries; ++k) words.push_back(k);
    return words;
}

std::vector<std::int32_t> scoreTable(int records) {
    std::vector<std::int32_t> words(std::size_t(records) * 20, 0);
    if (records > 3) words[3 * 20 + 0] = 1;  // id 3 passed the meaning exercise
    return words;
}

// One run that rewrites all three learner files once: Remove Word on id 5
// (a row every list of the table shows), answered Yes, writes llist.dat,
// clist.dat (one more completed) and scores.dat (id 5 marked completed).
constexpr int kRemoved = 5;
const std::string kRemoveWord = "tapon " + hanziUtf8(kRemoved) + "\ntapon \"Remove Word\"\ntapon Yes\ntree t.json\n";

const std::vector<std::int32_t> kList{1, 2, 3, 4, 5};
const std::vector<std::int32_t> kListAfter{1, 2, 3, 4};

struct DamagedCase {
    const char* name;
    const char* file;  // the damaged file; the others are whole
    Bytes bytes;
    std::vector<std::int32_t> listAfter;      // llist.dat after the run
    std::vector<std::string> statistics;      // the four numbers after the run
};

std::vector<std::string> numbers(int listed, int completed) {
    return {std::to_string(listed) + " words", "1000 words", std::to_string(completed) + " words",
            std::to_string(1000 - completed) + " words"};
}

const std::vector<DamagedCase>& damagedCases() {
    static const std::vector<DamagedCase> cases = {
        // The Learning List keeps every id the file holds.
        {"ListCountLargerThanItsIds", "llist.dat", bytesOf({400, 1, 2, 3, 4, 5}), kListAfter, numbers(4, 6)},
        {"ListCountNegative", "llist.dat", bytesOf({-1, 1, 2, 3, 4, 5}), kListAfter, numbers(4, 6)},
        {"ListTornLastWord", "llist.dat", bytesOf({5, 1, 2, 3, 4, 5}, 2), kListAfter, numbers(4, 6)},
        {"ListIdOutOfRange", "llist.dat", bytesOf({6, 1, 2, 5000, 3, 4, 5}), kListAfter, numbers(4, 6)},
        {"ListCountSmallerThanItsIds", "llist.dat", bytesOf({3, 5, 4, 3, 2, 1}), {4, 3}, numbers(2, 6)},
        // Nothing to keep: the default list.
        {"ListEmpty", "llist.dat", Bytes{}, {1, 2, 3, 4, 6, 7, 8, 9, 10}, numbers(9, 6)},
        {"ListShorterThanItsCount", "llist.dat", Bytes{5, 0}, {1, 2, 3, 4, 6, 7, 8, 9, 10}, numbers(9, 6)},
        // The character list keeps its completed count, and a wrong character
        // count costs the Learning List nothing.
        {"CharacterListWithoutTable", "clist.dat", bytesOf({1000, 5}), kListAfter, numbers(4, 6)},
        {"CharacterListCutInItsCounts", "clist.dat", Bytes{0xE8, 3, 0, 0, 5}, kListAfter, numbers(4, 1)},
        {"CharacterListEntryOutOfRange", "clist.dat",
         [] {
             auto words = characterList(1000, 5);
             words[2 + 3] = 5000;
             return bytesOf(words);
         }(),
         kListAfter, numbers(4, 6)},
        {"CharacterCountZero", "clist.dat", bytesOf(characterList(0, 5, 1)), kListAfter, numbers(4, 6)},
        {"CharacterCountOne", "clist.dat", bytesOf(characterList(1, 5, 2)), kListAfter, numbers(4, 6)},
        {"CharacterCountFive", "clist.dat", bytesOf(characterList(5, 5, 6)), kListAfter, numbers(4, 6)},
        // A completed count stays within 0 to the character count, so the
        // next completion cannot overflow it.
        {"CompletedCountAtTheLargestInteger", "clist.dat", bytesOf(characterList(1000, 2147483647)), kListAfter,
         numbers(4, 1000)},
        {"CompletedCountNegative", "clist.dat", bytesOf(characterList(1000, -3)), kListAfter, numbers(4, 1)},
        // The score table keeps the records it holds.
        {"ScoresShort", "scores.dat", bytesOf(scoreTable(10)), kListAfter, numbers(4, 6)},
        {"ScoresTornLastWord", "scores.dat", bytesOf(scoreTable(1001), 3), kListAfter, numbers(4, 6)},
    };
    return cases;
}

void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

class DamagedFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFile, KeepsWhatItHoldsAndACopyOfItself) {
    const DamagedCase& c = GetParam();
    MainScreenDirectory dir;
    dir.writeLearningList(kList);
    dir.writeWords("clist.dat", characterList(1000, 5));
    dir.writeWords("scores.dat", scoreTable(1001));
    writeFile(dir.file(c.file), c.bytes);

    ProgramRun run = dir.run(kRemoveWord);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    EXPECT_EQ(dir.learningList(), c.listAfter);
    nlohmann::json tree = dir.tree("t.json");
    std::vector<std::string> texts = textsOf(statisticsPanel(tree));
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4), c.statistics);
    std::vector<std::int32_t> list = dir.words("clist.dat");
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0], 1000);
    EXPECT_EQ(std::to_string(list[1]) + " words", c.statistics[2]);
    // The scores the file held survive; the removed word is completed.
    EXPECT_EQ(dir.scoresOf(3).at(0), 1);
    EXPECT_EQ(dir.scoresOf(kRemoved).at(19), 1);
    EXPECT_EQ(dir.words("scores.dat").size(), 1001u * 20);

    // The damaged file was kept before it was rewritten; the whole ones were not.
    EXPECT_EQ(readFile(dir.file(std::string(c.file) + ".damaged")), c.bytes);
    for (const char* whole : {"llist.dat", "clist.dat", "scores.dat"}) {
        if (std::string(whole) != c.file) {
            EXPECT_FALSE(std::filesystem::exists(dir.file(std::string(whole) + ".damaged"))) << whole;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LearnerFiles, DamagedFile, ::testing::ValuesIn(damagedCases()),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

TEST(LearnerFiles, WholeFilesLeaveNoCopies) {
    MainScreenDirectory dir;
    dir.writeLearningList(kList);
    dir.writeWords("clist.dat", characterList(1000, 5));
    ProgramRun run = dir.run(kRemoveWord);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(dir.learningList(), kListAfter);
    for (const std::string& name : filesIn(dir.path))
        EXPECT_EQ(name.find(".damaged"), std::string::npos) << name;
}

// A short settings file keeps its slots; the missing ones take their
// defaults (autoprogress stays on) when the next setting is written.
TEST(LearnerFiles, AShortSettingsFileKeepsItsSlotsAndACopy) {
    MainScreenDirectory dir;
    dir.writeLearningList(kList);
    const Bytes shortFile = bytesOf({7, 8, 9});
    writeFile(dir.file("penv.opt"), shortFile);
    // Closing an exercise writes its autoprogress slot.
    ProgramRun run = dir.run("menu Exercises \"Meaning Multichoice\"\ntapon Close\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::int32_t> slots = dir.words("penv.opt");
    ASSERT_EQ(slots.size(), 69u);
    EXPECT_EQ(std::vector<std::int32_t>(slots.begin(), slots.begin() + 3), (std::vector<std::int32_t>{7, 8, 9}));
    EXPECT_EQ(slots[3], -65000);
    for (int slot = 16; slot <= 20; ++slot) EXPECT_EQ(slots[std::size_t(slot)], 1) << slot;
    EXPECT_EQ(readFile(dir.file("penv.opt.damaged")), shortFile);
}

// The first copy holds the earliest damage; a file damaged again later does
// not overwrite it.
TEST(LearnerFiles, AnEarlierDamagedCopyIsNeverOverwritten) {
    MainScreenDirectory dir;
    const Bytes earlier{1, 2, 3};
    writeFile(dir.file("llist.dat.damaged"), earlier);
    writeFile(dir.file("llist.dat"), bytesOf({400, 1, 2, 3, 4, 5}));
    ProgramRun run = dir.run(kRemoveWord);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(dir.learningList(), kListAfter);
    EXPECT_EQ(readFile(dir.file("llist.dat.damaged")), earlier);
}

// Writes cut short by a kill leave each file's one temporary file behind; the
// next write of that file takes it over, so they never pile up.
TEST(LearnerFiles, TemporaryFilesLeftByKilledWritesAreTakenOverByTheNextWrite) {
    MainScreenDirectory dir;
    dir.writeLearningList(kList);
    for (const char* name : {"llist.dat.tmp", "clist.dat.tmp", "scores.dat.tmp", "penv.opt.tmp"})
        writeFile(dir.file(name), Bytes(5000, 0xAB));
    std::set<std::string> before = filesIn(dir.path);
    ProgramRun run = dir.run(kRemoveWord);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(dir.learningList(), kListAfter);
    std::set<std::string> after = filesIn(dir.path);
    for (const std::string& name : after) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    // Only the learner's files, the lock and the run's own output are new.
    for (const std::string& name : after) {
        if (!before.count(name)) {
            EXPECT_TRUE(name == "penv.opt" || name == "clist.dat" || name == "scores.dat" || name == "review.dat" || name == "t.json" ||
                        name == "penvesta-chinese.lock")
                << name;
        }
    }
}

// --- Without a usable character database -------------------------------------

struct DatabaseCase {
    const char* name;
    bool present;
    Bytes bytes;
};

void PrintTo(const DatabaseCase& c, std::ostream* out) { *out << c.name; }

class UnusableDatabase : public ::testing::TestWithParam<DatabaseCase> {};

TEST_P(UnusableDatabase, SaysSoAndEndsWithoutTouchingTheLearnersFiles) {
    const DatabaseCase& c = GetParam();
    MainScreenDirectory dir;
    std::filesystem::remove(dir.file("chars.dat"));
    if (c.present) writeFile(dir.file("chars.dat"), c.bytes);
    // One learner with files, one without any yet.
    for (bool withFiles : {true, false}) {
        SCOPED_TRACE(withFiles ? "with learner files" : "without learner files");
        for (const char* name : {"llist.dat", "clist.dat", "scores.dat", "penv.opt"}) std::filesystem::remove(dir.file(name));
        if (withFiles) {
            dir.writeLearningList({1, 2, 3});
            dir.writeWords("clist.dat", characterList(1000, 4));
            dir.writeWords("scores.dat", scoreTable(1001));
            dir.writeWords("penv.opt", std::vector<std::int32_t>(69, 7));
        }
        std::set<std::string> before = filesIn(dir.path);
        std::vector<Bytes> contents;
        for (const std::string& name : before) contents.push_back(readFile(dir.file(name)));

        ProgramRun run = dir.run("shot box.png\ntapon OK\n");
        ASSERT_EQ(run.exitCode, 1) << run.err;  // a start that failed, and said so
        const std::string expected = "messagebox The character database \"" + dir.file("chars.dat") +
                                     "\" is missing or cannot be read.\\n\\nPenvesta Chinese cannot run without it "
                                     "and will now exit.";
        EXPECT_NE(run.out.find(expected), std::string::npos) << run.out;

        std::filesystem::remove(dir.file("box.png"));
        std::filesystem::remove(dir.file("penvesta-chinese.lock"));
        EXPECT_EQ(filesIn(dir.path), before);
        std::size_t i = 0;
        for (const std::string& name : before) EXPECT_EQ(readFile(dir.file(name)), contents[i++]) << name;
    }
}

// The build's database with one damaged record: the first point of the
// first character (的) at 100 000 design units, far outside the views.
// Drawing that stroke used to keep the program busy for minutes.
Bytes withAStrokePointFarOutside() {
    Bytes b = readFile(std::string(PENV_APP_DIR) + "/chars.dat");
    if (b.size() < 8) return b;
    std::uint32_t record;
    std::memcpy(&record, b.data() + 4 * 1, 4);  // id 1's entry of the offset table
    // Its stroke block: the length, stroke and point counts, then x and y of point 0.
    const std::size_t x = std::size_t(record) + 276 + 12;
    const std::int32_t far[2] = {100000, 100000};
    if (x + 8 <= b.size()) std::memcpy(b.data() + x, far, 8);
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    LearnerFiles, UnusableDatabase,
    ::testing::Values(DatabaseCase{"Missing", false, {}}, DatabaseCase{"Empty", true, {}},
                      DatabaseCase{"CutInsideItsTable", true, Bytes{8, 0, 0}},
                      DatabaseCase{"TableLeadsOutsideTheFile", true, bytesOf({8, 900000, 0, 0})},
                      DatabaseCase{"OnlyTheDummyRecord", true, [] {
                                       Bytes b = bytesOf({4});
                                       b.resize(4 + 276, 0);
                                       return b;
                                   }()},
                      DatabaseCase{"AStrokePointFarOutside", true, withAStrokePointFarOutside()}),
    [](const ::testing::TestParamInfo<DatabaseCase>& info) { return info.param.name; });

}  // namespace
