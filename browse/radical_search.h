#pragma once
// The Add Word window's search by radical number.
#include <cstdint>
#include <string_view>
#include <vector>

#include "browse/search_table.h"

// The number a search text names, read from the low byte of each unit:
// leading blanks skipped, an optional sign, then the digits up to the first
// other character; no digits gives 0. A number too large for 32 bits gives
// the nearest 32-bit value.
std::int32_t radicalNumberOf(std::u16string_view text);

// The entry numbers, in id order, of every entry whose radical number is the
// one the text names; empty when there is none.
std::vector<std::int32_t> entriesWithRadical(const SearchTable& table, std::u16string_view text);
