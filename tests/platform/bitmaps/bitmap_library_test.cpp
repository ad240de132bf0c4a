// Reading and writing bitmap library files, and refusing damaged ones.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap_library.h"
#include "platform/bitmaps/bitmap_library_file.h"

namespace {

// Encodes a small library of two bitmaps, reads it back from a file or from memory, and checks
// that damaged bytes are refused at opening. Several tests share these samples and then shorten or
// patch the encoded bytes. Their order matters: the damage cases write at fixed offsets and count
// on number 4 being the first entry and -7 the second. Opened libraries are held in a LibraryPtr,
// so a check that ends a test early still closes them.
std::vector<NumberedBitmap> sampleBitmaps() {
    LibraryBitmap two{2, 3, {0x000001, 0x000002, 0x000003, 0x000004, 0x000005, 0x000006}};
    LibraryBitmap one{1, 1, {0xABCDEF}};
    return {{4, two}, {-7, one}};
}

std::string temporaryPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("penv_bitmaps_" + name)).string();
}

// A unique_ptr calls its deleter only for a non-null pointer, so a refused library closes nothing,
// while one opened against expectation is still released.
struct LibraryCloser {
    void operator()(BitmapLibrary* library) const { closeBitmapLibrary(library); }
};
using LibraryPtr = std::unique_ptr<BitmapLibrary, LibraryCloser>;

// Stores the lowest byte first: 70000 is 0x00011170 and becomes 70 11 01 00. Four bytes must exist
// from `at` on, as the index is not checked.
void putU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(BitmapLibrary, WrittenFileReadsBackEveryBitmap) {
    std::string path = temporaryPath("round_trip.dll");
    ASSERT_TRUE(writeBitmapLibrary(path, sampleBitmaps()));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    LibraryPtr library(openBitmapLibrary(path));
    ASSERT_TRUE(library);
    for (const NumberedBitmap& expected : sampleBitmaps()) {
        LibraryBitmap loaded;
        ASSERT_TRUE(loadLibraryBitmap(library.get(), expected.number, loaded));
        EXPECT_EQ(loaded.width, expected.bitmap.width);
        EXPECT_EQ(loaded.height, expected.bitmap.height);
        EXPECT_EQ(loaded.pixels, expected.bitmap.pixels);
    }
    std::filesystem::remove(path);
}

TEST(BitmapLibrary, LayoutIsLittleEndianAsDocumented) {
    std::vector<std::uint8_t> bytes = encodeBitmapLibrary({{400, LibraryBitmap{1, 1, {0x123456}}}});
    const std::vector<std::uint8_t> expected = {
        'P', 'V', 'B', 'L', 1, 0, 0, 0, 1, 0, 0, 0,          // magic, version, count
        0x90, 0x01, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 28, 0, 0, 0,  // 400, 1 x 1, offset 28
        0x56, 0x34, 0x12, 0x00,                               // 0x00RRGGBB
    };
    EXPECT_EQ(bytes, expected);
}

TEST(BitmapLibrary, MissingNumberOrLibraryGivesNothing) {
    std::vector<std::uint8_t> bytes = encodeBitmapLibrary(sampleBitmaps());
    LibraryPtr library(openBitmapLibraryFromMemory(bytes.data(), bytes.size()));
    ASSERT_TRUE(library);
    // Starts filled so that the checks below show a failed load clearing the old size and pixels.
    LibraryBitmap out{5, 5, std::vector<std::uint32_t>(25, 1)};
    EXPECT_FALSE(loadLibraryBitmap(library.get(), 5, out));
    EXPECT_EQ(out.width, 0);
    EXPECT_EQ(out.height, 0);
    EXPECT_TRUE(out.pixels.empty());
    EXPECT_FALSE(loadLibraryBitmap(nullptr, 4, out));
    EXPECT_FALSE(LibraryPtr(openBitmapLibrary(temporaryPath("no_such_file.dll"))));

    std::vector<std::uint8_t> empty = encodeBitmapLibrary({});
    LibraryPtr none(openBitmapLibraryFromMemory(empty.data(), empty.size()));
    ASSERT_TRUE(none);  // a library without bitmaps is valid
    EXPECT_FALSE(loadLibraryBitmap(none.get(), 4, out));
}

