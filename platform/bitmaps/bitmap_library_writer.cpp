// Writing a bitmap library file.
#include <algorithm>
#include <cstdio>
#include <unistd.h>

#include "platform/bitmaps/bitmap_library_file.h"
#include "platform/bitmaps/bitmap_library_format.h"

// Works in two passes: the first lays out the offsets and finds the total size, the second fills
// the buffer. A 2 x 1 and a 1 x 1 bitmap give offsets 44 and 52 and 56 bytes in all. Each bitmap
// must bring width * height pixels, and numbers must differ, or the reader refuses the file.
std::vector<std::uint8_t> encodeBitmapLibrary(const std::vector<NumberedBitmap>& bitmaps) {
    using namespace bitmap_format;
    std::size_t size = headerSize + bitmaps.size() * entrySize;
    std::vector<std::size_t> offsets;
    for (const NumberedBitmap& b : bitmaps) {
        offsets.push_back(size);
        size += b.bitmap.pixels.size() * 4;
    }
    std::vector<std::uint8_t> bytes(size, 0);
    std::copy(std::begin(magic), std::end(magic), bytes.begin());
    appendU32(bytes.data() + 4, version);
    appendU32(bytes.data() + 8, static_cast<std::uint32_t>(bitmaps.size()));
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        const NumberedBitmap& b = bitmaps[i];
        std::uint8_t* entry = bytes.data() + headerSize + i * entrySize;
        appendU32(entry, static_cast<std::uint32_t>(b.number));
        appendU32(entry + 4, static_cast<std::uint32_t>(b.bitmap.width));
        appendU32(entry + 8, static_cast<std::uint32_t>(b.bitmap.height));
        appendU32(entry + 12, static_cast<std::uint32_t>(offsets[i]));
        for (std::size_t p = 0; p < b.bitmap.pixels.size(); ++p) {
            appendU32(bytes.data() + offsets[i] + 4 * p, b.bitmap.pixels[p] & 0xFFFFFF);
        }
    }
    return bytes;
}

bool writeBitmapLibrary(const std::string& path, const std::vector<NumberedBitmap>& bitmaps) {
    std::vector<std::uint8_t> bytes = encodeBitmapLibrary(bitmaps);
    std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The call stands before "&& written" here and below, so it runs even after an earlier failure
    // and the file gets closed.
    written = std::fflush(file) == 0 && written;
    // The data must reach the disk before the rename, or a power loss could leave the final name
    // on an incomplete file.
    written = fsync(fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
