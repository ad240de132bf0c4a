/*
 * Tests the learning list together with the scores and the character list, on real files in a
 * temporary directory. The fixture loads all three, which creates the missing files with their
 * defaults, and sends the screen callbacks and the debug text into one event log. The tests change
 * state through the modules, or write a file and load it again, then compare memory with what
 * reached the disk. The audit tests that compare the log also fix the order of removals, additions
 * and refresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/character_list.h"
#include "data/debug_output.h"
#include "data/learning_list.h"
#include "data/scores.h"
#include "tests/support/temp_directory.h"

namespace {

// One log for all the recorders, so that the order between callbacks and debug text can be
// compared.
std::vector<std::string> gEvents;

void recordRemove(int row) { gEvents.push_back("remove " + std::to_string(row)); }
void recordAppend(std::int32_t id) { gEvents.push_back("append " + std::to_string(id)); }
void recordRefresh() { gEvents.push_back("refresh"); }
void recordDebug(const char* text) { gEvents.push_back(std::string("debug ") + text); }

// The list in memory; fileIds gives the list as saved.
std::vector<std::int32_t> listIds() {
    std::vector<std::int32_t> ids;
    for (int i = 0; i < llist::count(); ++i) ids.push_back(llist::at(i));
    return ids;
}

struct LearningStateTest : ::testing::Test {
    TempProgramDirectory dir;
    void SetUp() override {
        gEvents.clear();
        llist::setMainScreenCallbacks({recordRemove, recordAppend, recordRefresh});
        setDebugOutputHandler(recordDebug);
        // Loading the learning list drops ids outside the character list, so the character list is
        // loaded first.
        clist::loadCharacterList();
        scores::loadScores();
        llist::loadLearningList();
    }
    // The callbacks and the debug handler outlive the fixture, so they are taken out here.
    void TearDown() override {
        llist::releaseLearningList();
        llist::setMainScreenCallbacks({});
        setDebugOutputHandler(nullptr);
    }
    // Slots 0 to 4 are the five exercises. Slot 19, the completed mark, is left for the audit to
    // set.
    void passAll(std::int32_t id) {
        for (int s = 0; s < 5; ++s) scores::setScore(id, s, 1);
    }
    // The file is a count word followed by the ids; a count that differs from the number of ids
    // fails the calling test.
    std::vector<std::int32_t> fileIds() {
        auto w = readWords(dir.file("llist.dat"));
        EXPECT_FALSE(w.empty());
        EXPECT_EQ(static_cast<std::size_t>(w[0]), w.size() - 1);
        return std::vector<std::int32_t>(w.begin() + 1, w.end());
    }
};

TEST_F(LearningStateTest, FreshFilesHoldTheDefaults) {
    // One count word and ten ids: 11 * 4 = 44 bytes.
    EXPECT_EQ(readBytes(dir.file("llist.dat")).size(), 44u);
    EXPECT_EQ(fileIds(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    auto scoreBytes = readBytes(dir.file("scores.dat"));
    // 1001 records (ids 0 to 1000) of 20 slots of 4 bytes.
    EXPECT_EQ(scoreBytes.size(), 80080u);
    EXPECT_EQ(std::count(scoreBytes.begin(), scoreBytes.end(), 0), 80080);
    EXPECT_EQ(llist::at(-1), -1);
    EXPECT_EQ(llist::at(10), -1);
    EXPECT_EQ(llist::isEmpty(), 0);
}

TEST_F(LearningStateTest, ScoresWriteThroughAndClear) {
    scores::setScore(7, 3, 1);
    scores::setScore(1000, 19, 1);
    auto words = readWords(dir.file("scores.dat"));
    // Slot s of an id is word id * 20 + s, here 143; slot 19 of id 1000 is word 20019, the last
    // one.
    EXPECT_EQ(words[7 * 20 + 3], 1);
    EXPECT_EQ(words[1000 * 20 + 19], 1);
    scores::clearScores(7);
    EXPECT_EQ(readWords(dir.file("scores.dat"))[7 * 20 + 3], 0);
    scores::setScore(1001, 0, 1);  // no such record: nothing happens
    scores::setScore(5, 20, 1);
    EXPECT_EQ(scores::scoresOf(1001).slot[0], 0);
    // Loading again shows that the mark comes back from the file, and that clearing id 7 left
    // other records alone.
    scores::loadScores();
    EXPECT_EQ(scores::scoresOf(1000).slot[19], 1);
}

TEST_F(LearningStateTest, AppendAndRemoveSaveAtOnce) {
    llist::appendToLearningList(3);  // a copy of an id already on the list
    EXPECT_EQ(fileIds().size(), 11u);
    EXPECT_EQ(llist::isOnLearningList(3), 1);
    llist::removeFromLearningList(0);
    llist::removeFromLearningList(50);  // beyond the last entry: nothing
    EXPECT_EQ(fileIds(), (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 3}));
}

TEST_F(LearningStateTest, LoadDropsIdsOutsideTheCharacterList) {
    // Five ids follow the count. 1001 and -4 fall outside 0 to 1000 and are dropped, while 0 is
    // kept.
    writeWords(dir.file("llist.dat"), {5, 0, 1001, -4, 999, 1000});
    llist::loadLearningList();
    EXPECT_EQ(listIds(), (std::vector<std::int32_t>{0, 999, 1000}));
    // A count of 0 with no ids is a valid empty list, so the defaults do not come back.
    writeWords(dir.file("llist.dat"), {0});
    llist::loadLearningList();
    EXPECT_EQ(llist::isEmpty(), 1);
}

// A damaged list keeps every id it holds; only one without a single usable
// id gives the default list. The first save keeps a copy of the damaged file.
TEST_F(LearningStateTest, ADamagedListKeepsTheIdsItHolds) {
    const std::vector<std::int32_t> defaults{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    struct Case {
        const char* name;
        std::vector<std::int32_t> words;
        std::vector<std::int32_t> ids;
    };
    // A count that is negative or too large is ignored and the words after it are all read. A
    // count below the ids is believed, so {1, 7, 2} gives just 7.
    const Case cases[] = {
        {"count beyond the ids", {400, 7, 2}, {7, 2}},
        {"negative count", {-1, 7, 2}, {7, 2}},
        {"count below the ids", {1, 7, 2}, {7}},
        {"no usable id", {2, 5000, -3}, defaults},
        {"count alone and wrong", {-1}, defaults},
        {"empty", {}, defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed in each round, so that the copy checked below comes from this case.
        std::remove(dir.file("llist.dat.damaged").c_str());
        writeWords(dir.file("llist.dat"), c.words);
        llist::loadLearningList();
        EXPECT_EQ(listIds(), c.ids);
        EXPECT_EQ(readWords(dir.file("llist.dat")), c.words) << "loading changes nothing";
        llist::saveLearningList();
        EXPECT_EQ(fileIds(), c.ids);
        EXPECT_EQ(readWords(dir.file("llist.dat.damaged")), c.words);
    }
}

TEST_F(LearningStateTest, AuditWithNothingPassedStillRewritesTheList) {
    // Deleted after the load, so finding it again proves that the audit saves even when no entry
    // changes.
    std::remove(dir.file("llist.dat").c_str());
    llist::AuditLearningList();
    EXPECT_EQ(fileIds().size(), 10u);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"debug AuditLearningList >>> \n", "refresh",
                                                 "debug AuditLearningList >>> DONE \n"}));
}

TEST_F(LearningStateTest, AuditRemovesFromTheEndAndRefillsInIdOrder) {
    passAll(2);
    passAll(5);
    passAll(9);
    passAll(11);                        // passed but not on the list: only marked completed
    scores::setScore(12, 19, 1);         // completed earlier: never chosen
    scores::setScore(13, 0, 1);          // partly studied: a candidate like any other
    llist::AuditLearningList();
    // Ids 2, 5 and 9 stand in rows 1, 4 and 8. Removing row 8 first leaves rows 4 and 1 valid;
    // from the front, each removal would shift the later rows. The refill passes over 11 and 12,
    // which are completed, and takes 13 to 15.
    EXPECT_EQ(gEvents, (std::vector<std::string>{
                           "debug AuditLearningList >>> \n", "remove 8", "remove 4", "remove 1",
                           "append 13", "append 14", "append 15", "refresh",
                           "debug AuditLearningList >>> DONE \n"}));
    EXPECT_EQ(fileIds(), (std::vector<std::int32_t>{1, 3, 4, 6, 7, 8, 10, 13, 14, 15}));
    // Only entries taken off the list count: 11 gets its mark too, yet the total is 3.
    EXPECT_EQ(clist::completedCount(), 3);
    EXPECT_EQ(readWords(dir.file("clist.dat"))[1], 3);
    for (int id : {2, 5, 9, 11}) EXPECT_EQ(scores::scoresOf(id).slot[19], 1) << id;
}

TEST_F(LearningStateTest, AuditCountsADuplicateTwiceAndShrinksWhenCandidatesRunOut) {
    // Every character but 1 to 4 is completed already.
    std::vector<std::int32_t> table(1001 * 20, 0);
    for (int id = 5; id <= 1000; ++id) table[std::size_t(id) * 20 + 19] = 1;
    writeWords(dir.file("scores.dat"), table);
    // The file was written directly, so the table in memory must be loaded again.
    scores::loadScores();
    writeWords(dir.file("llist.dat"), {4, 1, 2, 1, 3});
    llist::loadLearningList();
    passAll(1);
    llist::AuditLearningList();
    // Two entries of id 1 leave; only id 4 is left to take their place.
    EXPECT_EQ(listIds(), (std::vector<std::int32_t>{2, 3, 4}));
    // The count rises per removed entry, not per character, so id 1 in two rows adds 2.
    EXPECT_EQ(clist::completedCount(), 2);
    EXPECT_EQ(fileIds(), (std::vector<std::int32_t>{2, 3, 4}));
}

}  // namespace
