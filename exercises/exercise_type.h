#pragma once
// Which exercise is open. The numbers are also the exercises' ScoreRecord
// slots and name their autoprogress settings (settings::autoprogressSlot).
enum ExerciseType : int {
    ExerciseNone = -1,
    ExerciseMeaningChoice = 0,   // KanjiMeaningMC
    ExercisePinyinChoice = 1,    // OnPronunMC
    ExerciseTones = 2,           // PinYinTones
    ExerciseStrokeOrder = 3,     // StrokeOrderEx
    ExerciseGridSearch = 4,      // KanjiGrid
};
constexpr int kExerciseCount = 5;
