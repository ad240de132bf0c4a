// Golden screenshots of composed screens (tests/support/golden_image.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/golden_image.h"
#include "platform/png_image.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_directory.h"

TEST(Golden, MainWindowAndItsMenus) {
    std::string dir = scratchDirectory();
    ProgramRun run = runScript("shot " + dir + "main.png\n"
                               "tapon Exercises\nshot " + dir + "exercises.png\n"
                               "tapon Options\nshot " + dir + "options.png\n"
                               "tapon About\nshot " + dir + "about.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    expectShotMatchesGolden(dir + "main.png", "main_window");
    expectShotMatchesGolden(dir + "exercises.png", "menu_exercises");
    expectShotMatchesGolden(dir + "options.png", "menu_options");
    expectShotMatchesGolden(dir + "about.png", "menu_about");
    std::filesystem::remove_all(dir);
}

// The same screens drawn at scale 3 ("shot FILE 3"): text and hanzi rendered
// at three times their size, lines and curves at the finer resolution, the
// skins resampled smoothly. Drawing at both scales leaves the scale-1
// pictures exactly as a run at scale 1 alone draws them.
TEST(Golden, ScreensDrawnAtScaleThree) {
    std::string dir = scratchDirectory();
    // With `crisp` the run also takes the scale-3 shots.
    auto script = [&](bool crisp) {
        auto alsoAtThree = [&](const std::string& name) {
            return crisp ? "shot " + dir + name + "3.png 3\n" : std::string();
        };
        return "shot " + dir + "main.png\n" + alsoAtThree("main") +
               "tapon \"Review List\"\nwait 5000\nshot " + dir + "review.png\n" + alsoAtThree("review") +
               "tapon Close\nmenu Exercises \"Meaning Multichoice\"\n" + alsoAtThree("meaning") +
               "tapon Close\ntapon \"Stroke Order\"\nwait 3000\nshot " + dir + "practice.png\n" +
               alsoAtThree("practice") + "tapon Close\ntapon \"Add Word\"\n" + alsoAtThree("add_word") +
               "tapon Close\nmenu Exercises \"Grid Search\"\n" + alsoAtThree("grid");
    };
    ProgramRun alone = runScript(script(false));
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    std::filesystem::rename(dir + "review.png", dir + "review_alone.png");
    std::filesystem::rename(dir + "practice.png", dir + "practice_alone.png");
    ProgramRun run = runScript(script(true));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    expectShotMatchesGolden(dir + "main.png", "main_window");
    EXPECT_EQ(readBytes(dir + "review.png"), readBytes(dir + "review_alone.png"));
    EXPECT_EQ(readBytes(dir + "practice.png"), readBytes(dir + "practice_alone.png"));
    expectShotMatchesGolden(dir + "main3.png", "scale3_main_window");
    expectShotMatchesGolden(dir + "review3.png", "scale3_review");
    expectShotMatchesGolden(dir + "meaning3.png", "scale3_meaning_exercise");
    expectShotMatchesGolden(dir + "practice3.png", "scale3_stroke_practice");
    expectShotMatchesGolden(dir + "add_word3.png", "scale3_add_word");
    expectShotMatchesGolden(dir + "grid3.png", "scale3_grid_search");
    std::filesystem::remove_all(dir);
}

// Commands read one at a time cannot be looked at up front: a scale for them
// is asked for on the command line.
TEST(Golden, ShotsAtAScaleFromStandardInputNeedItOnTheCommandLine) {
    std::string dir = scratchDirectory();
    {
        InteractiveRun talk("--shot-scale 2");
        talk.exec("shot " + dir + "two.png 2\n");
        EXPECT_FALSE(talk.ended);
        EXPECT_EQ(talk.finish(), 0);
    }
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(readPng(dir + "two.png", pixels, w, h));
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 640);
    InteractiveRun talk;
    talk.send("shot " + dir + "three.png 3\n");
    EXPECT_NE(talk.finish(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir + "three.png"));
    std::filesystem::remove_all(dir);
}
