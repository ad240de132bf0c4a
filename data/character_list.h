#pragma once
// The character list "clist.dat": how many characters the program teaches,
// how many are completed, and the teaching order (position -> character id).
#include <cstdint>
#include <vector>

namespace clist {

// The characters the database teaches (ids 1 to 1000): the character count
// of every list the program writes. The score table has one record per id up
// to this number.
constexpr int kDatabaseCharacters = 1000;

void loadCharacterList();
void writeDefaultCharacterList();
std::int32_t characterCount();
std::int32_t completedCount();
std::int32_t characterAtPosition(int position);   // 0 outside 0..characterCount
const std::vector<std::int32_t>& positionTable();  // characterCount + 1 entries
void changeCompletedCount(int delta);

}  // namespace clist
