// The learner's files in the learner's home, as the desktop program keeps
// them: penvesta-script --program-dir runs the program on read-only program
// files and puts the learner's files where the installed program would
// ($XDG_DATA_HOME/penvesta-chinese/, ~/.local/share/penvesta-chinese/).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/shell/main_screen_fixture.h"
#include "tests/support/scoped_environment.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> filesIn(const std::string& directory) {
    std::set<std::string> names;
    if (!fs::exists(directory)) return names;
    for (const auto& entry : fs::directory_iterator(directory)) names.insert(entry.path().filename());
    return names;
}

const std::set<std::string> kLearnerFiles{"clist.dat", "llist.dat", "penv.opt", "review.dat", "scores.dat"};
// The lock stays in the learner directory (it is never removed while anyone
// could be waiting for it).
const char kLockFile[] = "penvesta-chinese.lock";

// The test database's program directory, read-only as an installed copy's.
struct ReadOnlyProgram : MainScreenDirectory {
    ReadOnlyProgram() { copyAppFiles(*this, {"rref.dat"}); }
    void seal() { fs::permissions(path, fs::perms(0555)); }
    ProgramRun run(const std::string& script) const { return runScript(script, "--program-dir " + path); }
};

std::string removeWord(int id) { return "tapon " + hanziUtf8(id) + "\ntapon \"Remove Word\"\ntapon Yes\n"; }

// Where the learner's files go, for each way the environment names a home.
TEST(LearnerDirectory, TheLearnersFilesGoToTheLearnersHomeAndAreReadBack) {
    struct Case {
        const char* name;
        std::optional<std::string> dataHome;  // relative to the test's home folder
        const char* learnerDirectory;         // the same
    };
    const Case cases[] = {
        {"data home", "data", "data/penvesta-chinese/"},
        {"no data home", std::nullopt, "home/.local/share/penvesta-chinese/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadOnlyProgram program;
        program.seal();
        TempProgramDirectory top;
        ScopedEnvironment home("HOME", top.file("home"));
        ScopedEnvironment dataHome("XDG_DATA_HOME",
                                   c.dataHome ? std::optional<std::string>(top.file(*c.dataHome)) : std::nullopt);
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
        const std::set<std::string> programFiles = filesIn(program.path);
        const std::string learner = top.file(c.learnerDirectory);

        ProgramRun first = program.run("expect \"10 words\"\n" + removeWord(5));
        ASSERT_EQ(first.exitCode, 0) << first.err;
        std::set<std::string> expected = kLearnerFiles;
        expected.insert(kLockFile);
        EXPECT_EQ(filesIn(learner), expected);
        EXPECT_EQ(filesIn(program.path), programFiles);
        struct stat st {};
        ASSERT_EQ(stat(learner.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_EQ(readWords(learner + "llist.dat"), (std::vector<std::int32_t>{9, 1, 2, 3, 4, 6, 7, 8, 9, 10}));

        ProgramRun second = program.run("expect \"9 words\"\nexpect \"1 words\"\n");
        EXPECT_EQ(second.exitCode, 0) << second.err;
        EXPECT_EQ(filesIn(program.path), programFiles);
    }
}

// A build that kept the learner's files beside the program: the first start
// copies them into the empty learner directory, says so once, and never
// changes the originals.
TEST(LearnerDirectory, AnEarlierBuildsProgressIsCopiedOnce) {
    ReadOnlyProgram program;
    program.writeLearningList({7, 8, 9});
    program.writeScores({{8, {1, 1, 0, 0, 0}}});
    const std::vector<std::int32_t> earlierList = program.words("llist.dat");
    const std::vector<std::int32_t> earlierScores = program.words("scores.dat");
    program.seal();
    TempProgramDirectory top;
    ScopedEnvironment home("HOME", top.file("home"));
    ScopedEnvironment dataHome("XDG_DATA_HOME", std::nullopt);
    const std::string learner = top.file("home/.local/share/penvesta-chinese/");

    ProgramRun first = program.run("expect \"3 words\"\n" + removeWord(7));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    std::vector<std::string> said;
    for (const std::string& line : outputLines(first.err))
        if (line.find("copied") != std::string::npos) said.push_back(line);
    ASSERT_EQ(said.size(), 1u) << first.err;
    EXPECT_NE(said[0].find("llist.dat, scores.dat"), std::string::npos) << said[0];
    EXPECT_NE(said[0].find(learner), std::string::npos) << said[0];
    EXPECT_EQ(readWords(learner + "llist.dat"), (std::vector<std::int32_t>{2, 8, 9}));
    // Remove Word rewrote the scores from what the program had read.
    EXPECT_EQ(readWords(learner + "scores.dat")[8 * 20 + 1], 1);

    ProgramRun second = program.run("expect \"2 words\"\n");
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.err.find("copied"), std::string::npos) << second.err;
    EXPECT_EQ(program.words("llist.dat"), earlierList);
    EXPECT_EQ(program.words("scores.dat"), earlierScores);
}

// One program per learner: a second start of the same learner brings the
// first forward and ends, another learner's start runs beside it. The lock
// lives in the learner directory, the socket in the private runtime
// directory while the program runs.
TEST(LearnerDirectory, OneProgramPerLearnerNeverAcrossLearners) {
    ReadOnlyProgram program;
    program.seal();
    TempProgramDirectory top;
    fs::create_directory(top.file("run"));
    fs::permissions(top.file("run"), fs::perms(0700));
    ScopedEnvironment runtime("XDG_RUNTIME_DIR", top.file("run"));
    ScopedEnvironment dataHome("XDG_DATA_HOME", std::nullopt);
    std::optional<ScopedEnvironment> home;
    home.emplace("HOME", top.file("a"));
    InteractiveRun first("--program-dir " + program.path);
    ASSERT_EQ(first.exec("echo ready"), std::vector<std::string>{"ready"});
    std::set<std::string> held = filesIn(top.file("run"));
    EXPECT_EQ(held.size(), 1u);  // the ".sock"
    EXPECT_TRUE(fs::exists(top.file("a/.local/share/penvesta-chinese/") + kLockFile));

    ProgramRun again = program.run("expect Exercises\n");
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.err.find("ended before"), std::string::npos) << again.err;

    home.reset();
    home.emplace("HOME", top.file("b"));
    ProgramRun other = program.run("expect Exercises\n");
    EXPECT_EQ(other.exitCode, 0) << other.err;

    EXPECT_EQ(first.exec("expect Exercises\necho still here"), std::vector<std::string>{"still here"});
    EXPECT_EQ(first.finish(), 0);
    EXPECT_TRUE(filesIn(top.file("run")).empty());
}

}  // namespace
