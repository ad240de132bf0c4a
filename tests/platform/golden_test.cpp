// Golden screenshots of composed screens (tests/support/golden_image.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/golden_image.h"
#include "tests/support/program_run.h"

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
