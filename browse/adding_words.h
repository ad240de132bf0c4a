#pragma once
// Putting characters on the Learning List from the Add Word window: a
// character already on the list is added again only when the learner asks
// for a copy, and a completed one only after its scores are cleared and the
// completed count lowered.
#include <cstdint>
#include <vector>

#include "platform/window.h"

// Adds the characters in the given order, asking with boxes over `parent`;
// each added character gets its row on the main screen at once.
void addToLearningList(Window parent, const std::vector<std::int32_t>& ids);
