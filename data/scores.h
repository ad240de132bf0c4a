#pragma once
// The score table "scores.dat": one ScoreRecord of 20 slots per character id
// 0 to 1000. Slots 0 to 4 are the pass flags of the five exercises, slot 5 is
// set with them when a removed word is marked completed, slot 19 is the
// completed flag. Every change rewrites the whole file.
#include <cstdint>

struct ScoreRecord {
    std::int32_t slot[20];
};

namespace scores {

constexpr int kRecordCount = 1001;
constexpr int kSlotCount = 20;
constexpr int kCompletedSlot = 19;

void loadScores();
void saveScores();
// Ids outside 0..1000 read as an all-zero record.
const ScoreRecord& scoresOf(std::int32_t id);
void setScore(std::int32_t id, int slot, std::int32_t value);
void clearScores(std::int32_t id);
void clearAllScores();

// Slots 0 to 4 all nonzero: the character passed all five exercises.
bool passedAllExercises(const ScoreRecord& record);
bool isCompleted(const ScoreRecord& record);

}  // namespace scores
