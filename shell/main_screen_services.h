#pragma once
// What the main window offers the windows it opens (exercises, Review, stroke
// practice, Add Word) and the data layer's audit.
#include <cstdint>

// An exercise window calls this with its ExerciseType right after it opens
// and with -1 when it closes; it sets the Exercises and Options menu states.
void setOpenExercise(int exerciseType);
// Advances the Do All Exercises sequence (the "Do Exercises" button, command
// 50000, and every exercise opened by the sequence when it ends).
void runExerciseSequence();
// Repaints the statistics and re-reads the character shown in the detail pane.
void refreshMainScreen();
// Appends a row for the character to the learning-list view (Add Word).
void appendCharacterRow(std::int32_t id);
