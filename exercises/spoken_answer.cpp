/*
 * Fits speakReadingsIfOn to the frame's hook signature by passing the current character.
 */
#include "exercises/spoken_answer.h"

#include "widgets/speak_readings.h"

void speakAnsweredReadings(ExerciseFrame& frame) { speakReadingsIfOn(frame.current); }
