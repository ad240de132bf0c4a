/*
 * Loads each input as scores.dat and evaluates ids -1 to 1001, one beyond each end of the table.
 */
#include "data/scores.h"
#include "tests/data/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    installFuzzFile("scores.dat", data, size);
    scores::loadScores();
    volatile int sum = 0;
    for (int id = -1; id <= 1001; ++id) sum = sum + scores::passedAllExercises(scores::scoresOf(id));
    return 0;
}
