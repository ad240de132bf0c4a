/*
 * Loads each input as penv.opt and reads every slot, plus one index beyond each end: -1 and
 * kSlotCount.
 */
#include "data/settings.h"
#include "tests/data/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    installFuzzFile("penv.opt", data, size);
    settings::loadSettings();
    volatile unsigned sum = 0;
    for (int slot = -1; slot <= settings::kSlotCount; ++slot) sum = sum + static_cast<unsigned>(settings::getSetting(slot));
    return 0;
}
