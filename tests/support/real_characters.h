#pragma once
// The records of the build's own character database ("chars.dat" of the
// program directory the build makes), read once, for tests that run the
// program on it and check what it shows.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/character_database.h"

// By id: entry 0 is the dummy record, then ids 1 to 1000.
const std::vector<CharacterRecord>& realCharacters();
// The id of a hanzi of the database, 0 when it has none.
std::int32_t realIdOf(char16_t hanzi);
// Runs `read` with the build's program directory as the program directory,
// the database closed before and after; the program directory is put back.
void inBuildDatabase(const std::function<void()>& read);
