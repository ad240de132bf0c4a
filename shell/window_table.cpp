/*
 * Routes the main window's requests to open, adjust or close other windows through two constant
 * tables of function pointers, so that a caller needs this one header and not those of the
 * exercises and browsing windows.
 */
#include "shell/window_table.h"

#include "browse/add_word.h"
#include "browse/review_window.h"
#include "exercises/grid_search.h"
#include "exercises/meaning_choice.h"
#include "exercises/pinyin_choice.h"
#include "exercises/stroke_order.h"
#include "exercises/tones.h"
#include "practice/writing_exercise.h"

namespace {

// One line per exercise, in ExerciseType order.
const ExerciseEntry kExercises[kExerciseCount] = {
    {KanjiMeaningMC::open, KanjiMeaningMC::setAutoprogress},  // meaning multiple choice
    {OnPronunMC::open, OnPronunMC::setAutoprogress},          // pinyin multiple choice
    {PinYinTones::open, PinYinTones::setAutoprogress},        // tones
    {StrokeOrderEx::open, StrokeOrderEx::setAutoprogress},    // stroke order
    {KanjiGrid::open, KanjiGrid::setAutoprogress},            // grid search
};

// Designated initialisers must keep the member order of BrowseEntries; a member left out stays
// null.
const BrowseEntries kBrowse = {
    .openAddWord = openAddWord,
    .openReview = openReview,
    .openWritingExercise = openWritingExercise,
    .closeReview = closeReview,
    .closeWritingExercise = closeWritingExercise,
    .closeAddWord = closeAddWord,
};

}  // namespace

// For -1 or 5 the result is the static entry, which outlives the call; its pointers are null, so
// test them before calling.
const ExerciseEntry& exerciseEntry(int type) {
    static const ExerciseEntry none{};
    return type >= 0 && type < kExerciseCount ? kExercises[type] : none;
}

const BrowseEntries& browseEntries() { return kBrowse; }
