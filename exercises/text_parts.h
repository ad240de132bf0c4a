#pragma once
// The pieces of a record's text: meanings hold alternatives and pinyin texts
// readings, separated by ", " (comma and blank). The exercises compare and
// ask these pieces one by one.
#include <string>
#include <string_view>
#include <vector>

#include "data/character_database.h"

// Walks the text: a comma ends the current piece and the unit after it (the
// blank) is skipped; every other unit is appended to the current piece. A
// text without a comma is one piece (an empty text one empty piece). At most
// maxParts pieces of at most maxUnits units are kept; the rest is dropped.
std::vector<std::u16string> splitAtCommas(std::u16string_view text, int maxParts, int maxUnits);

// Some piece of one equals some piece of the other, unit for unit (pieces are
// compared whole: "bigger" does not share with "big").
bool sharePiece(const std::vector<std::u16string>& a, const std::vector<std::u16string>& b);
