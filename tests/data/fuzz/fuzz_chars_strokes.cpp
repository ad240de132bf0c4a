/*
 * Presents each input as chars.dat and walks the stroke blocks of ids 0 to 7 by the counts stored
 * in them, so that a bad count shows as a read outside the block.
 */
#include "data/character_database.h"
#include "tests/data/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    installFuzzFile("chars.dat", data, size);
    chars::closeDatabase();
    for (int id = 0; id < 8; ++id) {
        const std::int32_t* words = chars::load(id);
        // Walk the block the way the views fill their buffers.
        int strokes = words[0];
        // Each stroke is a point count followed by three words per point, so a stroke of 2 points
        // takes 1 + 2 * 3 = 7 words.
        const std::int32_t* at = words + 1;
        volatile long sum = 0;
        for (int s = 0; s < strokes; ++s) {
            int points = *at++;
            for (int p = 0; p < points; ++p, at += 3) sum = sum + at[0] + at[1] + at[2];
            if (points > 0) sum = sum + chars::strokePoint(s, points - 1).x + chars::strokeStart(s).y;
        }
        // One stroke past the last and a negative stroke are asked for on purpose.
        sum = sum + chars::strokePoint(strokes, 0).x + chars::strokePoint(-1, 2).y;
    }
    return 0;
}
