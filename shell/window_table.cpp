#include "shell/window_table.h"

namespace {

// One line per exercise, in ExerciseType order.
const ExerciseEntry kExercises[kExerciseCount] = {
    {},  // meaning multiple choice
    {},  // pinyin multiple choice
    {},  // tones
    {},  // stroke order
    {},  // grid search
};

const BrowseEntries kBrowse = {};

}  // namespace

const ExerciseEntry& exerciseEntry(int type) {
    static const ExerciseEntry none{};
    return type >= 0 && type < kExerciseCount ? kExercises[type] : none;
}

const BrowseEntries& browseEntries() { return kBrowse; }
