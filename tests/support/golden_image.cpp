#include "tests/support/golden_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/png_image.h"

void expectMatchesGolden(const std::string& shot, const std::string& goldenDirectory, const std::string& name) {
    std::vector<std::uint32_t> actual, expected;
    int w = 0, h = 0, ew = 0, eh = 0;
    ASSERT_TRUE(readPng(shot, actual, w, h)) << shot;
    std::string golden = goldenDirectory + "/" + name + ".png";
    std::string error = goldenDirectory + "/" + name + "_err.png";
    if (!std::filesystem::exists(golden)) {
        std::filesystem::create_directories(goldenDirectory);
        std::filesystem::copy_file(shot, golden);
        std::printf("created golden image %s\n", golden.c_str());
        return;
    }
    ASSERT_TRUE(readPng(golden, expected, ew, eh));
    if (w == ew && h == eh && actual == expected) {
        std::filesystem::remove(error);
        return;
    }
    std::filesystem::copy_file(shot, error, std::filesystem::copy_options::overwrite_existing);
    ADD_FAILURE() << name << " differs from its golden image; see " << error;
}
