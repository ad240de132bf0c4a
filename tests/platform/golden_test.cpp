// Golden screenshots of composed screens. A missing golden image is created
// (review and commit it); a mismatch leaves NAME_err.png beside the golden one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/png_image.h"
#include "tests/support/golden_image.h"
#include "run_program.h"

namespace {

void expectMatchesGolden(const std::string& shot, const std::string& name) {
    ::expectMatchesGolden(shot, PENV_GOLDEN_DIR, name);
}

}  // namespace

TEST(Golden, MainWindowAndItsMenus) {
    std::string dir = scratchDirectory();
    ProgramRun run = runScript("shot " + dir + "main.png\n"
                               "tapon Exercises\nshot " + dir + "exercises.png\n"
                               "tapon Options\nshot " + dir + "options.png\n"
                               "tapon About\nshot " + dir + "about.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    expectMatchesGolden(dir + "main.png", "main_window");
    expectMatchesGolden(dir + "exercises.png", "menu_exercises");
    expectMatchesGolden(dir + "options.png", "menu_options");
    expectMatchesGolden(dir + "about.png", "menu_about");
    std::filesystem::remove_all(dir);
}
