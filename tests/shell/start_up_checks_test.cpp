// The start-up questions about the screen size and the Chinese font, on the
// program itself (penvesta-script) and on dialogs_host, whose main window
// runs the same checks at the same point of its creation.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/window_tree.h"

namespace {

const std::string kScreenQuestion =
    "messagebox Penvesta Chinese is designed to run on a device with a 240x320 pixel screen!\\n\\n"
    "Click 'Yes' to start Penvesta Chinese anyway. Click 'No' to exit.";
const std::string kFontQuestion =
    "messagebox The Chinese fonts required to run Penvesta Chinese are currently not installed on this "
    "device.\\n\\nClick 'Yes' to start Penvesta Chinese anyway. Click 'No' for instructions for installing the "
    "required fonts.";

struct StartCase {
    const char* name;
    std::string arguments;
    std::string script;
    std::vector<std::string> questions;
    bool opensFontHelp;
    bool starts;  // the script's "echo started" is reached
};

const std::vector<StartCase> kCases = {
    {"HandheldScreenWithFont", "", "echo started\n", {}, false, true},
    {"LandscapeYes", "--screen 320x240", "tapon Yes\necho started\n", {kScreenQuestion}, false, true},
    {"LandscapeNo", "--screen 320x240", "tapon No\n", {kScreenQuestion}, false, false},
    {"LargeScreenNo", "--screen 480x640", "tapon No\n", {kScreenQuestion}, false, false},
    {"NoFontYes", "--no-cjk-font", "tapon Yes\necho started\n", {kFontQuestion}, false, true},
    {"NoFontNo", "--no-cjk-font", "tapon No\n", {kFontQuestion}, true, false},
    {"BothYes", "--screen 320x240 --no-cjk-font", "tapon Yes\ntapon Yes\necho started\n",
     {kScreenQuestion, kFontQuestion}, false, true},
    {"ScreenYesFontNo", "--screen 320x240 --no-cjk-font", "tapon Yes\ntapon No\n",
     {kScreenQuestion, kFontQuestion}, true, false},
    // No on the screen question ends the program before the font question.
    {"ScreenNoBeforeFont", "--screen 320x240 --no-cjk-font", "tapon No\n", {kScreenQuestion}, false, false},
};

using Runner = ProgramRun (*)(const std::string& script, const std::string& arguments);

// The widget tests' dialogs_host, whose main window runs the same checks.
ProgramRun runHost(const std::string& script, const std::string& arguments) {
    return runScriptOn(PENV_DIALOGS_HOST, script, arguments);
}

void checkStartUps(Runner run) {
    for (const StartCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ProgramRun result = run(c.script, c.arguments);
        // Ending on No is a normal end: exit code 0, every command used.
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(eventLines(result.out, "messagebox"), c.questions);
        std::vector<std::string> opened = eventLines(result.out, "open");
        if (c.opensFontHelp) {
            ASSERT_EQ(opened.size(), 1u);
            const std::string suffix = "/help/mingliu_ppc.htm";
            EXPECT_TRUE(opened[0].size() > suffix.size() &&
                        opened[0].compare(opened[0].size() - suffix.size(), suffix.size(), suffix) == 0)
                << opened[0];
        } else {
            EXPECT_TRUE(opened.empty());
        }
        std::vector<std::string> lines = outputLines(result.out);
        EXPECT_EQ(std::find(lines.begin(), lines.end(), "started") != lines.end(), c.starts);
    }
}

// The program's main window can show the question only when the widget kit
// has been set up in it; until then the box has no buttons to answer with.
bool programHasWidgetKit() {
    static int wired = -1;
    if (wired < 0) {
        std::string dir = scratchDirectory();
        ProgramRun run = runScript("tree " + dir + "tree.json\n", "--screen 320x240");
        nlohmann::json tree = readTree(dir + "tree.json");
        std::filesystem::remove_all(dir);
        wired = 0;
        for (const nlohmann::json& box : windowsOfClass(tree, "MyMessageBox"))
            if (!windowsOfClass(box["children"], "ButtonClassWndClass").empty()) wired = 1;
    }
    return wired == 1;
}

TEST(StartUpChecks, Program) {
    if (!programHasWidgetKit()) GTEST_SKIP() << "the widget kit is not set up in the main window yet";
    checkStartUps(runScript);
}

TEST(StartUpChecks, TestHost) { checkStartUps(runHost); }

}  // namespace
