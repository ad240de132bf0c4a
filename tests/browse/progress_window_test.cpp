// The Progress window in the test's own process on the widget kit's test
// host, after a learner's weeks made through virtual days with the real
// audit: returns recalled, slips and lapses, characters coming due.
#include <gtest/gtest.h>

#include "browse/progress_window.h"
#include "data/character_database.h"
#include "data/character_list.h"
#include "data/learning_list.h"
#include "data/review_state.h"
#include "data/scores.h"
#include "data/settings.h"
#include "platform/calendar.h"
#include "platform/inspect.h"
#include "tests/support/temp_directory.h"
#include "tests/support/window_test.h"
#include "widgets/window_host.h"

namespace {

class ProgressWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        copyAppFiles(dir_, {"chars.dat"});
        chars::closeDatabase();
        // The virtual date is set before anything is loaded, so that no load runs under the real
        // date.
        calendar::setVirtualToday(day0_);
        settings::loadSettings();
        clist::loadCharacterList();
        scores::loadScores();
        review::loadReviews();
        llist::loadLearningList();
        host::Table table;
        // The value is the fixture's host window; before :: the same name means the namespace.
        table.mainWindow = host;
        table.skins = skins();
        host::install(table);
    }
    void TearDown() override {
        // The window closes while the host table is still installed; the empty table then drops
        // the main window and skins before the base class tears down.
        closeProgressWindow();
        host::install(host::Table{});
        llist::releaseLearningList();
        chars::closeDatabase();
        calendar::clearVirtualToday();
        WindowTest::TearDown();
    }
    void day(int n) { calendar::setVirtualToday(day0_ + n); }
    // Sets slots 0 to 4 only; fourWeeks runs the audit afterwards to act on them.
    static void pass(std::int32_t id) {
        for (int s = 0; s < 5; ++s) scores::setScore(id, s, 1);
    }
    static void wrong(std::int32_t id) {
        scores::clearScores(id);
        review::noteWrongAnswer(id);
    }
    // Four weeks: ten a week completed; every due character comes back,
    // 1 and 2 forgotten twice over (two lapses), 3 once, 4 with a slip.
    void fourWeeks() {
        for (int week = 0; week < 4; ++week) {
            for (int d = 0; d < 7; ++d) {
                day(week * 7 + d);
                const std::int32_t first = llist::at(0);
                if (first < 0) continue;
                if (first <= 4 && (review::reviewOf(first).stayFlags & review::kStayReturn)) {
                    // Character 3 gets two wrong answers per return in weeks 0 and 1; from week 2
                    // on neither branch applies to it, so it passes without a mistake.
                    if (first <= 2 || (first == 3 && week < 2)) {
                        wrong(first);
                        wrong(first);
                    } else if (first == 4) {
                        wrong(first);
                    }
                }
                // Passing has to follow the wrong answers, because wrong clears the scores; the
                // audit then finds the five slots set.
                pass(llist::at(0));
                pass(llist::at(1));
                llist::AuditLearningList();
            }
        }
    }
    // Window::None doubles as the sign that the window is closed, which the test relies on after
    // each way of closing.
    Window progressWindow() {
        for (Window w : topLevelWindows())
            if (windowClassName(w) == "ProgressWindow") return w;
        return Window::None;
    }

    TempProgramDirectory dir_;
    const int day0_ = calendar::dayOfDate(2026, 2, 2);
};

TEST_F(ProgressWindowTest, ShowsTheWeeksTheDaysAndTheMostLapsedAndCloses) {
    fourWeeks();
    // The last simulated day is 3 * 7 + 6 = 27, so the window opens on the day after it,
    // 2026-03-02.
    day(28);
    openProgressWindow();
    settle();
    const Window window = progressWindow();
    ASSERT_NE(window, Window::None);
    expectWindowMatchesGolden(window, "progress_lapses");
    EXPECT_TRUE(windowShowsText(window, u"Most often forgotten:"));
    EXPECT_FALSE(windowShowsText(window, u"none"));

    key(KeyEscape);
    settle();
    EXPECT_EQ(progressWindow(), Window::None);
    openProgressWindow();
    settle();
    // The second opening is closed by a tap instead of Escape; the point is fixed in host
    // coordinates, so a change of layout can break this step.
    tapHost(30, 252);
    settle();
    EXPECT_EQ(progressWindow(), Window::None);
}

}  // namespace
