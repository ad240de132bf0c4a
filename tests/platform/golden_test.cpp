// Golden screenshots of composed screens. A missing golden image is created
// (review and commit it); a mismatch leaves NAME_err.png beside the golden one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/png_image.h"
#include "run_program.h"

namespace {

void expectMatchesGolden(const std::string& shot, const std::string& name) {
    std::vector<std::uint32_t> actual, expected;
    int w = 0, h = 0, ew = 0, eh = 0;
    ASSERT_TRUE(readPng(shot, actual, w, h)) << shot;
    std::string golden = std::string(PENV_GOLDEN_DIR) + "/" + name + ".png";
    std::string error = std::string(PENV_GOLDEN_DIR) + "/" + name + "_err.png";
    if (!std::filesystem::exists(golden)) {
        std::filesystem::create_directories(PENV_GOLDEN_DIR);
        std::filesystem::copy_file(shot, golden);
        std::printf("created golden image %s\n", golden.c_str());
        return;
    }
    ASSERT_TRUE(readPng(golden, expected, ew, eh));
    bool same = w == ew && h == eh && actual == expected;
    if (same) {
        std::filesystem::remove(error);
        return;
    }
    std::filesystem::copy_file(shot, error, std::filesystem::copy_options::overwrite_existing);
    ADD_FAILURE() << name << " differs from its golden image; see " << error;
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
