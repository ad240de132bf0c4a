#include "data/scores.h"

#include <cstring>

#include "platform/program_files.h"

namespace {
ScoreRecord gTable[scores::kRecordCount];
const ScoreRecord kNoScores{};

bool validId(std::int32_t id) { return id >= 0 && id < scores::kRecordCount; }
}  // namespace

namespace scores {

void loadScores() {
    // A short file fills what it holds; the rest keeps its values.
    if (readFileInto(programFile("scores.dat"), gTable, sizeof gTable) < 0) clearAllScores();
}

void saveScores() { replaceFile(programFile("scores.dat"), gTable, sizeof gTable); }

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
