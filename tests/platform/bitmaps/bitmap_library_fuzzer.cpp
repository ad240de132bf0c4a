// Any bytes given as a bitmap library either open and load cleanly or give null.
#include <cstddef>
#include <cstdint>

#include "platform/bitmaps/bitmap_library_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BitmapLibrary* library = openBitmapLibraryFromMemory(data, size);
    if (library) {
        LibraryBitmap bitmap;
        for (int number : {0, 4, 400, 7000, 13465, 16000, -1}) loadLibraryBitmap(library, number, bitmap);
        closeBitmapLibrary(library);
    }
    return 0;
}
