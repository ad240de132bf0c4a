// The learner directory: where it is, how it is made, where the program
// finds its own files, and the copy of an earlier build's learner files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/learner_directory.h"
#include "platform/learner_migration.h"
#include "platform/program_files.h"
#include "platform/program_identity.h"
#include "shell/program_identity.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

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

    EXPECT_EQ(copyEarlierLearnerFiles(earlier.path, learner.path),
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
    EXPECT_TRUE(copyEarlierLearnerFiles(earlier.path, learner.path).empty());
    EXPECT_EQ(readBytes(learner.file("llist.dat")), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST_F(LearnerMigration, NothingToCopy) {
    TempProgramDirectory earlier;
    TempProgramDirectory learner;
    writeBytes(earlier.file("penv.opt"), std::vector<std::uint8_t>(276, 0));
    EXPECT_TRUE(copyEarlierLearnerFiles(earlier.path, earlier.path).empty()) << "one directory for both";
    writeBytes(learner.file("penv.opt"), std::vector<std::uint8_t>(276, 1));
    EXPECT_TRUE(copyEarlierLearnerFiles(earlier.path, learner.path).empty()) << "the learner has a file";
    TempProgramDirectory empty;
    TempProgramDirectory fresh;
    EXPECT_TRUE(copyEarlierLearnerFiles(empty.path, fresh.path).empty()) << "no earlier files";
}

// The platform knows no program of its own: another one's names give other
// directories and other files.
TEST_F(LearnerDirectory, NamedAfterTheInstalledProgram) {
    const char* const files[] = {"deck.sav"};
    installIdentity(ProgramIdentity{"flashcards", "cards.db", files});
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
    EXPECT_EQ(copyEarlierLearnerFiles(earlier.path, learner.path), (std::vector<std::string>{"deck.sav"}));
}

// Without an identity the start-up fault is named, and nothing is written
// under an empty name.
TEST(LearnerDirectoryDeathTest, NoIdentityInstalled) {
    installIdentity(ProgramIdentity{});
    EXPECT_DEATH(defaultLearnerDirectory(), "no program identity installed");
}

}  // namespace
