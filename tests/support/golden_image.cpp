/*
 * Checks a picture against its stored PNG by size and exact pixel values and reports the outcome
 * to gtest. A screenshot file is decoded first and then takes the same path as pixels from memory.
 */
#include "tests/support/golden_image.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/png_image.h"

void expectMatchesGolden(const std::vector<std::uint32_t>& pixels, int width, int height, const std::string& name) {
    const std::string golden = goldenDirectory() + "/" + name + ".png";
    const std::string actual = goldenDirectory() + "/" + name + "_actual.png";
    std::vector<std::uint32_t> expected;
    int expectedWidth = 0, expectedHeight = 0;
    if (!std::filesystem::exists(golden)) {
        std::filesystem::create_directories(goldenDirectory());
        writePng(actual, pixels.data(), width, height);
        ADD_FAILURE() << "no golden image " << golden << "; if " << actual << " is right, rename it to " << name
                      << ".png";
        return;
    }
    // A golden file that exists but cannot be decoded ends the check here, before any picture is
    // written.
    ASSERT_TRUE(readPng(golden, expected, expectedWidth, expectedHeight)) << golden;
    // The sizes are compared too, because 2 x 3 and 3 x 2 pictures hold equally many pixels.
    if (expectedWidth == width && expectedHeight == height && expected == pixels) {
        std::filesystem::remove(actual);
        return;
    }
    writePng(actual, pixels.data(), width, height);
    ADD_FAILURE() << name << " differs from its golden image; see " << actual;
}

void expectShotMatchesGolden(const std::string& shotPng, const std::string& name) {
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(readPng(shotPng, pixels, width, height)) << shotPng;
    expectMatchesGolden(pixels, width, height, name);
}
