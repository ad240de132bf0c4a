#pragma once
// Conversions between the program's UTF-16 texts and UTF-8 (file names,
// the desktop, the script driver's lines).
#include <string>
#include <string_view>

std::string toUtf8(std::u16string_view text);
// Invalid bytes become U+FFFD.
std::u16string fromUtf8(std::string_view text);
