#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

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
    rlimit small = old;
    small.rlim_cur = 1000;
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::vector<std::uint8_t> big(80080, 0xAB);
    bool replaced = replaceFile(path, big.data(), big.size());
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(readBytes(path), (std::vector<std::uint8_t>{1, 2, 3}));
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path)) (void)e, ++entries;
    EXPECT_EQ(entries, 1) << "the temporary file must be removed";
}

// A write killed before its rename leaves the file's temporary file; the next
// write of the same file reuses that name, so at most one is ever left.
TEST(ProgramFilesTest, ReplaceFileTakesOverAStaleTemporaryFile) {
    TempProgramDirectory dir;
    const std::string path = dir.file("scores.dat");
    EXPECT_EQ(temporaryFileOf(path), path + ".tmp");
    writeBytes(temporaryFileOf(path), std::vector<std::uint8_t>(5000, 0xAB));
    std::filesystem::permissions(temporaryFileOf(path), std::filesystem::perms::owner_read);
    const std::uint8_t fresh[] = {1, 2};
    ASSERT_TRUE(replaceFile(path, fresh, sizeof fresh));
    EXPECT_EQ(readBytes(path), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_FALSE(std::filesystem::exists(temporaryFileOf(path)));
}

TEST(ProgramFilesTest, ADamagedCopyIsMadeOnceAndNeverOverwritten) {
    TempProgramDirectory dir;
    const std::string path = dir.file("llist.dat");
    writeBytes(path, {1, 2, 3});
    EXPECT_TRUE(keepDamagedCopy(path));
    writeBytes(path, {4, 5});
    EXPECT_FALSE(keepDamagedCopy(path));
    EXPECT_EQ(readBytes(path + ".damaged"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(keepDamagedCopy(dir.file("no-such-file")));
}

TEST(ProgramFilesTest, ReplaceIntoAMissingDirectoryFails) {
    TempProgramDirectory dir;
    const std::uint8_t fresh[] = {7};
    EXPECT_FALSE(replaceFile(dir.file("no/such/file"), fresh, sizeof fresh));
}

// Reads at a position take exactly the bytes asked for, and only from inside
// the file: a range reaching past its end, or a negative one, reads nothing.
TEST(ProgramFilesTest, PositionedReadsStayInsideTheFile) {
    TempProgramDirectory dir;
    const std::string path = dir.file("chars.dat");
    writeBytes(path, {10, 11, 12, 13, 14, 15});
    ReadOnlyFile file;
    ASSERT_TRUE(openForReading(path, file));
    EXPECT_EQ(file.size, 6);
    std::uint8_t bytes[4] = {};
    ASSERT_TRUE(readAt(file, 2, bytes, 4));
    EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 4), (std::vector<std::uint8_t>{12, 13, 14, 15}));
    struct Range {
        std::int64_t position, size;
    };
    for (Range r : {Range{3, 4}, Range{-1, 2}, Range{0, -1}, Range{6, 1}})
        EXPECT_FALSE(readAt(file, r.position, bytes, r.size)) << r.position << " " << r.size;
    EXPECT_TRUE(readAt(file, 6, bytes, 0));
    closeFile(file);
    EXPECT_FALSE(readAt(file, 0, bytes, 1));
    EXPECT_FALSE(openForReading(dir.file("missing.dat"), file));
    EXPECT_EQ(file.descriptor, -1);
    // Only a regular file: a directory, and a FIFO without waiting for a writer.
    ASSERT_EQ(::mkfifo(dir.file("fifo.dat").c_str(), 0600), 0);
    EXPECT_FALSE(openForReading(dir.file("fifo.dat"), file));
    EXPECT_FALSE(openForReading(dir.file(""), file));
    EXPECT_EQ(file.descriptor, -1);
}

// A mapped file shows exactly its bytes, and stays readable after the file is
// closed; an empty or unopened file maps to nothing, for the caller to read.
TEST(ProgramFilesTest, AMappedFileShowsItsBytes) {
    TempProgramDirectory dir;
    writeBytes(dir.file("chars.dat"), {10, 11, 12, 13, 14, 15});
    writeBytes(dir.file("empty.dat"), {});
    ReadOnlyFile file;
    ASSERT_TRUE(openForReading(dir.file("chars.dat"), file));
    MappedFile mapped = mapFile(file, MapPages::AtOnce);
    closeFile(file);
    ASSERT_NE(mapped.bytes, nullptr);
    EXPECT_EQ(std::vector<std::uint8_t>(mapped.bytes, mapped.bytes + mapped.size),
              (std::vector<std::uint8_t>{10, 11, 12, 13, 14, 15}));
    unmapFile(mapped);
    EXPECT_EQ(mapped.bytes, nullptr);
    EXPECT_EQ(mapped.size, 0u);

    ASSERT_TRUE(openForReading(dir.file("empty.dat"), file));
    EXPECT_EQ(mapFile(file, MapPages::WhenRead).bytes, nullptr);
    closeFile(file);
    EXPECT_EQ(mapFile(file, MapPages::WhenRead).bytes, nullptr);
}

}  // namespace
