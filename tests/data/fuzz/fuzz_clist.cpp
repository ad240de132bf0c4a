/*
 * Loads each input as clist.dat, asks for positions from -1 to one past the count, and traps if a
 * position table entry lies outside 0 to the character count.
 */
#include "data/character_list.h"
#include "tests/data/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    installFuzzFile("clist.dat", data, size);
    clist::loadCharacterList();
    volatile long sum = 0;
    for (int k = -1; k <= clist::characterCount() + 1; ++k) sum = sum + clist::characterAtPosition(k);
    for (std::int32_t id : clist::positionTable())
        if (id < 0 || id > clist::characterCount()) __builtin_trap();
    return 0;
}
