#pragma once
// Golden images: a picture a test made is compared pixel for pixel with
// golden/NAME.png in the test's own folder. On a mismatch the test fails and
// leaves the picture beside the golden one as golden/NAME_actual.png (a later
// match removes it). A missing golden image fails the same way: look at
// NAME_actual.png and, when it is right, rename it to NAME.png and commit it.
#include <cstdint>
#include <string>
#include <vector>

// The golden/ folder beside the sources of this test program; every test
// program gets its own (tests/support/golden_directory.cpp).
const std::string& goldenDirectory();

// Pixels are 0x00RRGGBB, row by row.
void expectMatchesGolden(const std::vector<std::uint32_t>& pixels, int width, int height, const std::string& name);
// A PNG file a program wrote (penvesta-script's `shot`).
void expectShotMatchesGolden(const std::string& shotPng, const std::string& name);
