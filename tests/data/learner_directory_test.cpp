// The learner directory: where it is, how it is made, where the program
// finds its own files, and the copy of an earlier build's learner files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <map>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/learner_file.h"
#include "platform/learner_directory.h"
#include "platform/learner_migration.h"
#include "platform/program_files.h"
#include "platform/program_identity.h"
#include "shell/program_identity.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

// The program's own learner files and their limits.
std::vector<LearnerFileLimit> learnerFiles() {
    std::vector<LearnerFileLimit> files;
    for (const char* name : learnerFileNames()) files.push_back(LearnerFileLimit{name, learnerFileMaxSize(name)});
    return files;
}

std::vector<std::string> copied(const std::string& earlier, const std::string& learner,
                                const std::vector<LearnerFileLimit>& files = learnerFiles()) {
    EarlierProgress progress = copyEarlierLearnerFiles(earlier, learner, files);
    EXPECT_EQ(progress.failure, "");
    return progress.copied;
}

unsigned modeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// The directories and files under this program's own names, as it starts.
class LearnerDirectory : public testing::Test {
protected:
    void SetUp() override { installProgramIdentity(); }
};
using LearnerMigration = LearnerDirectory;

TEST_F(LearnerDirectory, DataHomeWhenAbsoluteElseHome) {
    struct Case {
        std::optional<std::string> dataHome;
        std::string home;
        std::string expected;
    };
    const Case cases[] = {
        {"/x/data", "/h", "/x/data/penvesta-chinese/"},
        {"/x/data/", "/h", "/x/data/penvesta-chinese/"},
        {std::nullopt, "/h", "/h/.local/share/penvesta-chinese/"},
        {"", "/h/", "/h/.local/share/penvesta-chinese/"},
        {"relative/data", "/h", "/h/.local/share/penvesta-chinese/"},  // a relative one is ignored
    };
    for (const Case& c : cases) {
        ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(defaultLearnerDirectory(), c.expected) << c.dataHome.value_or("(unset)");
    }
}

TEST_F(LearnerDirectory, FollowsTheProgramDirectoryUntilOneIsSet) {
    setProgramDirectory("/p");
    EXPECT_EQ(learnerFile("llist.dat"), "/p/llist.dat");
    setLearnerDirectory("/learner");
    EXPECT_EQ(learnerFile("llist.dat"), "/learner/llist.dat");
    EXPECT_EQ(programFile("chars.dat"), "/p/chars.dat");
    setLearnerDirectory("");
    EXPECT_EQ(learnerFile("penv.opt"), "/p/penv.opt");
}

TEST_F(LearnerDirectory, MadeWithItsMissingParentsPrivate) {
    TempProgramDirectory dir;
    fs::create_directory(dir.file("kept"));
    fs::permissions(dir.file("kept"), fs::perms(0755));
    std::string error;
    ASSERT_TRUE(makeLearnerDirectory(dir.file("kept/share/penvesta-chinese/"), error)) << error;
    EXPECT_EQ(modeOf(dir.file("kept")), 0755u);  // an existing parent keeps its mode
    EXPECT_EQ(modeOf(dir.file("kept/share")), 0700u);
    EXPECT_EQ(modeOf(dir.file("kept/share/penvesta-chinese")), 0700u);
    EXPECT_TRUE(makeLearnerDirectory(dir.file("kept/share/penvesta-chinese"), error)) << "a second time";

    writeBytes(dir.file("file"), {1});
    EXPECT_FALSE(makeLearnerDirectory(dir.file("file/penvesta-chinese/"), error));
    EXPECT_NE(error.find(dir.file("file")), std::string::npos) << error;
}

TEST_F(LearnerDirectory, ProgramFilesBesideTheExecutableOrUnderShare) {
    TempProgramDirectory dir;
    fs::create_directories(dir.file("build/app"));
    writeBytes(dir.file("build/app/chars.dat"), {0});
    fs::create_directories(dir.file("usr/bin"));
    fs::create_directories(dir.file("usr/share/penvesta-chinese"));
    fs::create_directories(dir.file("opt/bin"));
    struct Case {
        const char* executableIn;
        const char* programFiles;
    };
    const Case cases[] = {
        {"build/app/", "build/app/"},                        // a build tree: beside the executable
        {"usr/bin/", "usr/share/penvesta-chinese/"},         // installed under a prefix
        {"usr/bin", "usr/share/penvesta-chinese/"},
        {"opt/bin/", "opt/bin/"},                            // neither: where the executable is
    };
    for (const Case& c : cases) EXPECT_EQ(programDirectoryFor(dir.file(c.executableIn)), dir.file(c.programFiles));
}

