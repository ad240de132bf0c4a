#pragma once
// The windows the main window opens. An entry without a function is a
// window this build does not have yet: its button and menu item stay
// disabled, and the Do All Exercises sequence steps over a missing exercise.
#include "exercises/exercise_type.h"

struct ExerciseEntry {
    void (*open)(int doAll) = nullptr;              // doAll 1: opened by the sequence
    void (*setAutoprogress)(int on) = nullptr;      // the open window's flag
};

// type 0 to 4; anything else gives an empty entry.
const ExerciseEntry& exerciseEntry(int type);

struct BrowseEntries {
    void (*openAddWord)() = nullptr;
    void (*openReview)() = nullptr;
    void (*openWritingExercise)() = nullptr;         // stroke practice
};
const BrowseEntries& browseEntries();
