// The learner's files under faults, through the real program: a file that
// exists but cannot be read ends the start with a message and touches
// nothing; a full disk is told once and nothing done meanwhile is lost once
// there is space again; a read-only learner directory is said at start; a
// start-up that shows nothing ends with exit status 1 and one line.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/shell/main_screen_fixture.h"
#include "tests/support/scoped_environment.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

// The learner files' contents (a file too large for any format: its size).
std::map<std::string, Bytes> learnerFilesIn(const std::string& directory) {
    std::map<std::string, Bytes> files;
    for (const char* name : {"llist.dat", "clist.dat", "scores.dat", "penv.opt"}) {
        const std::string path = directory + name;
        if (!fs::is_regular_file(path)) continue;
        const auto size = fs::file_size(path);
        files[name] = size > (1u << 20) ? Bytes(reinterpret_cast<const std::uint8_t*>(&size),
                                                reinterpret_cast<const std::uint8_t*>(&size) + sizeof size)
                                        : readBytes(path);
    }
    return files;
}

struct InPlace {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* reason;
};

// A learner file that exists but cannot be read: the program says which and
// why, in its message box and on standard error, ends with exit status 1,
// and has written no learner file.
TEST(LearnerFaults, AFileThatCannotBeReadEndsTheStartAndChangesNothing) {
    const InPlace things[] = {
        {"a directory", [](const std::string& p) { fs::create_directory(p); }, "it is a directory, not a file"},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "it is not a regular file"},
        {"a huge file",
         [](const std::string& p) {
             writeBytes(p, {1});
             fs::resize_file(p, 1ull << 32);
         },
         "it is larger than its format allows"},
    };
    for (const char* file : {"llist.dat", "scores.dat", "penv.opt"}) {
        for (const InPlace& thing : things) {
            SCOPED_TRACE(std::string(file) + " is " + thing.name);
            MainScreenDirectory dir;
            dir.writeLearningList({500, 600, 700});
            dir.writeScores({{3, {1, 1, 1, 0, 0}}});
            fs::remove(dir.file(file));
            thing.make(dir.file(file));
            const auto before = learnerFilesIn(dir.path);

            ProgramRun run = dir.run("tapon OK\n");
            EXPECT_EQ(run.exitCode, 1) << run.err;
            const std::string said = "Your progress cannot be read:\\n\\n" + dir.file(file) + ": " + thing.reason;
            EXPECT_NE(run.out.find("messagebox " + said), std::string::npos) << run.out;
            EXPECT_NE(run.out.find("Penvesta Chinese leaves your files as they are and will now exit."),
                      std::string::npos);
            EXPECT_NE(run.err.find("cannot read " + dir.file(file) + ": " + thing.reason), std::string::npos)
                << run.err;
            EXPECT_EQ(learnerFilesIn(dir.path), before);
            for (const auto& entry : fs::directory_iterator(dir.path))
                EXPECT_NE(entry.path().extension(), ".damaged") << entry.path();
        }
    }
}

// Mounts a file system for one test; `mounted` is false (with the reason)
// where this process may not mount.
struct Mount {
    std::string path;
    bool mounted = false;
    std::string reason;
    Mount(const std::string& at, const char* type, const char* source, unsigned long flags, const char* options) : path(at) {
        fs::create_directories(at);
        if (::mount(source, at.c_str(), type, flags, options) == 0) {
            mounted = true;
        } else {
            reason = std::string("cannot mount here (") + std::strerror(errno) + "): run as root to test this";
        }
    }
    ~Mount() {
        if (mounted) ::umount2(path.c_str(), MNT_DETACH);
    }
};

