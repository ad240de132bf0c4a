// Opening a bitmap library file: every number in it is checked before it
// sizes or indexes anything, so a damaged file gives null, never a crash.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <unordered_map>

#include "platform/bitmap_library.h"
#include "platform/bitmaps/bitmap_library_file.h"
#include "platform/bitmaps/bitmap_library_format.h"

// Owns a private copy of the file's bytes plus an index into it by bitmap number. An Entry exists
// once readEntries has checked its size and offset, so later code may use them without checking
// again.
struct BitmapLibrary {
    struct Entry {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::size_t offset = 0;
    };
    std::vector<std::uint8_t> bytes;
    std::unordered_map<int, Entry> entries;
};

namespace {

// Fills the index from library.bytes. On false the index may be partly filled, so the caller has
// to discard the whole library.
bool readEntries(BitmapLibrary& library) {
    using namespace bitmap_format;
    const std::vector<std::uint8_t>& bytes = library.bytes;
    const std::uint64_t size = bytes.size();
    // The size test comes first, so the magic, version and count are read inside the buffer even
    // for an empty file.
    if (size < headerSize || std::memcmp(bytes.data(), magic, sizeof magic) != 0) return false;
    if (readU32(bytes.data() + 4) != version) return false;
    const std::uint64_t count = readU32(bytes.data() + 8);
    // Done in 64 bits so that a huge count cannot wrap round to a small table: even 2^32 - 1
    // entries of 16 bytes fit. Two entries end the table at 12 + 2 * 16 = 44.
    const std::uint64_t tableEnd = headerSize + count * entrySize;
    if (tableEnd > size) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint8_t* entry = bytes.data() + headerSize + i * entrySize;
        int number = static_cast<std::int32_t>(readU32(entry));
        std::uint32_t width = readU32(entry + 4);
        std::uint32_t height = readU32(entry + 8);
        std::uint64_t offset = readU32(entry + 12);
        if (width == 0 || height == 0 || width > maxSide || height > maxSide) return false;
        std::uint64_t pixelBytes = static_cast<std::uint64_t>(width) * height * 4;
        // Offsets count from the start of the file and must lie past the table. With two entries,
        // a 2 x 3 bitmap at offset 44 needs 24 bytes, so the file must have at least 68.
        if (offset < tableEnd || offset + pixelBytes > size) return false;
        if (!library.entries.emplace(number, BitmapLibrary::Entry{width, height, offset}).second) {
            return false;  // the same number twice
        }
    }
    return true;
}

}  // namespace

// The bytes are copied, so the caller may free its buffer at once. The result belongs to the
// caller, who gives it to closeBitmapLibrary.
BitmapLibrary* openBitmapLibraryFromMemory(const std::uint8_t* data, std::size_t size) {
    if (!data || size > bitmap_format::maxFileSize) return nullptr;
    auto* library = new BitmapLibrary;
    library->bytes.assign(data, data + size);
    if (!readEntries(*library)) {
        delete library;
        return nullptr;
    }
    return library;
}

BitmapLibrary* openBitmapLibrary(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return nullptr;
    file.seekg(0, std::ios::end);
    std::streamoff size = file.tellg();
    // tellg gives -1 on failure, so the sign is tested before the cast would turn it into a huge
    // unsigned size.
    if (size < 0 || static_cast<std::uint64_t>(size) > bitmap_format::maxFileSize) return nullptr;
    file.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return nullptr;
    return openBitmapLibraryFromMemory(bytes.data(), bytes.size());
}

void closeBitmapLibrary(BitmapLibrary* library) { delete library; }

bool loadLibraryBitmap(const BitmapLibrary* library, int number, LibraryBitmap& out) {
    out = LibraryBitmap{};
    if (!library) return false;
    auto found = library->entries.find(number);
    if (found == library->entries.end()) return false;
    const BitmapLibrary::Entry& entry = found->second;
    out.width = static_cast<int>(entry.width);
    out.height = static_cast<int>(entry.height);
    out.pixels.resize(static_cast<std::size_t>(entry.width) * entry.height);
    // No bounds check is needed here: readEntries has shown that width * height * 4 bytes follow
    // this offset.
    const std::uint8_t* source = library->bytes.data() + entry.offset;
    for (std::size_t i = 0; i < out.pixels.size(); ++i) {
        out.pixels[i] = bitmap_format::readU32(source + 4 * i) & 0xFFFFFF;  // the top byte is unused
    }
    return true;
}
