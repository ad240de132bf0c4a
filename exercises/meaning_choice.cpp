/*
 * Sets the shared multiple-choice code up for meanings: one constant definition and one static
 * exercise object that the entry points work on.
 */
#include "exercises/meaning_choice.h"

#include "exercises/multiple_choice.h"

namespace KanjiMeaningMC {

namespace {

const ExerciseDefinition kDefinition = makeChoiceDefinition(ChoiceNames{ExerciseMeaningChoice, "KanjiMeaningMCWindow",
                                                      "KANJIMC_Select", "KanjiMC_Feedback",
                                                      u"Multiple Choice Hanzi:"});

// Outlives each window, so clearRunState has to reset what a run leaves.
ChoiceExercise gExercise = makeChoiceExercise(ChoiceKind::Meaning, "KanjiMeaningMC_PopupWindow");

}  // namespace

void open(int doAll) { openExerciseOf(gExercise, kDefinition, doAll); }

void setAutoprogress(int on) { setExerciseAutoprogress(gExercise.frame, on); }

}  // namespace KanjiMeaningMC
