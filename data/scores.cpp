#include "data/scores.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/learner_file.h"

namespace {
ScoreRecord gTable[scores::kRecordCount];
const ScoreRecord kNoScores{};
LearnerFile gFile{"scores.dat", scores::saveScores};

bool validId(std::int32_t id) { return id >= 0 && id < scores::kRecordCount; }
}  // namespace

namespace scores {

void loadScores() {
    std::vector<std::uint8_t> bytes;
    switch (readLearnerFile(gFile, bytes)) {
        case LearnerRead::Missing: clearAllScores(); return;
        // Kept in memory only: the file is not overwritten.
        case LearnerRead::Unreadable: std::memset(gTable, 0, sizeof gTable); return;
        case LearnerRead::Read: break;
    }
    // A file of another size is damaged: the records it holds are kept, the
    // ones it lacks are zero, and its first rewrite keeps a copy of it.
    std::memset(gTable, 0, sizeof gTable);
    if (!bytes.empty()) std::memcpy(gTable, bytes.data(), std::min(bytes.size(), sizeof gTable));
    gFile.readAsDamaged = bytes.size() != sizeof gTable;
}

void saveScores() { writeLearnerFile(gFile, gTable, sizeof gTable); }

const ScoreRecord& scoresOf(std::int32_t id) { return validId(id) ? gTable[id] : kNoScores; }

void setScore(std::int32_t id, int slot, std::int32_t value) {
    if (!validId(id) || slot < 0 || slot >= kSlotCount) return;
    gTable[id].slot[slot] = value;
    saveScores();
}

void clearScores(std::int32_t id) {
    if (!validId(id)) return;
    gTable[id] = ScoreRecord{};
    saveScores();
}

void clearAllScores() {
    std::memset(gTable, 0, sizeof gTable);
    saveScores();
}

bool passedAllExercises(const ScoreRecord& record) {
    for (int s = 0; s < 5; ++s)
        if (record.slot[s] == 0) return false;
    return true;
}

bool isCompleted(const ScoreRecord& record) { return record.slot[kCompletedSlot] == 1; }

}  // namespace scores
