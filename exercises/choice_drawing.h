#pragma once
// Drawing up the wrong choices of the two multiple-choice exercises: a few
// from the Learning List, the rest from the CharacterList, chosen with the
// C library's rand() % n (never seeded), then shuffled.
#include <cstdint>
#include <string>

#include "data/character_database.h"

namespace choice_drawing {

constexpr int kDistractorCount = 4;
constexpr int kMaxReadings = 10;
constexpr int kMaxReadingUnits = 49;

// The readings of a numbered pinyin text: the pieces between ", ". A comma
// ends a reading and the unit after it is skipped; at most 10 readings of at
// most 49 units are kept.
struct Readings {
    int count = 0;
    std::u16string reading[kMaxReadings];
};
Readings splitReadings(const std::u16string& pinyin);
// Any reading of one equals (unit for unit) a reading of the other.
bool shareReading(const Readings& a, const Readings& b);

// Meaning choices: two wrong choices from the Learning List (fewer when it
// holds fewer other characters with a meaning), the rest from the
// CharacterList; never the asked character, never twice the same, never one
// without a meaning. The result is shuffled.
void drawMeaningDistractors(std::int32_t currentId, std::int32_t distractors[kDistractorCount]);

// Pinyin choices: like the meanings, but a candidate is also refused when one
// of its readings is a reading of the asked character or of a wrong choice
// already taken, so no two choices can be read alike. At most 10 draws from
// the Learning List, which may give up to three wrong choices.
void drawPinyinDistractors(std::int32_t currentId, std::int32_t distractors[kDistractorCount]);

// 12 exchanges of the entries at rand() % 4 and rand() % 4.
void shuffleDistractors(std::int32_t distractors[kDistractorCount]);

}  // namespace choice_drawing
