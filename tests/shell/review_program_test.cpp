// Completed characters coming back for review, through the real program
// and virtual days: each run of penvesta-script is one day's round of "Do
// Exercises" (every exercise closed), with the characters that passed all
// five written into "scores.dat" between runs, as a learner's answers would
// leave them. Also the note after a round, the Options item, Remove Word's
// rating and the Progress window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/review_file.h"
#include "main_screen_fixture.h"
#include "tests/support/golden_image.h"
#include "tests/support/program_run.h"

namespace {

using Ids = std::vector<std::int32_t>;

const std::string kRound =
    "tapon Do Exercises\n"
    "tapon Close\ntapon Close\ntapon Close\ntapon Close\ntapon Close\n";

// Sets slots 0 to 4 of the ids, keeping everything else the file holds.
void passAll(const ProgramDirectory& dir, std::initializer_list<int> ids) {
    std::vector<std::int32_t> slots = dir.words("scores.dat");
    for (int id : ids)
        for (int s = 0; s < 5; ++s) slots[std::size_t(id) * 20 + std::size_t(s)] = 1;
    dir.writeWords("scores.dat", slots);
}

std::string hanziList(std::initializer_list<int> ids) {
    std::string out;
    for (int id : ids) out += " " + hanziUtf8(id);
    return out;
}

int completedCount(const ProgramDirectory& dir) { return dir.words("clist.dat").at(1); }

ProgramRun round(const ProgramDirectory& dir, const std::string& date, const std::string& after = "tapon OK\n") {
    ProgramRun run = dir.run("date " + date + "\n" + kRound + after);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run;
}

// Day 1: 3 and 4 completed, 11 and 12 new. Day 3: 1 and 2 completed, 13
// and 14 new. Day 7: 5 to 8 completed; all four of the first are due, 3 and
// 4 the longer ago, so with the lower recall; four places of the ten.
struct ThreeDays {
    ProgramRun first, second, third;
};

ThreeDays runThreeDays(const MainScreenDirectory& dir, bool optionOn = true) {
    ThreeDays days;
    dir.run(std::string(optionOn ? "" : "menu Options \"Review Completed Characters\"\n") + "quit\n");
    const std::string ok = optionOn ? "tapon OK\n" : "";
    passAll(dir, {3, 4});
    days.first = round(dir, "2026-03-01", ok);
    passAll(dir, {1, 2});
    days.second = round(dir, "2026-03-03", ok);
    passAll(dir, {5, 6, 7, 8});
    days.third = round(dir, "2026-03-07", ok);
    return days;
}

TEST(ReviewProgram, DueCharactersComeBackFirstInRecallOrder) {
    MainScreenDirectory dir;
    ThreeDays days = runThreeDays(dir);
    EXPECT_EQ(eventLines(days.first.out, "messagebox"),
              std::vector<std::string>{"messagebox Completed:" + hanziList({3, 4}) + "\\nNew:" + hanziList({11, 12})});
    ASSERT_EQ(eventLines(days.second.out, "messagebox").size(), 1u);
    EXPECT_EQ(eventLines(days.second.out, "messagebox")[0].rfind("messagebox Completed:" + hanziList({1, 2}) + "\\nNew:", 0),
              0u);
    EXPECT_EQ(eventLines(days.third.out, "messagebox"),
              std::vector<std::string>{"messagebox Completed:" + hanziList({5, 6, 7, 8}) + "\\nBack for review:" +
                                       hanziList({3, 4, 1, 2})});
    EXPECT_EQ(dir.learningList(), (Ids{9, 10, 11, 12, 13, 14, 3, 4, 1, 2}));
    // Counted as completed: 3, 4, 1, 2, then 5 to 8, less the four back.
    EXPECT_EQ(completedCount(dir), 4);
    for (int id : {1, 2, 3, 4}) EXPECT_EQ(dir.scoresOf(id), std::vector<std::int32_t>(20, 0)) << id;
    for (int id : {5, 6, 7, 8}) EXPECT_EQ(dir.scoresOf(id).at(19), 1) << id;

    // The schedule: first completions rated Good on their day, due 3 days on.
    review::ReviewTable table{};
    EXPECT_TRUE(review::decodeReviewTable(readBytes(dir.file("review.dat")), table));
    const int march1 = table[3].firstDay;
    EXPECT_EQ(table[1].firstDay, march1 + 2);
    EXPECT_EQ(table[5].dueDay, march1 + 6 + 3);
    EXPECT_EQ(table[3].stayFlags, review::kStayReturn);
}

TEST(ReviewProgram, OptionOffBringsNothingBackAndSaysNothing) {
    MainScreenDirectory dir;
    ThreeDays days = runThreeDays(dir, false);
    EXPECT_TRUE(eventLines(days.third.out, "messagebox").empty()) << days.third.out;
    EXPECT_EQ(dir.words("penv.opt").at(40), 1);
    // The audit as it always was: the eight completed, the next new ones added.
    EXPECT_EQ(dir.learningList(), (Ids{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(completedCount(dir), 8);
    for (int id = 1; id <= 8; ++id) EXPECT_EQ(dir.scoresOf(id).at(19), 1) << id;
    // Ratings are still kept.
    review::ReviewTable table{};
    EXPECT_TRUE(review::decodeReviewTable(readBytes(dir.file("review.dat")), table));
    for (int id = 1; id <= 8; ++id) EXPECT_TRUE(review::isScheduled(table[std::size_t(id)])) << id;
}

TEST(ReviewProgram, NoNoteWhenNothingIsCompletedOrAfterASingleExercise) {
    MainScreenDirectory dir;
    ProgramRun none = round(dir, "2026-03-01", "");
    EXPECT_TRUE(eventLines(none.out, "messagebox").empty()) << none.out;
    passAll(dir, {1});
    ProgramRun alone = dir.run("menu Exercises \"Meaning Multichoice\"\ntapon Close\nquit\n");
    EXPECT_EQ(alone.exitCode, 0) << alone.err;
    EXPECT_NE(alone.out.find("AuditLearningList >>> DONE"), std::string::npos);
    EXPECT_TRUE(eventLines(alone.out, "messagebox").empty()) << alone.out;
    EXPECT_EQ(dir.scoresOf(1).at(19), 1);
}

TEST(ReviewProgram, RemoveWordMarkedCompletedRatesGoodAndAddWordBringsBackAReturn) {
    MainScreenDirectory dir;
    ProgramRun run = dir.run("date 2026-03-01\ntapon " + hanziUtf8(5) + "\ntapon Remove Word\ntapon Yes\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    review::ReviewTable table{};
    EXPECT_TRUE(review::decodeReviewTable(readBytes(dir.file("review.dat")), table));
    EXPECT_DOUBLE_EQ(table[5].stability, 3.173);
    EXPECT_EQ(table[5].dueDay, table[5].firstDay + 3);
    EXPECT_EQ(dir.scoresOf(5).at(19), 1);

    // Add Word brings it back by hand (found by its pinyin): a return.
    ProgramRun back = dir.run("date 2026-03-02\ntapon Add Word\ntapon Pinyin\ntap 26 52\ntype le\ntapon Search\n"
                              "tap 60 133\ntapon \"Add Word\"\n"
                              "tapon Yes\nquit\n");
    EXPECT_EQ(back.exitCode, 0) << back.err;
    EXPECT_TRUE(review::decodeReviewTable(readBytes(dir.file("review.dat")), table));
    EXPECT_EQ(table[5].stayFlags, review::kStayReturn);
    EXPECT_EQ(dir.scoresOf(5).at(19), 0);
}

// A damaged schedule loses the schedule only: the program starts, the
// round runs as always, the damaged file is kept beside the new one.
TEST(ReviewProgram, ADamagedScheduleLosesNothingElse) {
    MainScreenDirectory dir;
    dir.run("quit\n");
    const std::vector<std::uint8_t> garbage{'P', 'V', 'R', 'V', 1, 0, 0, 0, 9, 0, 0, 0, 1, 2, 3};
    writeBytes(dir.file("review.dat"), garbage);
    passAll(dir, {3, 4});
    ProgramRun run = round(dir, "2026-03-01");
    EXPECT_EQ(eventLines(run.out, "messagebox"),
              std::vector<std::string>{"messagebox Completed:" + hanziList({3, 4}) + "\\nNew:" + hanziList({11, 12})});
    EXPECT_EQ(dir.learningList(), (Ids{1, 2, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(completedCount(dir), 2);
    EXPECT_EQ(readBytes(dir.file("review.dat.damaged")), garbage);
    review::ReviewTable table{};
    EXPECT_TRUE(review::decodeReviewTable(readBytes(dir.file("review.dat")), table));
    EXPECT_TRUE(review::isScheduled(table[3]));
}

TEST(ReviewProgram, ProgressWindowShowsTheFiguresAndCloses) {
    MainScreenDirectory dir;
    runThreeDays(dir);
    ProgramRun run = dir.run(
        "date 2026-03-08\n"
        "menu Options Progress\n"
        "expect Completed:\n"
        "tree open.json\n"
        "shot progress.png\n"
        "shot progress3.png 3\n"
        "tapon Close\n"
        "tree closed.json\n"
        "menu Options Progress\n"
        "key escape\n"
        "tree escaped.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json open = dir.tree("open.json");
    ASSERT_EQ(windowsOfClass(open, "ProgressWindow").size(), 1u);
    std::vector<std::string> texts = textsOf(windowsOfClass(open, "ProgressWindow")[0]);
    auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_TRUE(has("Completed:")) << ::testing::PrintToString(texts);
    EXPECT_TRUE(has("On the list:"));
    EXPECT_TRUE(has("8"));  // on the list
    EXPECT_TRUE(windowsOfClass(dir.tree("closed.json"), "ProgressWindow").empty());
    EXPECT_TRUE(windowsOfClass(dir.tree("escaped.json"), "ProgressWindow").empty());
    expectShotMatchesGolden(dir.file("progress.png"), "progress_x1");
    expectShotMatchesGolden(dir.file("progress3.png"), "progress_x3");
}

}  // namespace
