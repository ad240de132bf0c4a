#pragma once
// What the main window offers the windows it opens (exercises, Review,
// stroke practice, Add Word). The shell fills the table once at start-up;
// the windows call through it, so they never depend on the shell itself.
// Every entry may be left empty: calling an empty one does nothing (and the
// getters give null), which is what a window run alone in a test sees.
#include <cstdint>

#include "platform/bitmap_library.h"
#include "platform/window.h"

namespace host {

struct Table {
    Window mainWindow{};                         // owner of every pop-up window
    const BitmapLibrary* skins = nullptr;        // "ag.dll"
    const BitmapLibrary* pictures = nullptr;     // "picmain.dll"
    // An exercise window calls this with its ExerciseType right after it
    // opens and with -1 when it closes (menu states, autoprogress item).
    void (*setOpenExercise)(int exerciseType) = nullptr;
    // Advances the Do All Exercises sequence (called by an exercise that was
    // opened by the sequence when it closes).
    void (*runExerciseSequence)() = nullptr;
    // Repaints the statistics and re-reads the character in the detail pane.
    void (*refreshMainScreen)() = nullptr;
    // Repaints the statistics alone (the counts as they are now).
    void (*repaintStatistics)() = nullptr;
    // Appends a row for the character to the Learning List view.
    void (*appendCharacterRow)(std::int32_t id) = nullptr;
};

void install(const Table& table);
const Table& table();

Window mainWindow();
const BitmapLibrary* skins();
const BitmapLibrary* pictures();
void setOpenExercise(int exerciseType);
void runExerciseSequence();
void refreshMainScreen();
void repaintStatistics();
void appendCharacterRow(std::int32_t id);

}  // namespace host
