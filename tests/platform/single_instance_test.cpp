// One instance per program directory.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system.h"

namespace {

// What another process's claim for the directory says.
bool claimFromAnotherProcess(const std::string& dir) {
    pid_t pid = fork();
    if (pid == 0) _exit(claimSingleInstance(dir) ? 0 : 1);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TEST(SingleInstance, AnotherProcessIsRefusedUntilTheFirstLetsGo) {
    const std::string dir = "/tmp/penv-single-instance-test/";
    ASSERT_TRUE(claimSingleInstance(dir));
    EXPECT_FALSE(claimFromAnotherProcess(dir));
    EXPECT_FALSE(claimFromAnotherProcess("/tmp/penv-single-instance-test"));  // the same directory
    EXPECT_TRUE(claimFromAnotherProcess("/tmp/penv-single-instance-elsewhere/"));
    releaseSingleInstance();
    EXPECT_TRUE(claimFromAnotherProcess(dir));
}