TEST(BitmapLibrary, TheUnusedTopByteOfAPixelIsIgnored) {
    std::vector<std::uint8_t> bytes = encodeBitmapLibrary({{1, LibraryBitmap{1, 1, {0x123456}}}});
    // The only pixel ends the file with its top byte last, so the stored value turns from
    // 0x00123456 into 0xFF123456.
    bytes.back() = 0xFF;
    LibraryPtr library(openBitmapLibraryFromMemory(bytes.data(), bytes.size()));
    LibraryBitmap out;
    ASSERT_TRUE(loadLibraryBitmap(library.get(), 1, out));
    EXPECT_EQ(out.pixels[0], 0x123456u);
}

TEST(BitmapLibrary, EveryTruncationIsRefused) {
    std::vector<std::uint8_t> bytes = encodeBitmapLibrary(sampleBitmaps());
    // Sizes 68 to 71 cut only the last bitmap's pixel, so opening has to check every entry's pixel
    // range, not leave that to loading.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(LibraryPtr(openBitmapLibraryFromMemory(bytes.data(), size))) << size;
    }
    // Also when read from a file.
    std::string path = temporaryPath("truncated.dll");
    // The temporary stream closes at the end of this statement, so the 20 bytes (header, then
    // number and width of the first entry) are written out before the file is opened.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 20);
    EXPECT_FALSE(LibraryPtr(openBitmapLibrary(path)));
    std::filesystem::remove(path);
}

struct Damage {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> apply;
};

// Each entry holds number, width, height and offset, four bytes each, so the first entry's fields
// sit at 12, 16, 20 and 24. A height of 4 needs 2 * 4 * 4 = 32 bytes from 44, ending at 76 in a
// 72-byte file. A count of 3 ends the table at 60, beyond the first pixels at 44.
TEST(BitmapLibrary, DamagedFilesAreRefused) {
    // Sample layout: header 12, entries at 12 and 28, pixels at 44 and 68.
    const Damage damages[] = {
        {"wrong magic", [](auto& b) { b[0] = 'X'; }},
        {"unknown version", [](auto& b) { putU32(b, 4, 2); }},
        {"entry count past the end", [](auto& b) { putU32(b, 8, 3); }},
        {"huge entry count", [](auto& b) { putU32(b, 8, 0xFFFFFFFF); }},
        {"zero width", [](auto& b) { putU32(b, 16, 0); }},
        {"zero height", [](auto& b) { putU32(b, 20, 0); }},
        {"absurd width", [](auto& b) { putU32(b, 16, 70000); }},
        {"pixels past the end", [](auto& b) { putU32(b, 20, 4); }},
        {"offset inside the entry table", [](auto& b) { putU32(b, 24, 12); }},
        {"offset past the end", [](auto& b) { putU32(b, 24, 1000); }},
        {"offset that wraps around", [](auto& b) { putU32(b, 24, 0xFFFFFFF0); }},
        {"same number twice", [](auto& b) { putU32(b, 28, 4); }},
        {"width times height overflows 32 bits", [](auto& b) {
             putU32(b, 16, 4096);
             putU32(b, 20, 4096 * 4096 / 4096 + 1);
         }},
    };
    // The undamaged bytes must open first, or the refusals below would prove nothing about the
    // damage.
    const std::vector<std::uint8_t> good = encodeBitmapLibrary(sampleBitmaps());
    ASSERT_EQ(good.size(), 72u);
    ASSERT_TRUE(LibraryPtr(openBitmapLibraryFromMemory(good.data(), good.size())));
    for (const Damage& damage : damages) {
        std::vector<std::uint8_t> bytes = good;
        damage.apply(bytes);
        EXPECT_FALSE(LibraryPtr(openBitmapLibraryFromMemory(bytes.data(), bytes.size()))) << damage.name;
    }
}

}  // namespace
