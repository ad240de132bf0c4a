#pragma once
// The characters an exercise asks in one run.
#include <cstdint>
#include <vector>

#include "data/scores.h"

// The Learning List entries the exercise asks, in list order (duplicates
// stay), then shuffled with swapsPerQuestion x n exchanges of the entries at
// rand() % n and rand() % n (the C library's generator, never seeded).
std::vector<std::int32_t> buildQuestionSet(bool (*askable)(std::int32_t id, const ScoreRecord& scores),
                                           int swapsPerQuestion);
