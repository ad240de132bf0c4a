// Draws every bitmap of the program's two resource libraries and writes the
// library files; optionally also a contact sheet PNG for review.
//
//   penv_skins AG_DLL PICMAIN_DLL [SHEET_PNG]
#include <cstdio>

#include "platform/bitmaps/bitmap_library_file.h"
#include "tools/skins/contact_sheet.h"
#include "tools/skins/skins.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s AG_DLL PICMAIN_DLL [SHEET_PNG]\n", argv[0]);
        return 2;
    }
    if (!writeBitmapLibrary(argv[1], controlSkinLibrary())) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    if (!writeBitmapLibrary(argv[2], pictureLibrary())) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    if (argc == 4 && !writeContactSheet(argv[3])) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
