#pragma once
// The exercises that ask for a pronunciation say it after a right answer,
// when "Speak Pinyin" is on.
#include "exercises/exercise_frame.h"

// The asked character's readings (an ExerciseDefinition's rightAnswer hook).
void speakAnsweredReadings(ExerciseFrame& frame);
