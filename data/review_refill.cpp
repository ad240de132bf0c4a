/*
 * Chooses which completed characters return to the Learning List and records what an audit did. An
 * audit runs from auditStarts, which holds the writes, to auditEnds, which releases them; the
 * hooks in between fill gBuilding. lastAudit reads gSummary, which is replaced only at the end, so
 * it shows the last finished audit while another is running.
 */
#include "data/review_refill.h"

#include <algorithm>

#include "data/character_list.h"
#include "data/learning_list.h"
#include "data/review_schedule.h"
#include "data/review_state.h"
#include "data/scores.h"
#include "platform/calendar.h"

namespace {

review::AuditSummary gSummary;
review::AuditSummary gBuilding;

struct Candidate {
    double recall;
    std::int32_t id;
};

// One flag per character id, so duplicate entries collapse and membership needs no search of the
// list.
std::vector<bool> onTheList() {
    std::vector<bool> on(review::kCharacterSlots, false);
    for (int n = 0; n < llist::count(); ++n) {
        std::int32_t id = llist::at(n);
        if (id >= 0 && id < review::kCharacterSlots) on[std::size_t(id)] = true;
    }
    return on;
}

}  // namespace

namespace review {

std::vector<std::int32_t> dueCharacters(int today) {
    const std::vector<bool> listed = onTheList();
    std::vector<Candidate> due;
    for (std::int32_t id = 1; id < kCharacterSlots; ++id) {
        if (listed[std::size_t(id)] || !scores::isCompleted(scores::scoresOf(id))) continue;
        // Asking what is due can therefore change the schedule. The record is fetched after this
        // so that the due day just given counts.
        if (!isScheduled(reviewOf(id))) adoptCompleted(id);
        const ReviewRecord& r = reviewOf(id);
        if (r.dueDay > today) continue;
        due.push_back({fsrs::retrievability(today - r.lastDay, r.stability), id});
    }
    std::sort(due.begin(), due.end(), [](const Candidate& a, const Candidate& b) {
        return a.recall != b.recall ? a.recall < b.recall : a.id < b.id;
    });
    std::vector<std::int32_t> ids;
    ids.reserve(due.size());
    for (const Candidate& c : due) ids.push_back(c.id);
    return ids;
}

int placesForReturns(int lengthBefore, int freedPlaces, int newLeft) {
    int returnsOnList = 0;
    for (int n = 0; n < llist::count(); ++n)
        if (reviewOf(llist::at(n)).stayFlags & kStayReturn) ++returnsOnList;
    const int freed = std::max(0, freedPlaces);
    // With 10 entries before, 2 returns still listed and 4 places freed, 10 / 2 - 2 gives 3
    // places. Too many returns make the difference negative, which becomes 0.
    int places = std::clamp(lengthBefore / kReturnShareDivisor - returnsOnList, 0, freed);
    places = std::max(places, freed - newLeft);
    // This may exceed the freed places: with 6 entries left it asks for at least 4, even if only
    // one was freed.
    if (newLeft == 0) places = std::max(places, kListLengthWithoutNewCharacters - llist::count());
    return places;
}

int newCharactersLeft() {
    const std::vector<bool> listed = onTheList();
    int left = 0;
    for (int k = 1; k <= clist::characterCount(); ++k) {
        const std::int32_t id = clist::characterAtPosition(k);
        const ScoreRecord& record = scores::scoresOf(id);
        if (scores::passedAllExercises(record) || scores::isCompleted(record)) continue;
        // An id outside the slots has no flag in listed, so it counts as still to be added.
        if (id < 0 || id >= kCharacterSlots || !listed[std::size_t(id)]) ++left;
    }
    return left;
}

bool anyDue(int today) { return !dueCharacters(today).empty(); }

const AuditSummary& lastAudit() { return gSummary; }

void auditStarts() {
    gBuilding = AuditSummary{};
    holdWrites();
}

void auditCompleted(std::int32_t id) {
    rateCompletion(id, false);
    gBuilding.completed.insert(gBuilding.completed.begin(), id);  // the audit walks from the end
}

int auditBringsBack(int lengthBefore, int freedPlaces, void (*appendRow)(std::int32_t id)) {
    if (!bringingBackOn()) return 0;
    // Measured with the list as it stands, so the completed characters must be off it and the new
    // ones not yet added.
    const int places = placesForReturns(lengthBefore, freedPlaces, newCharactersLeft());
    if (places == 0) return 0;
    std::vector<std::int32_t> due = dueCharacters(calendar::today());
    int back = 0;
    for (std::int32_t id : due) {
        if (back == places) break;
        // As Add Word brings back a completed character: cleared record,
        // one fewer completed.
        scores::clearScores(id);
        clist::changeCompletedCount(-1);
        llist::appendToLearningList(id);
        if (appendRow) appendRow(id);
        beginStay(id);
        gBuilding.broughtBack.push_back(id);
        ++back;
    }
    return back;
}

void auditAdded(std::int32_t id) {
    beginStay(id);
    gBuilding.added.push_back(id);
}

void auditEnds() {
    releaseWrites();
    gSummary = gBuilding;
}

}  // namespace review