std::string withoutSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// A small disk that fills while the learner works: told once, the old files
// stay, and after space is freed the next save writes everything that was
// held back. Nothing the learner did is lost.
TEST(LearnerFaults, AFullDiskIsToldOnceAndNothingIsLostOnceThereIsSpace) {
    MainScreenDirectory program;
    TempProgramDirectory top;
    Mount disk(top.file("disk"), "tmpfs", "tmpfs", 0, "size=512k");
    if (!disk.mounted) GTEST_SKIP() << disk.reason;
    const std::string learner = disk.path + "/learner/";
    fs::create_directories(learner);
    writeWords(learner + "llist.dat", {5, 1, 2, 3, 4, 5});
    // Id 3 passed all five exercises: the next audit completes it.
    std::vector<std::int32_t> scores(1001 * 20, 0);
    for (int slot = 0; slot < 5; ++slot) scores[3 * 20 + slot] = 1;
    writeWords(learner + "scores.dat", scores);

    InteractiveRun run("--program-dir " + program.path + " --data-dir " + learner);
    ASSERT_EQ(run.exec("echo started"), std::vector<std::string>{"started"});
    const auto before = learnerFilesIn(learner);
    {
        std::ofstream filler(disk.path + "/filler", std::ios::binary);
        std::vector<char> block(4096, 'x');
        while (filler.write(block.data(), std::streamsize(block.size()))) {
        }
    }
    // Work on the full disk: a setting, then an exercise whose closing audits.
    std::vector<std::string> full = run.exec("menu Options \"Speak Pinyin\"\nwait 10\n");
    const std::string told = "messagebox Your progress cannot be saved: " + withoutSlash(learner) + ": the disk is full";
    ASSERT_EQ(std::count_if(full.begin(), full.end(), [&](const std::string& l) { return l.rfind(told, 0) == 0; }), 1)
        << testing::PrintToString(full);
    std::vector<std::string> more = run.exec("tapon OK\nmenu Exercises \"Meaning Multichoice\"\ntapon Close\nwait 10\n");
    for (const std::string& line : more) EXPECT_EQ(line.rfind("messagebox", 0), std::string::npos) << "told again: " << line;
    EXPECT_EQ(learnerFilesIn(learner), before) << "the old files stay as they were";

    // Space again: one more audit saves, and everything held back with it.
    fs::remove(disk.path + "/filler");
    run.exec("menu Exercises \"Meaning Multichoice\"\ntapon Close\nwait 10\n");
    EXPECT_EQ(run.finish(), 0);
    EXPECT_EQ(readWords(learner + "penv.opt").at(34), 1) << "the setting";
    EXPECT_EQ(readWords(learner + "clist.dat").at(1), 1) << "the completed count";
    EXPECT_EQ(readWords(learner + "scores.dat").at(3 * 20 + 19), 1) << "3 completed";
    EXPECT_EQ(readWords(learner + "llist.dat"), (std::vector<std::int32_t>{5, 1, 2, 4, 5, 6}));
}

// A learner directory the program may not write (a read-only mount) is
// said at start; the program runs on the learner's files as they are.
TEST(LearnerFaults, AReadOnlyLearnerDirectoryIsSaidAtStart) {
    MainScreenDirectory program;
    TempProgramDirectory learner;
    writeWords(learner.file("llist.dat"), {3, 7, 8, 9});
    Mount bind(learner.path, nullptr, learner.path.c_str(), MS_BIND, nullptr);
    if (!bind.mounted) GTEST_SKIP() << bind.reason;
    if (::mount(nullptr, learner.path.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        GTEST_SKIP() << "cannot remount read-only here";
    ProgramRun run =
        runScript("expect \"3 words\"\nwait 10\ntapon OK\n", "--program-dir " + program.path + " --data-dir " + learner.path);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string said = "Your progress cannot be saved: " + withoutSlash(learner.path) + ": the disk is read-only";
    EXPECT_NE(run.out.find("messagebox " + said), std::string::npos) << run.out;
    EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
}

// No display: the desktop program ends with exit status 1 and one line.
TEST(LearnerFaults, NoDisplayEndsWithStatusOneAndOneLine) {
    TempProgramDirectory learner;
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ") + PENV_APP_DIR +
                                "/penvesta --data-dir " + learner.path + " 2>&1 >/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string err;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) err += buffer;
    int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind("penvesta-chinese: ", 0), 0u) << err;
}

// The audit's debug lines are the checker's; standard error only when asked.
TEST(LearnerFaults, DebugLinesGoToStandardErrorOnlyWhenAsked) {
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "PENVESTA_DEBUG=1" : "not asked");
        ScopedEnvironment debug("PENVESTA_DEBUG", asked ? std::optional<std::string>("1") : std::nullopt);
        MainScreenDirectory dir;
        ProgramRun run = dir.run("menu Exercises \"Meaning Multichoice\"\ntapon Close\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("debug AuditLearningList >>> DONE"), std::string::npos);
        EXPECT_EQ(run.err.find("AuditLearningList >>>") != std::string::npos, asked) << run.err;
    }
}

}  // namespace
