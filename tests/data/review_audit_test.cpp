// Ratings and bringing back through the real audit, moving through virtual
// days: first completions, returns rated Good, Hard or Again, the due
// characters coming back lowest recall first into at most half the list,
// and the option off leaving the audit as it always was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/character_list.h"
#include "data/learning_list.h"
#include "data/review_refill.h"
#include "data/review_schedule.h"
#include "data/review_state.h"
#include "data/scores.h"
#include "data/settings.h"
#include "platform/calendar.h"
#include "tests/support/temp_directory.h"

namespace {

using Ids = std::vector<std::int32_t>;

Ids listIds() {
    Ids ids;
    for (int i = 0; i < llist::count(); ++i) ids.push_back(llist::at(i));
    return ids;
}

class ReviewAudit : public ::testing::Test {
protected:
    TempProgramDirectory dir;
    const int day0 = calendar::dayOfDate(2026, 3, 1);

    void SetUp() override {
        calendar::setVirtualToday(day0);
        settings::loadSettings();
        clist::loadCharacterList();
        scores::loadScores();
        review::loadReviews();
        llist::loadLearningList();
    }
    void TearDown() override {
        llist::releaseLearningList();
        calendar::clearVirtualToday();
    }
    void day(int n) { calendar::setVirtualToday(day0 + n); }
    static void pass(std::int32_t id) {
        for (int s = 0; s < 5; ++s) scores::setScore(id, s, 1);
    }
    static void wrong(std::int32_t id) {
        scores::clearScores(id);
        review::noteWrongAnswer(id);
    }
    static const ReviewRecord& rec(std::int32_t id) { return review::reviewOf(id); }
};

TEST_F(ReviewAudit, FirstCompletionIsGoodWithoutASlipAndHardWithOne) {
    pass(1);
    wrong(2);
    pass(2);
    llist::AuditLearningList();
    EXPECT_DOUBLE_EQ(rec(1).stability, fsrs::initialStability(fsrs::Good));
    EXPECT_DOUBLE_EQ(rec(1).difficulty, fsrs::initialDifficulty(fsrs::Good));
    EXPECT_EQ(rec(1).dueDay, day0 + 3);
    EXPECT_DOUBLE_EQ(rec(2).stability, fsrs::initialStability(fsrs::Hard));
    EXPECT_EQ(rec(2).dueDay, day0 + 1);
    for (std::int32_t id : {1, 2}) {
        EXPECT_EQ(rec(id).firstDay, day0);
        EXPECT_EQ(rec(id).lastDay, day0);
        EXPECT_EQ(rec(id).reviews, 0);
        EXPECT_EQ(rec(id).stayWrong, 0);
    }
    EXPECT_EQ(review::lastAudit().completed, (Ids{1, 2}));
    EXPECT_EQ(review::lastAudit().added, (Ids{11, 12}));
    // The new ones start a first stay.
    EXPECT_EQ(rec(11).stayFlags, 0);
}

TEST_F(ReviewAudit, DueCharactersComeBackLowestRecallFirstIntoHalfTheList) {
    // Day 0: all ten completed, 4 and 8 after a slip (Hard: less stable).
    for (std::int32_t id = 1; id <= 10; ++id) {
        if (id == 4 || id == 8) wrong(id);
        pass(id);
    }
    llist::AuditLearningList();
    EXPECT_EQ(listIds(), (Ids{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(clist::completedCount(), 10);
    EXPECT_TRUE(review::lastAudit().broughtBack.empty());

    // Day 5: six of the list completed; all ten are due, the two Hard ones
    // have the lowest recall, the rest tie and go by id; five places at most.
    day(5);
    for (std::int32_t id = 11; id <= 16; ++id) pass(id);
    llist::AuditLearningList();
    EXPECT_EQ(listIds(), (Ids{17, 18, 19, 20, 4, 8, 1, 2, 3, 21}));
    EXPECT_EQ(review::lastAudit().broughtBack, (Ids{4, 8, 1, 2, 3}));
    EXPECT_EQ(review::lastAudit().added, (Ids{21}));
    EXPECT_EQ(clist::completedCount(), 10 + 6 - 5);
    for (std::int32_t id : {4, 8, 1, 2, 3}) {
        const ScoreRecord& s = scores::scoresOf(id);
        for (int slot = 0; slot < scores::kSlotCount; ++slot) EXPECT_EQ(s.slot[slot], 0) << id << " slot " << slot;
        EXPECT_EQ(rec(id).stayFlags, review::kStayReturn) << id;
    }
    EXPECT_TRUE(scores::isCompleted(scores::scoresOf(5)));

    // Day 6: one place frees; five returns are still on the list, so a new
    // character takes it although 5, 6, 7, 9 and 10 are due.
    day(6);
    pass(17);
    llist::AuditLearningList();
    EXPECT_TRUE(review::lastAudit().broughtBack.empty());
    EXPECT_EQ(review::lastAudit().added, (Ids{22}));
}

TEST_F(ReviewAudit, ReturnsAreRatedGoodHardOrAgainOncePerStay) {
    for (std::int32_t id = 1; id <= 10; ++id) pass(id);
    llist::AuditLearningList();
    day(3);
    for (std::int32_t id = 11; id <= 13; ++id) pass(id);
    llist::AuditLearningList();
    ASSERT_EQ(review::lastAudit().broughtBack, (Ids{1, 2, 3}));

    const fsrs::Memory first = fsrs::firstRating(fsrs::Good);
    // 1 clean: Good. 2 one slip: Hard. 3 two slips: Again on day 4, then
    // completed on day 6 without a second rating.
    day(4);
    wrong(2);
    wrong(3);
    wrong(3);
    const fsrs::Memory again = fsrs::nextRating(first, 4, fsrs::Again);
    EXPECT_DOUBLE_EQ(rec(3).stability, again.stability);
    EXPECT_EQ(rec(3).lastDay, day0 + 4);
    EXPECT_EQ(rec(3).lapses, 1);
    EXPECT_EQ(rec(3).reviews, 1);
    wrong(3);  // a third slip rates nothing more
    EXPECT_EQ(rec(3).lapses, 1);
    EXPECT_DOUBLE_EQ(rec(3).stability, again.stability);

    day(6);
    for (std::int32_t id : {1, 2, 3}) pass(id);
    llist::AuditLearningList();
    const fsrs::Memory good = fsrs::nextRating(first, 6, fsrs::Good);
    const fsrs::Memory hard = fsrs::nextRating(first, 6, fsrs::Hard);
    EXPECT_DOUBLE_EQ(rec(1).stability, good.stability);
    EXPECT_DOUBLE_EQ(rec(1).difficulty, good.difficulty);
    EXPECT_EQ(rec(1).dueDay, day0 + 6 + fsrs::daysUntilDue(good.stability));
    EXPECT_EQ(rec(1).recalled, 1);
    EXPECT_DOUBLE_EQ(rec(2).stability, hard.stability);
    EXPECT_EQ(rec(2).recalled, 0);
    EXPECT_EQ(rec(2).reviews, 1);
    EXPECT_DOUBLE_EQ(rec(3).stability, again.stability);
    EXPECT_EQ(rec(3).lastDay, day0 + 4);
    EXPECT_EQ(rec(3).dueDay, day0 + 6 + fsrs::daysUntilDue(again.stability));
    EXPECT_EQ(rec(3).reviews, 1);
    for (std::int32_t id : {1, 2, 3}) EXPECT_EQ(rec(id).stayFlags, 0) << id;
}

TEST_F(ReviewAudit, OptionOffKeepsTheAuditAsItWasAndStillRates) {
    settings::setSetting(settings::kReviewCompletedOff, 1);
    for (std::int32_t id = 1; id <= 10; ++id) pass(id);
    llist::AuditLearningList();
    day(30);
    for (std::int32_t id = 11; id <= 14; ++id) pass(id);
    llist::AuditLearningList();
    EXPECT_EQ(listIds(), (Ids{15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(readWords(dir.file("llist.dat")), (Ids{10, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(clist::completedCount(), 14);
    for (std::int32_t id = 1; id <= 14; ++id) EXPECT_TRUE(scores::isCompleted(scores::scoresOf(id))) << id;
    EXPECT_TRUE(review::lastAudit().broughtBack.empty());
    EXPECT_EQ(rec(12).firstDay, day0 + 30);
    EXPECT_TRUE(review::isScheduled(rec(1)));
}

TEST_F(ReviewAudit, CompletedCharactersWithoutAScheduleGetOneAndComeBackLater) {
    // Completed by an earlier build: slot 19 set, nothing in review.dat.
    for (std::int32_t id = 500; id < 503; ++id) {
        pass(id);
        scores::setScore(id, scores::kCompletedSlot, 1);
    }
    pass(1);
    llist::AuditLearningList();
    EXPECT_EQ(review::lastAudit().broughtBack, Ids{});
    EXPECT_EQ(rec(500).firstDay, day0);
    day(3);
    pass(2);
    llist::AuditLearningList();
    EXPECT_EQ(review::lastAudit().broughtBack, (Ids{1}));
    day(4);
    pass(3);
    llist::AuditLearningList();
    EXPECT_EQ(review::lastAudit().broughtBack, (Ids{500}));
}

TEST_F(ReviewAudit, MissingDamagedAndResetFiles) {
    // Missing: the empty schedule is written.
    EXPECT_EQ(readBytes(dir.file("review.dat")).size(), review::kHeaderBytes);
    pass(1);
    pass(2);
    llist::AuditLearningList();
    std::vector<std::uint8_t> written = readBytes(dir.file("review.dat"));
    ASSERT_EQ(written.size(), review::kHeaderBytes + 2 * review::kRecordBytes);

    // Damaged (torn in the second record): the first is kept, the others'
    // files are untouched, and the first rewrite keeps the damaged copy.
    const std::vector<std::uint8_t> scoresBefore = readBytes(dir.file("scores.dat"));
    const std::vector<std::uint8_t> listBefore = readBytes(dir.file("llist.dat"));
    std::vector<std::uint8_t> torn(written.begin(), written.end() - 9);
    writeBytes(dir.file("review.dat"), torn);
    review::loadReviews();
    EXPECT_TRUE(review::isScheduled(rec(1)));
    EXPECT_FALSE(review::isScheduled(rec(2)));
    EXPECT_EQ(readBytes(dir.file("scores.dat")), scoresBefore);
    EXPECT_EQ(readBytes(dir.file("llist.dat")), listBefore);
    wrong(11);
    EXPECT_EQ(readBytes(dir.file("review.dat.damaged")), torn);
    EXPECT_EQ(rec(11).stayWrong, 1);

    review::resetReviews();
    EXPECT_EQ(readBytes(dir.file("review.dat")).size(), review::kHeaderBytes);
    EXPECT_FALSE(review::isScheduled(rec(1)));
}

}  // namespace
