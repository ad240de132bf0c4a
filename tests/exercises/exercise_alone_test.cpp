// An exercise window opened alone on the test host, which stands in for the
// main window: what the window tells the main window while it opens and when
// it closes, alone or as a step of the Do All Exercises sequence.
#include <gtest/gtest.h>

#include "data/settings.h"
#include "exercises/exercise_type.h"
#include "exercises/meaning_choice.h"
#include "tests/exercises/exercise_fixture.h"
#include "tests/support/window_test.h"

namespace {

class ExerciseAlone : public WindowTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        fixture::writeProgramFiles(dir_, {5, 6, 7});
        settings::loadSettings();
        fixture::loadProgramFiles();
    }
    void TearDown() override {
        fixture::releaseProgramFiles();
        WindowTest::TearDown();
    }

    // The exercise's own buttons lie over the host.
    void tapButton(const std::u16string& caption) {
        for (Window w : windowsFrontToBack()) {
            Rect r;
            if (windowClassName(w) == "ButtonClassWndClass" && windowShowsText(w, caption, &r)) {
                tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
                return;
            }
        }
        ADD_FAILURE() << "no button shows the caption";
    }

    TempProgramDirectory dir_;
};

TEST_P(ExerciseAlone, TellsTheMainWindowWhatIsOpenAndHandsBackOnClosing) {
    const int doAll = GetParam();
    KanjiMeaningMC::open(doAll);
    settle();
    EXPECT_EQ(hostCalls().openExercise, std::vector<int>{ExerciseMeaningChoice});

    tapButton(u"Close");
    settle();
    if (doAll) {
        // The sequence goes on; the next exercise sets the menus.
        EXPECT_EQ(hostCalls().openExercise, std::vector<int>{ExerciseMeaningChoice});
        EXPECT_EQ(hostCalls().sequenceSteps, 1);
        EXPECT_EQ(hostCalls().refreshes, 0);
    } else {
        EXPECT_EQ(hostCalls().openExercise, (std::vector<int>{ExerciseMeaningChoice, ExerciseNone}));
        EXPECT_EQ(hostCalls().sequenceSteps, 0);
        EXPECT_EQ(hostCalls().refreshes, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(AloneOrInTheSequence, ExerciseAlone, ::testing::Values(0, 1));

}  // namespace
