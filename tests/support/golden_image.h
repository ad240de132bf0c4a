#pragma once
// Golden screenshots: a PNG the test just took is compared with
// GOLDEN_DIR/NAME.png. A missing golden image is created from the shot; a
// mismatch fails the test and leaves the shot beside it as NAME_err.png.
#include <string>

void expectMatchesGolden(const std::string& shotPng, const std::string& goldenDirectory, const std::string& name);
