// penvesta-script: commands, answers, exit codes and the interactive mode.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/png_image.h"
#include "tests/support/program_run.h"

// Puts scripts through the program and judges them from outside, by exit code, output, error text
// and the files left behind. runScript takes a whole script and returns once the run is over,
// while InteractiveRun stays open so that send and receiveLine can alternate until finish gives
// the exit code. Tests that need files of their own work in a scratch directory, and remove it
// after the last run that uses it.
TEST(ScriptDriver, SucceedsWhenEveryCommandDoes) {
    ProgramRun run = runScript(
        "# the menus of the main window\n"
        "expect Penvesta Chinese (Traditional)   # the title bar\n"
        "menu About \"Help..\"\n"
        "tapon Exercises\n"
        "expect \"Do All Exercises\"\n"
        "tap 120 100\n"
        "echo done\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The start and the end of the opened path are looked for separately, so the directory between
    // them may differ from one machine to another.
    EXPECT_NE(run.out.find("open /"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("help/help.htm\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("done\n"), std::string::npos);
}

TEST(ScriptDriver, FailsNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"tapon Exercises\ntap 120 100\nexpect Do All Exercises\n", "penvesta-script: line 3: expect Do All Exercises"},
        {"menu About Nope\n", "no item"},
        {"menu Settings Anything\n", "no menu"},
        {"tapon Nothing like this\n", "line 1"},
        {"\n# comment\ntap ten 3\n", "line 3"},
        {"frobnicate\n", "unknown command"},
        {"key Ctrl+Nothing\n", "unknown key"},
        {"date 2026-02-29\n", "\"2026-02-29\" is not a date YYYY-MM-DD"},
        {"date 2026-3-1\n", "is not a date"},
        {"date\n", "YYYY-MM-DD"},
    };
    for (const Case& c : cases) {
        ProgramRun run = runScript(c.script);
        EXPECT_EQ(run.exitCode, 1) << c.script;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << " gave: " << run.err;
    }
}

TEST(ScriptDriver, TheProgramKeepsRunningAfterCtrlAAndEndsWithCtrlQ) {
    ProgramRun run = runScript("key Ctrl+A\nwait 2000\nexpect Exercises\nmenu Exercises \"Do All Exercises\"\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Ctrl+Q quits: a command after it finds the program gone.
    run = runScript("key Ctrl+Q\nexpect Exercises\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("ended"), std::string::npos) << run.err;
}

TEST(ScriptDriver, ScreenSizeTreeAndProgramDirectory) {
    std::string dir = scratchDirectory();
    // Names are appended without a separator, so scratchDirectory's result has to end in a slash
    // for the files to land inside it and go with the final rm.
    std::string programDir = dir + "program";
    std::system(("mkdir -p " + programDir).c_str());
    // The program runs only on a character database.
    std::system(("cp " + std::string(PENV_APP_DIR) + "/chars.dat " + programDir).c_str());
    // Both start-up questions (screen size, Chinese font) are answered Yes first.
    ProgramRun run = runScript("tapon Yes\ntapon Yes\nshot " + dir + "s.png\ntree " + dir + "t.json\n",
                               "--screen 320x240 --no-cjk-font --dir " + programDir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(readPng(dir + "s.png", pixels, w, h));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    std::ifstream tree(dir + "t.json");
    std::string json((std::istreambuf_iterator<char>(tree)), std::istreambuf_iterator<char>());
    // The tree is compared as plain text, so even the space after each colon matters.
    EXPECT_NE(json.find("\"class\": \"PenvestaMainWindow\""), std::string::npos);
    EXPECT_NE(json.find("\"caption\": \"Penvesta Chinese (Traditional)\""), std::string::npos);
    EXPECT_NE(json.find("\"text\": \"Options\""), std::string::npos);
    // The settings file was made in the given program directory.
    EXPECT_TRUE(std::ifstream(programDir + "/penv.opt").good());
    std::system(("rm -rf " + dir).c_str());
}

TEST(ScriptDriver, StandardInputIsReadOneCommandAtATime) {
    InteractiveRun run;
    // Each answer arrives before the next command is sent.
    run.send("echo first\n");
    EXPECT_EQ(run.receiveLine(), "first\n");
    run.send("menu About Help..\necho second\n");
    std::string line = run.receiveLine();
    // With position 0, rfind can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(line.rfind("open ", 0), 0u) << line;
    EXPECT_EQ(run.receiveLine(), "second\n");
    run.send("quit\n");
    EXPECT_EQ(run.finish(), 0);
}

TEST(ScriptDriver, ASecondStartForTheSameDirectoryEndsAtOnce) {
    std::string dir = scratchDirectory();
    std::system(("cp " + std::string(PENV_APP_DIR) + "/chars.dat " + dir).c_str());
    InteractiveRun first("--dir " + dir);
    first.send("echo ready\n");
    // Waiting for this answer proves the first run is up; without it, either start could come
    // first.
    ASSERT_EQ(first.receiveLine(), "ready\n");

    // The first instance runs: a second start in the same directory shows no window.
    ProgramRun second = runScript("expect Exercises\n", "--dir " + dir);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("ended before"), std::string::npos) << second.err;
    // The early end is an error only for a script with commands left to run: the expect above
    // gives 1, an empty script 0.
    EXPECT_EQ(runScript("", "--dir " + dir).exitCode, 0);

    first.send("expect Exercises\necho still here\n");
    // A successful expect prints nothing, so the echo is the next line.
    EXPECT_EQ(first.receiveLine(), "still here\n");
    EXPECT_EQ(first.finish(), 0);  // the end of its input ends the run
    std::system(("rm -rf " + dir).c_str());
}
