// The learner's files under faults: a file that exists but cannot be read is
// never overwritten, a failed save is told once and made good by the next
// success, and a kill at any write of the audit never counts a character
// twice or loses one.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/character_list.h"
#include "data/learner_file.h"
#include "data/learning_list.h"
#include "data/scores.h"
#include "data/settings.h"
#include "platform/learner_directory.h"
#include "platform/program_files.h"
#include "tests/support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> gTold;
void recordTold(const std::string& message) { gTold.push_back(message); }

void loadEverything() {
    settings::loadSettings();
    clist::loadCharacterList();
    scores::loadScores();
    llist::loadLearningList();
}

struct LearnerFiles : ::testing::Test {
    TempProgramDirectory dir;
    void SetUp() override {
        resetLearnerFileState();
        gTold.clear();
        setSaveFailureHandler(recordTold);
    }
    void TearDown() override {
        setWriteFault(nullptr);
        setSaveFailureHandler(nullptr);
        llist::releaseLearningList();
        resetLearnerFileState();
    }
    std::string directoryName() const { return dir.path.substr(0, dir.path.size() - 1); }
};

// What stands in the place of a learner file, and what the program must say.
struct InPlace {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* reason;
};

const std::vector<InPlace>& thingsInPlace() {
    static const std::vector<InPlace> cases = {
        {"a directory", [](const std::string& p) { fs::create_directory(p); }, "it is a directory"},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
        {"a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
        {"a symbolic link loop", [](const std::string& p) { fs::create_symlink(p, p); }, "too many symbolic links"},
        {"a 3 GB file",
         [](const std::string& p) {
             writeBytes(p, {1});
             fs::resize_file(p, 3ull << 30);  // sparse: nothing is really written
         },
         "larger than its format allows"},
    };
    return cases;
}

// Every learner file, with each thing in its place: the loaders run (as at
// start-up), the thing is still there unchanged, it is named with its
// reason, and not one learner file was written.
TEST_F(LearnerFiles, AFileThatExistsButCannotBeReadIsNeverOverwritten) {
    for (const char* file : {"llist.dat", "clist.dat", "scores.dat", "penv.opt"}) {
        for (const InPlace& thing : thingsInPlace()) {
            SCOPED_TRACE(std::string(file) + " is " + thing.name);
            TempProgramDirectory learner;
            setLearnerDirectory(learner.path);
            resetLearnerFileState();
            const std::string path = learner.file(file);
            thing.make(path);
            const fs::file_status before = fs::symlink_status(path);

            EXPECT_EQ(checkLearnerFilesReadable().size(), 1u);
            loadEverything();
            scores::setScore(4, 0, 1);
            llist::appendToLearningList(9);

            ASSERT_EQ(unreadableLearnerFiles().size(), 1u);
            EXPECT_NE(unreadableLearnerFiles()[0].find(path + ": "), std::string::npos) << unreadableLearnerFiles()[0];
            EXPECT_NE(unreadableLearnerFiles()[0].find(thing.reason), std::string::npos) << unreadableLearnerFiles()[0];
            EXPECT_EQ(fs::symlink_status(path).type(), before.type());
            std::vector<std::string> names;
            for (const auto& entry : fs::directory_iterator(learner.path)) names.push_back(entry.path().filename());
            EXPECT_EQ(names, std::vector<std::string>{file}) << "a learner file was written";
            setLearnerDirectory("");
        }
    }
}

// Only a file that does not exist takes its defaults (and is written).
TEST_F(LearnerFiles, AMissingFileIsWrittenWithItsDefaults) {
    EXPECT_TRUE(checkLearnerFilesReadable().empty());
    loadEverything();
    EXPECT_TRUE(unreadableLearnerFiles().empty());
    EXPECT_EQ(readBytes(dir.file("llist.dat")).size(), 44u);
    EXPECT_EQ(readBytes(dir.file("clist.dat")).size(), 4012u);
    EXPECT_EQ(readBytes(dir.file("scores.dat")).size(), 80080u);
    EXPECT_EQ(readBytes(dir.file("penv.opt")).size(), 276u);
}

int gFailWith = 0;
int failEveryWrite(const std::string&) { return gFailWith; }

// A failed save keeps the old file and the state in memory, is told once
// with the reason, and the next successful write of any file writes every
// file that is behind.
TEST_F(LearnerFiles, AFailedSaveIsToldOnceAndMadeGoodByTheNextSuccess) {
    struct Case {
        int error;
        const char* reason;
    };
    const Case cases[] = {
        {ENOSPC, "the disk is full"},
        {EROFS, "the disk is read-only"},
        {EDQUOT, "the disk quota is used up"},
        {EIO, "an input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        resetLearnerFileState();
        gTold.clear();
        loadEverything();
        const auto scoresBefore = readBytes(dir.file("scores.dat"));
        const auto listBefore = readBytes(dir.file("llist.dat"));

        gFailWith = c.error;
        setWriteFault(failEveryWrite);
        scores::setScore(3, 0, 1);
        scores::setScore(3, 1, 1);
        llist::appendToLearningList(12);
        settings::setSetting(16, 0);
        EXPECT_EQ(gTold, std::vector<std::string>{"Your progress cannot be saved: " + directoryName() + ": " + c.reason});
        EXPECT_EQ(readBytes(dir.file("scores.dat")), scoresBefore);
        EXPECT_EQ(readBytes(dir.file("llist.dat")), listBefore);
        EXPECT_EQ(scores::scoresOf(3).slot[1], 1);
        EXPECT_EQ(llist::count(), 11);
        EXPECT_TRUE(learnerSavesPending());

        // Space again: one change of the character list brings all up to date.
        setWriteFault(nullptr);
        clist::changeCompletedCount(+1);
        EXPECT_FALSE(learnerSavesPending());
        EXPECT_EQ(readWords(dir.file("scores.dat"))[3 * 20 + 1], 1);
        EXPECT_EQ(readWords(dir.file("llist.dat")).back(), 12);
        EXPECT_EQ(readWords(dir.file("penv.opt"))[16], 0);
        EXPECT_EQ(readWords(dir.file("clist.dat"))[1], 1);

        // A later failure is told again.
        setWriteFault(failEveryWrite);
        scores::setScore(3, 2, 1);
        setWriteFault(nullptr);
        EXPECT_EQ(gTold.size(), 2u);
        scores::clearAllScores();
        clist::writeDefaultCharacterList();
        llist::writeDefaultLearningList();
        llist::releaseLearningList();
        settings::setSetting(16, 1);
    }
}

// The audit's start: ids 1 to 10 on the list, id 3 twice; ids 3, 5 and 8
// passed all five exercises; id 11 passed them too but is not on the list.
void writeAuditStart() {
    resetLearnerFileState();
    loadEverything();
    llist::appendToLearningList(3);
    for (std::int32_t id : {3, 5, 8, 11})
        for (int slot = 0; slot < 5; ++slot) scores::setScore(id, slot, 1);
    llist::releaseLearningList();
}

struct AuditResult {
    std::int32_t completed;
    std::vector<std::int32_t> list;
    bool operator==(const AuditResult&) const = default;
};

// A start on the files as they are, then an audit: what the learner sees.
AuditResult startAndAudit() {
    resetLearnerFileState();
    EXPECT_TRUE(finishInterruptedLearnerChange());
    loadEverything();
    llist::AuditLearningList();
    AuditResult result{clist::completedCount(), {}};
    for (int i = 0; i < llist::count(); ++i) result.list.push_back(llist::at(i));
    llist::releaseLearningList();
    return result;
}

int gKillAtWrite = 0;
int killAtWrite(const std::string&) {
    if (gKillAtWrite-- == 0) ::raise(SIGKILL);
    return 0;
}

// A kill -9 at each write of the audit in turn (a child process dies where
// the write would have begun), then a start and an audit: the completed
// count and the list are those of an audit that was never cut short.
TEST_F(LearnerFiles, AKillAtEveryWriteOfTheAuditCountsEachCharacterOnce) {
    writeAuditStart();
    startAndAudit();
    const AuditResult uninterrupted = startAndAudit();
    EXPECT_EQ(uninterrupted.completed, 4) << "3 twice, 5 and 8";

    // The journal, then the list, the count, the marks and the review
    // schedule: five writes; the sixth round is not cut.
    for (int write = 0; write <= 5; ++write) {
        SCOPED_TRACE("killed at write " + std::to_string(write));
        for (const char* name : {"llist.dat", "clist.dat", "scores.dat", "penv.opt", "review.dat", "journal.dat"})
            fs::remove(dir.file(name));
        writeAuditStart();
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            resetLearnerFileState();
            loadEverything();
            gKillAtWrite = write;
            setWriteFault(killAtWrite);
            llist::AuditLearningList();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_EQ(WIFSIGNALED(status), write < 5);
        EXPECT_EQ(startAndAudit(), uninterrupted);
        EXPECT_FALSE(fs::exists(dir.file("journal.dat")));
    }
}

// A file read again inside a change held together (Reset Database reloads
// what it has just written) holds the change, and the disk gets it only at
// the commit.
TEST_F(LearnerFiles, AReloadInsideAHeldChangeSeesTheChange) {
    loadEverything();
    const auto before = readBytes(dir.file("scores.dat"));
    beginLearnerFilesTogether();
    scores::setScore(7, 0, 1);
    scores::loadScores();
    EXPECT_EQ(scores::scoresOf(7).slot[0], 1);
    EXPECT_EQ(readBytes(dir.file("scores.dat")), before);
    commitLearnerFilesTogether();
    scores::loadScores();
    EXPECT_EQ(scores::scoresOf(7).slot[0], 1);
    EXPECT_NE(readBytes(dir.file("scores.dat")), before);
    llist::releaseLearningList();
}

// A journal that is not whole is set aside, and the files stay as they are.
TEST_F(LearnerFiles, ADamagedJournalIsKeptAsideAndNotApplied) {
    loadEverything();
    const auto list = readBytes(dir.file("llist.dat"));
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"not a journal", {'x', 'y', 'z', 'w', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a journal with a wrong sum", {'P', 'V', 'J', '1', 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir.file("journal.dat.damaged"));
        writeBytes(dir.file("journal.dat"), c.bytes);
        resetLearnerFileState();
        EXPECT_TRUE(finishInterruptedLearnerChange());
        EXPECT_FALSE(fs::exists(dir.file("journal.dat")));
        EXPECT_EQ(readBytes(dir.file("journal.dat.damaged")), c.bytes);
        EXPECT_EQ(readBytes(dir.file("llist.dat")), list);
    }
    llist::releaseLearningList();
}

// Reads never block and never take more than the format allows.
TEST(BoundedRead, NeverBlocksNorReadsPastTheLimit) {
    TempProgramDirectory dir;
    std::vector<std::uint8_t> bytes;
    std::string reason;
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    EXPECT_EQ(readBoundedFile(dir.file("fifo"), 100, bytes, reason), FileRead::Unreadable);
    EXPECT_EQ(readBoundedFile("/dev/zero", 100, bytes, reason), FileRead::Unreadable);
    EXPECT_EQ(readBoundedFile(dir.file("none"), 100, bytes, reason), FileRead::Missing);
    writeBytes(dir.file("ten"), std::vector<std::uint8_t>(10, 7));
    EXPECT_EQ(readBoundedFile(dir.file("ten"), 10, bytes, reason), FileRead::Read);
    EXPECT_EQ(bytes.size(), 10u);
    EXPECT_EQ(readBoundedFile(dir.file("ten"), 9, bytes, reason), FileRead::Unreadable);
    EXPECT_TRUE(bytes.empty());
}

}  // namespace
