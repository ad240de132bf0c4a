#pragma once
// PNG files of 0x00RRGGBB pixels (screenshots, golden images).
#include <cstdint>
#include <string>
#include <vector>

bool writePng(const std::string& path, const std::uint32_t* pixels, int width, int height);
// Reads an 8-bit RGB or RGBA PNG (alpha is dropped); false when it cannot.
bool readPng(const std::string& path, std::vector<std::uint32_t>& pixels, int& width, int& height);
// The same keeping the alpha: 0xAARRGGBB (opaque where the file has none).
bool readPngWithAlpha(const std::string& path, std::vector<std::uint32_t>& pixels, int& width, int& height);
