/*
 * Checks how program paths are joined and that replaceFile either swaps in the whole new content
 * or reports failure. The replace tests work in a TempProgramDirectory and count its entries
 * afterwards, so a leftover temporary file shows up as a second entry.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include <filesystem>

#include "platform/program_files.h"
#include "tests/support/temp_directory.h"

namespace {

TEST(ProgramFilesTest, ProgramDirectoryEndsWithASlash) {
    setProgramDirectory("/tmp/x");
    EXPECT_EQ(programDirectory(), "/tmp/x/");
    EXPECT_EQ(programFile("res/2.wav"), "/tmp/x/res/2.wav");
    std::string exe = executableDirectory();
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe.back(), '/');
}

TEST(ProgramFilesTest, ReplaceFileSwapsTheWholeFileAndLeavesNoTemporary) {
    TempProgramDirectory dir;
    const std::string path = dir.file("llist.dat");
    writeBytes(path, {1, 2, 3, 4, 5, 6, 7, 8});
    const std::uint8_t fresh[] = {9, 9};
    ASSERT_TRUE(replaceFile(path, fresh, sizeof fresh));
    EXPECT_EQ(readBytes(path), (std::vector<std::uint8_t>{9, 9}));
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path)) (void)e, ++entries;
    EXPECT_EQ(entries, 1);
}

// A write that fails half way (here: beyond the process's file size limit,
// which stops root too) must leave the old file as it was.
TEST(ProgramFilesTest, AFailedReplaceLeavesTheOldFileIntact) {
    TempProgramDirectory dir;
    const std::string path = dir.file("scores.dat");
    writeBytes(path, {1, 2, 3});
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Only the soft limit is lowered; the hard limit stays as it was, so the old value can be
    // restored without privileges.
    rlimit small = old;
    small.rlim_cur = 1000;
    // By default SIGXFSZ ends the process. Ignored, it lets the oversized write return an error
    // that replaceFile can handle.
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::vector<std::uint8_t> big(80080, 0xAB);
    // The result is kept and checked only after the limit and the handler are restored, so the
    // checks run under normal conditions.
    bool replaced = replaceFile(path, big.data(), big.size());
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(readBytes(path), (std::vector<std::uint8_t>{1, 2, 3}));
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path)) (void)e, ++entries;
    EXPECT_EQ(entries, 1) << "the temporary file must be removed";
}

TEST(ProgramFilesTest, ReplaceIntoAMissingDirectoryFails) {
    TempProgramDirectory dir;
    const std::uint8_t fresh[] = {7};
    EXPECT_FALSE(replaceFile(dir.file("no/such/file"), fresh, sizeof fresh));
}

}  // namespace
