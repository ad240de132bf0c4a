#pragma once
// Writes a raster as an RGB PNG, each pixel as a scale x scale block.
#include <string>

#include "tools/skins/raster.h"

bool writePng(const std::string& path, const Raster& raster, int scale);
