#pragma once
// Conversions between the program's UTF-16 texts and UTF-8 (file names,
// the desktop, the script driver's lines), and letter case.
#include <string>
#include <string_view>

std::string toUtf8(std::u16string_view text);
// Invalid bytes become U+FFFD.
std::u16string fromUtf8(std::string_view text);

// The simple lower-case mapping of one UTF-16 unit (Unicode's one-to-one
// mapping; a unit without one, a surrogate among them, is returned as it is).
// Applying it twice gives the same unit as applying it once.
char16_t lowerCaseUnit(char16_t unit);
// Every unit of `text` through lowerCaseUnit.
std::u16string lowerCase(std::u16string_view text);