TEST_F(LearnerMigration, CopiesAnEarlierBuildsFilesOnceAndLeavesThem) {
    TempProgramDirectory earlier;
    TempProgramDirectory learner;
    const std::vector<std::uint8_t> list{1, 0, 0, 0, 7, 0, 0, 0}, damaged{9}, scores(80080, 1);
    writeBytes(earlier.file("llist.dat"), list);
    writeBytes(earlier.file("llist.dat.damaged"), damaged);
    writeBytes(earlier.file("scores.dat"), scores);
    writeBytes(earlier.file("scores.dat.tmp"), {3});  // a write cut short is not the learner's
    writeBytes(earlier.file("chars.dat"), {4});

    EXPECT_EQ(copied(earlier.path, learner.path),
              (std::vector<std::string>{"llist.dat", "llist.dat.damaged", "scores.dat"}));
    EXPECT_EQ(readBytes(learner.file("llist.dat")), list);
    EXPECT_EQ(readBytes(learner.file("llist.dat.damaged")), damaged);
    EXPECT_EQ(readBytes(learner.file("scores.dat")), scores);
    EXPECT_FALSE(fileExists(learner.file("scores.dat.tmp")));
    EXPECT_FALSE(fileExists(learner.file("chars.dat")));
    for (const char* name : {"llist.dat", "llist.dat.damaged", "scores.dat", "scores.dat.tmp"})
        EXPECT_TRUE(fileExists(earlier.file(name))) << name;

    // The learner's own progress from then on is never overwritten.
    writeBytes(learner.file("llist.dat"), {0, 0, 0, 0});
    EXPECT_TRUE(copied(earlier.path, learner.path).empty());
    EXPECT_EQ(readBytes(learner.file("llist.dat")), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST_F(LearnerMigration, NothingToCopy) {
    TempProgramDirectory earlier;
    TempProgramDirectory learner;
    writeBytes(earlier.file("penv.opt"), std::vector<std::uint8_t>(276, 0));
    EXPECT_TRUE(copied(earlier.path, earlier.path).empty()) << "one directory for both";
    writeBytes(learner.file("penv.opt"), std::vector<std::uint8_t>(276, 1));
    EXPECT_TRUE(copied(earlier.path, learner.path).empty()) << "the learner has a file";
    TempProgramDirectory empty;
    TempProgramDirectory fresh;
    EXPECT_TRUE(copied(empty.path, fresh.path).empty()) << "no earlier files";
}

// An earlier build's four files, and what a copy of them leaves.
struct EarlierBuild {
    TempProgramDirectory earlier;
    TempProgramDirectory learner;
    std::map<std::string, std::vector<std::uint8_t>> originals{
        {"llist.dat", {2, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0}},
        {"clist.dat", std::vector<std::uint8_t>(4012, 3)},
        {"scores.dat", std::vector<std::uint8_t>(80080, 1)},
        {"penv.opt", std::vector<std::uint8_t>(276, 5)},
    };
    EarlierBuild() {
        for (const auto& [name, bytes] : originals) writeBytes(earlier.file(name), bytes);
    }
    // Every learner file equal to the original, and nothing of the copy left.
    void expectComplete() const {
        for (const auto& [name, bytes] : originals) EXPECT_EQ(readBytes(learner.file(name)), bytes) << name;
        for (const auto& entry : fs::directory_iterator(learner.path)) {
            const std::string name = entry.path().filename();
            EXPECT_TRUE(originals.count(name)) << "left in the learner directory: " << name;
        }
    }
    void expectNothingCopied() const {
        EXPECT_TRUE(fs::is_empty(learner.path)) << "the learner directory holds a part of the copy";
    }
};

// A copy cut short at each point leaves either nothing of it or a set that
// the next start completes: never a part of the earlier build's files.
TEST_F(LearnerMigration, ACopyCutShortIsFinishedOrRedone) {
    struct Case {
        const char* name;
        std::vector<std::string> temporary;  // ".copy" files present
        std::vector<std::string> renamed;    // files already under their own name
        bool mark;
    };
    const Case cases[] = {
        {"killed while copying", {"llist.dat", "clist.dat"}, {}, false},
        {"killed after the last copy, before the mark", {"llist.dat", "clist.dat", "scores.dat", "penv.opt"}, {}, false},
        {"killed after the mark", {"llist.dat", "clist.dat", "scores.dat", "penv.opt"}, {}, true},
        {"killed among the renames", {"scores.dat", "penv.opt"}, {"llist.dat", "clist.dat"}, true},
        {"killed before the mark went", {}, {"llist.dat", "clist.dat", "scores.dat", "penv.opt"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EarlierBuild build;
        for (const std::string& name : c.temporary)
            writeBytes(build.learner.file(copyingNameOf(name)), build.originals.at(name));
        for (const std::string& name : c.renamed) writeBytes(build.learner.file(name), build.originals.at(name));
        if (c.mark) writeBytes(build.learner.file(kCopyCompleteMark), {});
        EarlierProgress progress = copyEarlierLearnerFiles(build.earlier.path, build.learner.path, learnerFiles());
        EXPECT_EQ(progress.failure, "");
        EXPECT_EQ(progress.copied.size(), 4u);
        build.expectComplete();
    }
}

int gWritesBeforeFault = 0;
int gFaultError = 0;
int failAfterSomeWrites(const std::string&) { return gWritesBeforeFault-- > 0 ? 0 : gFaultError; }

// A file that cannot be read or written is named, nothing of the copy is
// left, and the next start (the fault gone) copies everything.
TEST_F(LearnerMigration, AFileThatCannotBeCopiedIsNamedAndNothingIsLeft) {
    struct Case {
        const char* name;
        int writesBeforeFault;  // -1: no write fault
        int error;
        const char* damage;     // a source file replaced by a directory
        const char* said;
    };
    const Case cases[] = {
        {"the disk fills after two files", 2, ENOSPC, nullptr, "the disk is full"},
        {"the disk is read-only", 0, EROFS, nullptr, "the disk is read-only"},
        {"the mark cannot be written", 4, EIO, nullptr, "copy.complete: an input/output error"},
        {"a directory in place of a file", -1, 0, "scores.dat", "scores.dat: it is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EarlierBuild build;
        if (c.damage) {
            fs::remove(build.earlier.file(c.damage));
            fs::create_directory(build.earlier.file(c.damage));
        }
        gWritesBeforeFault = c.writesBeforeFault;
        gFaultError = c.error;
        if (c.writesBeforeFault >= 0) setWriteFault(failAfterSomeWrites);
        EarlierProgress progress = copyEarlierLearnerFiles(build.earlier.path, build.learner.path, learnerFiles());
        setWriteFault(nullptr);
        EXPECT_NE(progress.failure.find(c.said), std::string::npos) << progress.failure;
        EXPECT_TRUE(progress.copied.empty());
        build.expectNothingCopied();
        if (c.damage) continue;
        EXPECT_EQ(copied(build.earlier.path, build.learner.path).size(), 4u);
        build.expectComplete();
    }
}

// A real kill at every write of the copy (the child process dies with
// SIGKILL instead of writing), then a start: the learner directory ends
// complete and equal to the originals.
int gKillAtWrite = 0;
int killAtWrite(const std::string&) {
    if (gKillAtWrite-- == 0) ::raise(SIGKILL);
    return 0;
}

TEST_F(LearnerMigration, AKillAtEveryWriteOfTheCopyIsCompletedAtTheNextStart) {
    // Four files and the mark.
    for (int write = 0; write <= 5; ++write) {
        SCOPED_TRACE("killed at write " + std::to_string(write));
        EarlierBuild build;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            gKillAtWrite = write;
            setWriteFault(killAtWrite);
            copyEarlierLearnerFiles(build.earlier.path, build.learner.path, learnerFiles());
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_EQ(WIFSIGNALED(status), write < 5) << status;
        copyEarlierLearnerFiles(build.earlier.path, build.learner.path, learnerFiles());
        build.expectComplete();
    }
}

// The platform knows no program of its own: another one's names give other
// directories and other files.
TEST_F(LearnerDirectory, NamedAfterTheInstalledProgram) {
    installIdentity(ProgramIdentity{"flashcards", "cards.db"});
    ScopedEnvironment dataHome("XDG_DATA_HOME", "/x/data");
    EXPECT_EQ(defaultLearnerDirectory(), "/x/data/flashcards/");

    TempProgramDirectory dir;
    fs::create_directories(dir.file("build"));
    writeBytes(dir.file("build/cards.db"), {0});
    fs::create_directories(dir.file("usr/bin"));
    fs::create_directories(dir.file("usr/share/flashcards"));
    EXPECT_EQ(programDirectoryFor(dir.file("build")), dir.file("build/"));
    EXPECT_EQ(programDirectoryFor(dir.file("usr/bin")), dir.file("usr/share/flashcards/"));

    TempProgramDirectory earlier;
    TempProgramDirectory learner;
    writeBytes(earlier.file("deck.sav"), {1});
    writeBytes(earlier.file("llist.dat"), {2});
    EXPECT_EQ(copied(earlier.path, learner.path, {{"deck.sav", 100}}), (std::vector<std::string>{"deck.sav"}));
}

// Without an identity the start-up fault is named, and nothing is written
// under an empty name.
TEST(LearnerDirectoryDeathTest, NoIdentityInstalled) {
    installIdentity(ProgramIdentity{});
    EXPECT_DEATH(defaultLearnerDirectory(), "no program identity installed");
}

}  // namespace
