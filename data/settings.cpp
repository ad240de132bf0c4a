#include "data/settings.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "data/learner_file.h"

namespace {

std::int32_t gSlots[settings::kSlotCount];
LearnerFile gFile{"penv.opt", settings::saveSettings};

void setDefaults();

// A file of another size is damaged: the slots it holds keep their values,
// the ones it lacks take their defaults (not 0, which would turn autoprogress
// off), and its first rewrite keeps a copy of it.
LearnerRead readSettingsFile() {
    std::vector<std::uint8_t> bytes;
    LearnerRead read = readLearnerFile(gFile, bytes);
    if (read != LearnerRead::Read) return read;
    setDefaults();
    const std::size_t whole = bytes.size() / 4 * 4;
    if (whole > 0) std::memcpy(gSlots, bytes.data(), std::min(whole, sizeof gSlots));
    gFile.readAsDamaged = bytes.size() != sizeof gSlots;
    return LearnerRead::Read;
}

// The defaults, in the order they were always set: later steps overwrite
// earlier ones. Slots 34 to 68 stay 0.
void setDefaults() {
    std::memset(gSlots, 0, sizeof gSlots);
    gSlots[0] = 0;
    for (int s = 1; s <= 33; ++s) gSlots[s] = settings::kNeverSet;
    for (int s = 15; s <= 20; ++s) gSlots[s] = 1;
    gSlots[21] = gSlots[22] = gSlots[23] = 0;
    gSlots[24] = 1;
    gSlots[27] = 1;
    gSlots[33] = 1;
}

}  // namespace

namespace settings {

void loadSettings() {
    LearnerRead read = readSettingsFile();
    if (read == LearnerRead::Read) return;
    // The file is written once with all defaults rather than once per slot:
    // the stored bytes are the same.
    // Memory already holds what was written (and keeps the defaults on
    // storage that cannot keep the file). A file that exists but cannot be
    // read is never replaced by the defaults.
    setDefaults();
    if (read == LearnerRead::Missing) saveSettings();
}

int getSetting(int slot) {
    if (slot == -1) return -1;
    if (slot < 0 || slot >= kSlotCount) return 0;
    return gSlots[slot];
}

void setSetting(int slot, int value) {
    if (slot < 0 || slot >= kSlotCount) return;
    gSlots[slot] = value;
    saveSettings();
}

void saveSettings() { writeLearnerFile(gFile, gSlots, sizeof gSlots); }

}  // namespace settings
