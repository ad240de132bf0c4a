/*
 * Reads a few records from arbitrary bytes, touching every unit their stored lengths claim.
 */
#include "data/character_database.h"
#include "tests/data/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    installFuzzFile("chars.dat", data, size);
    // Without this, state kept from the previous input could hide the new file.
    chars::closeDatabase();
    for (int id = -1; id < 12; ++id) {
        if (const CharacterRecord* r = chars::readCharacter(id)) {
            // Callers walk the texts by their stored lengths.
            volatile unsigned sum = 0;
            for (int i = 0; i < r->meaningLength; ++i) sum = sum + r->meaning[i];
            for (int i = 0; i < r->pinyinLength; ++i) sum = sum + r->pinyin[i];
        }
    }
    return 0;
}
