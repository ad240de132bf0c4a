// penv_icons OUTPUT_DIR ICON_NAME: draws the program's icon for the desktop
// into OUTPUT_DIR/hicolor/NxN/apps/ICON_NAME.png (16 to 256 pixels) and
// OUTPUT_DIR/hicolor/scalable/apps/ICON_NAME.svg.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/icons/icon_tile.h"

// Opens the glyph once and draws every size and the SVG from it. Returns 2 for wrong arguments,
// and 1 when the glyph cannot be opened or a PNG fails.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: penv_icons OUTPUT_DIR ICON_NAME\n");
        return 2;
    }
    const std::string root = std::string(argv[1]) + "/hicolor/";
    const std::string name = argv[2];
    IconGlyph glyph;
    std::string error;
    // 中, "middle", the first character of 中文, "Chinese".
    if (!openIconGlyph(glyph, U'\u4E2D', error)) {
        std::fprintf(stderr, "penv_icons: %s\n", error.c_str());
        return 1;
    }
    int failures = 0;
    // Sizes below 48 take glyphCoverage's hinted, bolder path, the rest its exact one. A failed
    // PNG is counted and the other sizes are still drawn.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string dir = root + std::to_string(size) + "x" + std::to_string(size) + "/apps/";
        std::filesystem::create_directories(dir);
        if (!writeRgbaPng(dir + name + ".png", drawIcon(glyph, size), size)) {
            std::fprintf(stderr, "penv_icons: cannot write %s%s.png\n", dir.c_str(), name.c_str());
            ++failures;
        }
    }
    const std::string scalable = root + "scalable/apps/";
    std::filesystem::create_directories(scalable);
    std::ofstream(scalable + name + ".svg") << iconSvg(glyph);
    // iconSvg still reads the outline from the open face, so closing has to wait until here.
    closeIconGlyph(glyph);
    return failures == 0 ? 0 : 1;
}
