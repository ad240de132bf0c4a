// A program killed (SIGKILL) while it writes "review.dat" loses nothing:
// the schedule is the whole old or the whole new file, and the other
// learner files are exactly as they were.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "data/character_list.h"
#include "data/learning_list.h"
#include "data/review_state.h"
#include "data/scores.h"
#include "data/settings.h"
#include "platform/calendar.h"
#include "tests/support/temp_directory.h"

namespace {

TEST(ReviewFileKill, KilledDuringItsWritesLeavesEveryFileWhole) {
    TempProgramDirectory dir;
    calendar::setVirtualToday(calendar::dayOfDate(2026, 3, 1));
    settings::loadSettings();
    clist::loadCharacterList();
    scores::loadScores();
    review::loadReviews();
    llist::loadLearningList();
    for (std::int32_t id = 1; id <= 300; ++id) review::rateCompletion(id, id % 2 == 0);
    const char* others[] = {"llist.dat", "clist.dat", "scores.dat", "penv.opt"};
    std::vector<std::vector<std::uint8_t>> before;
    for (const char* name : others) before.push_back(readBytes(dir.file(name)));

    for (int attempt = 0; attempt < 12; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Rewrites the schedule without end until it is killed.
            for (std::int32_t n = 0;; ++n) review::noteWrongAnswer(1 + n % 300);
        }
        usleep(useconds_t(2000 + attempt * 1700));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        review::ReviewTable table{};
        EXPECT_TRUE(review::decodeReviewTable(readBytes(dir.file("review.dat")), table));
        for (std::int32_t id = 1; id <= 300; ++id) ASSERT_TRUE(review::isScheduled(table[std::size_t(id)])) << id;
        for (std::size_t k = 0; k < std::size(others); ++k) EXPECT_EQ(readBytes(dir.file(others[k])), before[k]) << others[k];
    }
    llist::releaseLearningList();
    calendar::clearVirtualToday();
}

}  // namespace
