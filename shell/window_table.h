#pragma once
// The windows the main window opens: the five exercises, and the browsing
// windows.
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
    // Closing the windows that page through the Learning List (nothing when
    // they are not open).
    void (*closeReview)() = nullptr;
    void (*closeWritingExercise)() = nullptr;
    void (*closeAddWord)() = nullptr;
};
const BrowseEntries& browseEntries();
