#pragma once
// The resource libraries "ag.dll" (control skins) and "picmain.dll" (pictures):
// files beside the program holding bitmaps by number. The file format is
// described in docs/bitmap-library.md.
#include <cstdint>
#include <string>
#include <vector>

struct LibraryBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row-major, width * height
};

struct BitmapLibrary;  // opaque

// Returns null when the file is missing or malformed.
BitmapLibrary* openBitmapLibrary(const std::string& path);
void closeBitmapLibrary(BitmapLibrary* library);

// Fills `out` and returns true when the library holds that number; a missing
// number (or a null library) gives false and leaves `out` empty.
bool loadLibraryBitmap(const BitmapLibrary* library, int number, LibraryBitmap& out);
