/*
 * Keeps the review table in memory, changes it as exercises and audits report events, and saves it
 * after changes. beginStay decides whether wrong answers can count as a lapse, noteWrongAnswer
 * counts them, and rateCompletion reads that count and ends the stay. A rating goes through the
 * memory model into the record, and from its new stability comes the due day. loadReviews belongs
 * before the other calls, since it replaces the table and drops a pending hold.
 */
#include "data/review_state.h"

#include "data/learner_file.h"
#include "data/review_schedule.h"
#include "data/settings.h"
#include "platform/calendar.h"

namespace {

review::ReviewTable gTable;
const ReviewRecord kNoRecord{};
// Set between holdWrites and releaseWrites; a plain flag, so holds do not nest and the first
// release ends them.
bool gHeld = false;
bool gDirty = false;
void save();
// A failed write is retried from memory through `save`.
LearnerFile gFile{"review.dat", save};

bool validId(std::int32_t id) { return id >= 1 && id < review::kCharacterSlots; }

void save() {
    if (gHeld) {
        gDirty = true;
        return;
    }
    std::vector<std::uint8_t> bytes = review::encodeReviewTable(gTable);
    writeLearnerFile(gFile, bytes.data(), bytes.size());
    gDirty = false;
}

void schedule(ReviewRecord& r, int day) { r.dueDay = day + fsrs::daysUntilDue(r.stability); }

void endStay(ReviewRecord& r) {
    r.stayWrong = 0;
    r.stayFlags = 0;
}

}  // namespace

namespace review {

void loadReviews() {
    std::vector<std::uint8_t> bytes;
    gHeld = false;
    gDirty = false;
    switch (readLearnerFile(gFile, bytes)) {
        case LearnerRead::Missing: gTable = ReviewTable{}; save(); return;
        // Kept in memory only: the file is not overwritten.
        case LearnerRead::Unreadable: gTable = ReviewTable{}; return;
        case LearnerRead::Read: break;
    }
    gFile.readAsDamaged = !decodeReviewTable(bytes, gTable);
}

void resetReviews() {
    gTable = ReviewTable{};
    save();
}

const ReviewRecord& reviewOf(std::int32_t id) { return validId(id) ? gTable[std::size_t(id)] : kNoRecord; }
const ReviewTable& reviewTable() { return gTable; }

bool bringingBackOn() { return settings::getSetting(settings::kReviewCompletedOff) == 0; }
void setBringingBackOn(bool on) { settings::setSetting(settings::kReviewCompletedOff, on ? 0 : 1); }

void beginStay(std::int32_t id) {
    if (!validId(id)) return;
    ReviewRecord& r = gTable[std::size_t(id)];
    const int flags = isScheduled(r) ? kStayReturn : 0;
    // An unchanged stay skips the write of the whole table.
    if (r.stayWrong == 0 && r.stayFlags == flags) return;
    r.stayWrong = 0;
    r.stayFlags = flags;
    save();
}

void noteWrongAnswer(std::int32_t id) {
    if (!validId(id)) return;
    ReviewRecord& r = gTable[std::size_t(id)];
    r.stayWrong += 1;
    // One slip in five exercises is not a lapse; the second is.
    if ((r.stayFlags & kStayReturn) && !(r.stayFlags & kStayAgainRated) && r.stayWrong >= 2 && isScheduled(r)) {
        const int day = calendar::today();
        // The elapsed days need the old lastDay, and schedule reads the new stability, so the
        // order matters. The flag set below limits a return to one lapse: a third wrong answer
        // just raises stayWrong.
        fsrs::Memory after = fsrs::nextRating({r.stability, r.difficulty}, day - r.lastDay, fsrs::Again);
        r.stability = after.stability;
        r.difficulty = after.difficulty;
        r.lastDay = day;
        schedule(r, day);
        r.reviews += 1;
        r.lapses += 1;
        r.stayFlags |= kStayAgainRated;
    }
    save();
}

// Wrong answers during the stay make the grade Hard unless markedGood is set. If the stay already
// had an Again rating, lastDay keeps that day, so the next elapsed days count from there.
void rateCompletion(std::int32_t id, bool markedGood) {
    if (!validId(id)) return;
    ReviewRecord& r = gTable[std::size_t(id)];
    const int day = calendar::today();
    const int grade = markedGood || r.stayWrong == 0 ? fsrs::Good : fsrs::Hard;
    // A first completion counts in neither reviews nor recalled.
    if (!isScheduled(r)) {
        fsrs::Memory first = fsrs::firstRating(grade);
        r.stability = first.stability;
        r.difficulty = first.difficulty;
        r.firstDay = day;
        r.lastDay = day;
        schedule(r, day);
    } else if (r.stayFlags & kStayAgainRated) {
        // Rated Again during this stay: the completion schedules from the
        // stability that rating left, without a second rating.
        schedule(r, day);
    } else {
        fsrs::Memory after = fsrs::nextRating({r.stability, r.difficulty}, day - r.lastDay, grade);
        r.stability = after.stability;
        r.difficulty = after.difficulty;
        r.lastDay = day;
        schedule(r, day);
        r.reviews += 1;
        if (grade == fsrs::Good) r.recalled += 1;
    }
    endStay(r);
    save();
}

void adoptCompleted(std::int32_t id) {
    if (!validId(id) || isScheduled(gTable[std::size_t(id)])) return;
    // markedGood makes it Good whatever stayWrong holds: stability 3.173, due in 3 days.
    rateCompletion(id, true);
}

void holdWrites() { gHeld = true; }

void releaseWrites() {
    // Cleared first, or save would only set gDirty again.
    gHeld = false;
    if (gDirty) save();
}

}  // namespace review
