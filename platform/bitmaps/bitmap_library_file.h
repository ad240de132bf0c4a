#pragma once
// Writing resource bitmap libraries, and reading them from memory: used by the
// build tool that draws the program's bitmaps and by tests. The format is in
// docs/bitmap-library.md.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap_library.h"

struct NumberedBitmap {
    int number = 0;
    LibraryBitmap bitmap;
};

// The bytes of a library file holding the given bitmaps, in the given order.
std::vector<std::uint8_t> encodeBitmapLibrary(const std::vector<NumberedBitmap>& bitmaps);

// Writes the file atomically (a temporary file beside it, then a rename), so
// a reader never sees half a library. Returns false when it could not.
bool writeBitmapLibrary(const std::string& path, const std::vector<NumberedBitmap>& bitmaps);

// As openBitmapLibrary, from bytes already in memory (copied).
BitmapLibrary* openBitmapLibraryFromMemory(const std::uint8_t* data, std::size_t size);
