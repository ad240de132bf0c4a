// The libraries the build draws: every bitmap the program loads is there,
// large enough for the frames the controls copy out of it, and drawn so that
// the pieces fit together when the controls compose them.
#include <gtest/gtest.h>

#include <string>

#include "platform/bitmap_library.h"

namespace {

struct Required {
    const char* library;
    int number;
    int width;   // at least
    int height;  // at least
};

const Required required[] = {
    {"ag.dll", 4, 120, 22},      // four 30x22 button frames
    {"ag.dll", 400, 12, 12},     // check mark
    {"ag.dll", 610, 29, 7},      // panel corners
    {"ag.dll", 620, 29, 7},
    {"ag.dll", 7000, 59, 13},    // frame corners 13x13 at x 0..42, edges at x 56..58
    {"ag.dll", 7101, 36, 8},     // four 9x8 arrows
    {"ag.dll", 7200, 48, 15},    // three 16x15 drop-down arrows
    {"ag.dll", 810, 7, 20},      // title bar background
    {"ag.dll", 820, 57, 14},     // three 19x14 close buttons
    {"ag.dll", 850, 24, 12},     // two 12x12 title icons
    {"picmain.dll", 13465, 32, 32},  // question icon
    {"picmain.dll", 13466, 32, 32},  // information icon
    {"picmain.dll", 16000, 68, 16},  // four 17x16 bullets
};

LibraryBitmap load(const char* library, int number) {
    BitmapLibrary* opened = openBitmapLibrary(std::string(PENV_APP_DIR) + "/" + library);
    LibraryBitmap bitmap;
    EXPECT_TRUE(opened) << library;
    EXPECT_TRUE(loadLibraryBitmap(opened, number, bitmap)) << library << " " << number;
    closeBitmapLibrary(opened);
    return bitmap;
}

std::uint32_t at(const LibraryBitmap& b, int x, int y) { return b.pixels[static_cast<std::size_t>(y) * b.width + x]; }

TEST(SkinLibraries, EveryRequiredBitmapIsThereWithItsFrames) {
    for (const Required& r : required) {
        LibraryBitmap bitmap = load(r.library, r.number);
        EXPECT_GE(bitmap.width, r.width) << r.number;
        EXPECT_GE(bitmap.height, r.height) << r.number;
    }
}

TEST(SkinLibraries, StretchedSlicesAreOneColourAcross) {
    // The button's middle slice (columns 10..19 of each frame) and the title
    // bar's middle column are stretched to any width: each row must be one
    // colour across them, or stretching would smear a pattern.
    LibraryBitmap button = load("ag.dll", 4);
    for (int frame = 0; frame < 4; ++frame)
        for (int y = 0; y < 22; ++y)
            for (int x = 10; x < 20; ++x) EXPECT_EQ(at(button, 30 * frame + x, y), at(button, 30 * frame + 10, y));
    LibraryBitmap bar = load("ag.dll", 810);
    for (int y = 0; y < 20; ++y)
        for (int x = 3; x < 7; ++x) EXPECT_EQ(at(bar, x, y), at(bar, 5, y)) << "right end of the title bar";
}

TEST(SkinLibraries, PanelCornersMeetTheRingGreys) {
    // Where a corner piece ends, the straight rings of the panel continue:
    // outer ring top 0x999999, right 0xE4E4E4, bottom 0xF9F9F9, left 0x8F8F8F;
    // inner ring top 0xB4B4B4, right 0xE1E1E1, bottom 0xF2F2F2, left 0xC6C6C6.
    for (int number : {610, 620}) {
        LibraryBitmap c = load("ag.dll", number);
        SCOPED_TRACE(number);
        // Top-left piece (7x7 at x 0): its last column carries the top rings,
        // its last row the left rings.
        EXPECT_EQ(at(c, 6, 0), 0x999999u);
        EXPECT_EQ(at(c, 6, 1), 0xB4B4B4u);
        EXPECT_EQ(at(c, 0, 6), 0x8F8F8Fu);
        EXPECT_EQ(at(c, 1, 6), 0xC6C6C6u);
        // Top-right piece (7x6 at x 8): first column top rings, right edge.
        EXPECT_EQ(at(c, 8, 0), 0x999999u);
        EXPECT_EQ(at(c, 8, 1), 0xB4B4B4u);
        // Bottom-right piece (6x6 at x 16): placed at (W - 6, H - 6).
        EXPECT_EQ(at(c, 16, 5), 0xF9F9F9u);
        EXPECT_EQ(at(c, 16, 4), 0xF2F2F2u);
        // Bottom-left piece (6x6 at x 23): placed at (0, H - 6).
        EXPECT_EQ(at(c, 23, 0), 0x8F8F8Fu);
        EXPECT_EQ(at(c, 24, 0), 0xC6C6C6u);
        EXPECT_EQ(at(c, 28, 5), 0xF9F9F9u);
        // Outside the rounding is (nearly) the white the panel sits on.
        EXPECT_GT(at(c, 0, 0) & 0xFF, 0xF0u);
    }
}

TEST(SkinLibraries, FrameEdgesReadTheSameFromEitherSide) {
    // Top and bottom edges are one stretched 1x3 column, left and right one
    // tiled 3x2 block: the three lines must be symmetric.
    LibraryBitmap f = load("ag.dll", 7000);
    EXPECT_EQ(at(f, 56, 0), at(f, 56, 2));
    EXPECT_EQ(at(f, 56, 3), at(f, 58, 3));
    EXPECT_EQ(at(f, 56, 3), at(f, 56, 4));
    // Each corner's edge lines run on into the straight edges.
    EXPECT_EQ(at(f, 12, 1), at(f, 56, 1));        // top-left, top edge
    EXPECT_EQ(at(f, 1, 12), at(f, 57, 3));        // top-left, left edge
    EXPECT_EQ(at(f, 28 + 12, 11), at(f, 56, 1));  // bottom-left, bottom edge
}

TEST(SkinLibraries, CheckMarkKeepsTheBoxBorder) {
    // The mark is ANDed onto the box at (3, 2): its top row and its eleventh
    // column fall on the box's border and must stay white.
    LibraryBitmap mark = load("ag.dll", 400);
    int dark = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            if (y == 0 || x >= 10) {
                EXPECT_EQ(at(mark, x, y), 0xFFFFFFu) << x << "," << y;
            }
            dark += (at(mark, x, y) & 0xFF) < 0x90;
        }
    EXPECT_GT(dark, 10);
}

}  // namespace
