// The message boxes of the running program show their icons: the question
// icon (13465) on a Yes/No box, the information icon (13466) on an OK box,
// both from the picture library beside the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/bitmap_library.h"
#include "platform/png_image.h"
#include "tests/shell/main_screen_fixture.h"

namespace {

constexpr int kQuestionIcon = 13465;
constexpr int kInformationIcon = 13466;
constexpr int kIconSize = 32;

// How many of the icon's pixels the screenshot shows at (12, 30) of the box.
int iconPixelsShown(const ProgramDirectory& dir, const std::string& shot, const std::string& tree, int icon) {
    std::vector<nlohmann::json> boxes = windowsOfClass(dir.tree(tree), "MyMessageBox");
    if (boxes.size() != 1) return -1;
    const int boxLeft = boxes[0]["rect"][0].get<int>();
    const int boxTop = boxes[0]["rect"][1].get<int>();
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    if (!readPng(dir.file(shot), pixels, width, height)) return -1;
    BitmapLibrary* pictures = openBitmapLibrary(dir.file("picmain.dll"));
    LibraryBitmap bitmap;
    bool loaded = loadLibraryBitmap(pictures, icon, bitmap);
    closeBitmapLibrary(pictures);
    if (!loaded || bitmap.width < kIconSize || bitmap.height < kIconSize) return -1;
    int same = 0;
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            std::uint32_t screen = pixels[std::size_t((boxTop + 30 + y) * width + boxLeft + 12 + x)] & 0xFFFFFF;
            if (screen == (bitmap.pixels[std::size_t(y * bitmap.width + x)] & 0xFFFFFF)) ++same;
        }
    return same;
}

TEST(MessageBoxIcon, AYesNoQuestionShowsTheQuestionIcon) {
    MainScreenDirectory dir;
    ASSERT_TRUE(std::filesystem::exists(dir.file("picmain.dll")));
    ProgramRun run = dir.run("tapon " + hanziUtf8(5) + "\ntapon \"Remove Word\"\nshot box.png\ntree box.json\ntapon No\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(iconPixelsShown(dir, "box.png", "box.json", kQuestionIcon), kIconSize * kIconSize);
}

TEST(MessageBoxIcon, AnOkNoticeShowsTheInformationIcon) {
    MainScreenDirectory dir;
    std::filesystem::remove(dir.file("chars.dat"));  // the start-up notice about the database
    ProgramRun run = dir.run("shot box.png\ntree box.json\ntapon OK\n");
    ASSERT_EQ(run.exitCode, 1) << run.err;  // the start failed, and said so
    EXPECT_EQ(iconPixelsShown(dir, "box.png", "box.json", kInformationIcon), kIconSize * kIconSize);
}

}  // namespace
