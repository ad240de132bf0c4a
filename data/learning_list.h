#pragma once
// The Learning List "llist.dat": the character ids under study, in the order
// they were added (duplicates allowed), and the audit that moves characters
// that passed all five exercises off it and refills it.
#include <cstdint>

namespace llist {

int count();
// The id at a 0-based position. A negative position is returned unchanged
// (so -1 passes through as "no position"); a position past the end gives -1.
std::int32_t at(int position);
int isEmpty();
int isOnLearningList(std::int32_t id);
void appendToLearningList(std::int32_t id);
void removeFromLearningList(int position);
// The audit removes several entries and saves once at its end.
void removeWithoutSaving(int position);
void loadLearningList();
void saveLearningList();
void writeDefaultLearningList();

// The main screen's list view follows the audit's changes through these.
struct MainScreenCallbacks {
    void (*removeCharacterRow)(int row) = nullptr;
    void (*appendCharacterRow)(std::int32_t id) = nullptr;
    void (*refreshMainScreen)() = nullptr;
};
void setMainScreenCallbacks(const MainScreenCallbacks& callbacks);

void AuditLearningList();

// Releases every entry (program end, tests).
void releaseLearningList();

}  // namespace llist
