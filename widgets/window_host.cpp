/*
 * Forwards calls to the function pointers in one file-wide table. Each forwarder tests its pointer
 * first, so calls made before install do nothing.
 */
#include "widgets/window_host.h"

namespace host {

namespace {
Table gTable;
}

// Copies the whole table, so an entry left empty in a later install clears the earlier one.
void install(const Table& table) { gTable = table; }
const Table& table() { return gTable; }

Window mainWindow() { return gTable.mainWindow; }
const BitmapLibrary* skins() { return gTable.skins; }
const BitmapLibrary* pictures() { return gTable.pictures; }

void setOpenExercise(int exerciseType) {
    if (gTable.setOpenExercise) gTable.setOpenExercise(exerciseType);
}
void runExerciseSequence() {
    if (gTable.runExerciseSequence) gTable.runExerciseSequence();
}
void refreshMainScreen() {
    if (gTable.refreshMainScreen) gTable.refreshMainScreen();
}
void repaintStatistics() {
    if (gTable.repaintStatistics) gTable.repaintStatistics();
}
void appendCharacterRow(std::int32_t id) {
    if (gTable.appendCharacterRow) gTable.appendCharacterRow(id);
}

}  // namespace host
