#pragma once
// A PNG for reviewing the skins: every bitmap enlarged, and the controls
// composed from them the way the program composes them.
#include <string>

bool writeContactSheet(const std::string& path);
