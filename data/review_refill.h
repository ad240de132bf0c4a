#pragma once
// How the audit brings completed characters back when they are due, and
// what one audit did (for the note after a round of exercises).
#include <cstdint>
#include <vector>

namespace review {

// At most this share of the Learning List's places is held by characters
// back for review, so that new characters keep coming: with no limit,
// reviews fill the list and a learner meets only a few hundred characters
// in a year.
constexpr int kReturnShareDivisor = 2;

// The completed characters (slot 19) whose due day has come and that are
// not on the Learning List, lowest recall probability first (ties: lower
// id). Completed characters without a schedule get one first.
std::vector<std::int32_t> dueCharacters(int today);

// Once no new character is left, the list grows back to this length with
// due characters as they fall due (else it would shrink with every
// completion until it is empty, and nothing could come back any more).
constexpr int kListLengthWithoutNewCharacters = 10;

// How many of the freed places go to characters back for review: at most
// half the list's length before the audit, less those returns still on the
// list, and at most the freed places; places no new character can take go
// to returns as well, and with no new character left the list is topped up
// to kListLengthWithoutNewCharacters. newLeft: the characters the refill
// could still add.
int placesForReturns(int lengthBefore, int freedPlaces, int newLeft);
// The characters the refill could still add: neither completed, nor passed
// in all five exercises, nor on the list.
int newCharactersLeft();
// Characters due now that could come back (the list may be empty).
bool anyDue(int today);

struct AuditSummary {
    std::vector<std::int32_t> completed;    // in Learning List order
    std::vector<std::int32_t> broughtBack;  // in the order they came back
    std::vector<std::int32_t> added;        // new characters, in character order
};
const AuditSummary& lastAudit();

// The audit's hooks, in the order it calls them.
void auditStarts();
// A character passed all five exercises and leaves the list completed.
void auditCompleted(std::int32_t id);
// Brings back the due characters into the freed places (nothing while the
// option is off); appendRow adds each to the main screen's list view.
// Returns how many came back.
int auditBringsBack(int lengthBefore, int freedPlaces, void (*appendRow)(std::int32_t id));
// A new character came on the list.
void auditAdded(std::int32_t id);
void auditEnds();

}  // namespace review
