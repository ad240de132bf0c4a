// One program per learner directory whatever the environment of each start,
// and the thread that answers second starts: it begins only once the
// platform it calls into is there, and a second start arriving at any moment
// of the first's start-up or end is answered or waits (ThreadSanitizer runs
// this under `make tsan`).
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/system.h"
#include "shell/program.h"
#include "shell/program_identity.h"
#include "tests/support/chars_fixture.h"
#include "tests/support/program_test.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

// The runtime directory a start sees.
enum class Runtime { Private, Unset, OpenToOthers, OwnedByAnother };

const char* nameOf(Runtime r) {
    switch (r) {
        case Runtime::Private: return "private";
        case Runtime::Unset: return "unset";
        case Runtime::OpenToOthers: return "mode 0755";
        case Runtime::OwnedByAnother: return "owned by another user";
    }
    return "";
}

// Makes the runtime directory of a kind under `top`; nullopt: unset.
std::optional<std::string> runtimeOf(Runtime kind, const TempProgramDirectory& top, const char* name) {
    if (kind == Runtime::Unset) return std::nullopt;
    std::string path = top.file(name);
    fs::create_directory(path);
    ::chmod(path.c_str(), kind == Runtime::OpenToOthers ? 0755 : 0700);
    if (kind == Runtime::OwnedByAnother && ::chown(path.c_str(), 65534, 65534) != 0) return std::nullopt;
    return path;
}

// A second start in a child process with its own environment: its claim's
// result as the exit status.
int secondStart(const std::string& learner, const std::optional<std::string>& runtime) {
    pid_t child = ::fork();
    if (child == 0) {
        if (runtime)
            ::setenv("XDG_RUNTIME_DIR", runtime->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
        InstanceClaim claim = claimSingleInstance(learner);
        ::_exit(int(claim.result));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct SingleInstance : ::testing::Test {
    void SetUp() override { installProgramIdentity(); }
    void TearDown() override { releaseSingleInstance(); }
};

// Every pair of environments meets at the one lock of the learner
// directory: the second start finds the first and asks it forward. A
// runtime directory that is not the user's alone carries no socket.
TEST_F(SingleInstance, OneProgramPerLearnerDirectoryWhateverTheEnvironment) {
    const Runtime kinds[] = {Runtime::Private, Runtime::Unset, Runtime::OpenToOthers, Runtime::OwnedByAnother};
    for (Runtime first : kinds) {
        for (Runtime second : kinds) {
            SCOPED_TRACE(std::string("first ") + nameOf(first) + ", second " + nameOf(second));
            if ((first == Runtime::OwnedByAnother || second == Runtime::OwnedByAnother) && ::geteuid() != 0) {
                // Only root can give a directory to another user.
                continue;
            }
            TempProgramDirectory top;
            const std::string learner = top.file("learner/");
            fs::create_directory(learner);
            std::optional<std::string> firstRuntime = runtimeOf(first, top, "run1");
            std::optional<std::string> secondRuntime = runtimeOf(second, top, "run2");
            {
                ScopedEnvironment runtime("XDG_RUNTIME_DIR", firstRuntime);
                ASSERT_EQ(claimSingleInstance(learner).result, InstanceClaim::Runs);
                answerSecondStarts();
            }
            EXPECT_EQ(secondStart(learner, secondRuntime), int(InstanceClaim::AnotherRuns));
            if (firstRuntime && first != Runtime::Private) {
                EXPECT_TRUE(fs::is_empty(*firstRuntime)) << "a socket where others may enter";
            }
            if (first == Runtime::Private) {
                EXPECT_FALSE(fs::is_empty(*firstRuntime)) << "no socket in the private runtime directory";
            }
            releaseSingleInstance();
            EXPECT_EQ(secondStart(learner, secondRuntime), int(InstanceClaim::Runs)) << "after the first ended";
        }
    }
}

// A start while the holder is starting or ending (it holds the lock but does
// not answer) waits, and runs once the lock is let go.
TEST_F(SingleInstance, AStartDuringAnothersEndWaitsAndRuns) {
    TempProgramDirectory learner;
    ASSERT_EQ(claimSingleInstance(learner.path).result, InstanceClaim::Runs);
    answerSecondStarts();
    stopAnsweringSecondStarts();  // the first program's end has begun
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        (void)!::write(ready[1], "x", 1);
        ::_exit(int(claimSingleInstance(learner.path).result));
    }
    ::close(ready[1]);
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    // The child looks for the lock every 50 ms for several seconds: let go
    // of it at any moment in between.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    releaseSingleInstance();
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), int(InstanceClaim::Runs));
}

// What a second start does, over and over, from another thread: the
// holder's socket from the lock file, one request to come forward.
void askOnce(const std::string& lockFile) {
    std::ifstream in(lockFile);
    std::string path;
    std::getline(in, path);
    if (path.empty() || path.size() >= sizeof(sockaddr_un::sun_path)) return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        char ask = 'R', answer = 0;
        if (::write(fd, &ask, 1) == 1) (void)!::read(fd, &answer, 1);
    }
    ::close(fd);
}

class SecondStartRace : public ProgramTest {
protected:
    void SetUp() override { installProgramIdentity(); }  // the lock file's name
};

// The whole program starts and ends again and again while another thread
// keeps asking it to come forward: every moment of the start-up and the end
// meets a second start.
TEST_F(SecondStartRace, ASecondStartAtEveryMomentOfTheStartUp) {
    writeBytes(dir.file("chars.dat"), buildCharsDat({FixtureCharacter{}, FixtureCharacter{u'一', u"one", u"yi1", 1, {}}}));
    const std::string lockFile = singleInstanceLockFile(dir.path);
    std::atomic<bool> done{false};
    std::atomic<int> asked{0};
    std::thread second([&] {
        while (!done.load()) {
            askOnce(lockFile);
            asked.fetch_add(1);
        }
    });
    for (int round = 0; round < 20; ++round) {
        ASSERT_NE(startProgram(), Window::None) << "round " << round;
        pump();
        destroyWindow(main);
        stopPenvesta();
        main = Window::None;
    }
    done = true;
    second.join();
    EXPECT_GT(asked.load(), 0);
}

}  // namespace
