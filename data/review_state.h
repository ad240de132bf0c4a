#pragma once
// What the program remembers of each character's memory, kept in
// "review.dat": the ratings at completion and at a second slip during a
// return, and the stay state that decides them. The exercises, the audit,
// Add Word and Remove Word report what happened; every change is written
// through, except inside an audit, which writes once at its end.
#include <cstdint>

#include "data/review_file.h"

namespace review {

void loadReviews();
// Reset Database: nothing is scheduled any more (an empty file).
void resetReviews();
const ReviewRecord& reviewOf(std::int32_t id);
const ReviewTable& reviewTable();

// The Options item "Review Completed Characters" (on by default).
bool bringingBackOn();
void setBringingBackOn(bool on);

// A character comes on the Learning List: its stay starts, a return when it
// was completed before.
void beginStay(std::int32_t id);
// A wrong answer in an exercise. The second one during a return rates the
// character Again that day.
void noteWrongAnswer(std::int32_t id);
// The character is completed (the audit, or Remove Word marking it with
// markedGood): its first completion or its return is rated, and its stay ends.
void rateCompletion(std::int32_t id, bool markedGood);
// A completed character that has no schedule (completed before schedules
// were kept, or its record was lost) gets one as if first completed today.
void adoptCompleted(std::int32_t id);

// Changes in between are kept in memory and written once at the end.
void holdWrites();
void releaseWrites();

}  // namespace review
