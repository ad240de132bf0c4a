#pragma once
// Numbered pinyin as the Mandarin voice reads it.
#include <string>
#include <string_view>
#include <vector>

// The readings of a pinyin text ("de5, di2, di4"), each spelled for the
// voice: lower case, "ü" (and the "u:" of some lists) written "v", which the
// voice reads as ü ("u:" it would read as u followed by a colon), anything
// but letters and the tone digits 1 to 5 left out. Readings are separated by
// commas; empty ones are dropped.
std::vector<std::string> spokenReadings(std::u16string_view text);
