#include "exercises/pinyin_choice.h"

#include "data/settings.h"
#include "exercises/multiple_choice.h"
#include "exercises/spoken_answer.h"

namespace OnPronunMC {

namespace {

const ExerciseDefinition kDefinition = [] {
    ExerciseDefinition definition = makeChoiceDefinition(ChoiceNames{ExercisePinyinChoice, "OnPronunMCWindow", "ONPRNUNMC_Select",
                                                   "OnPronunMC_Feedback", u"Pronunciation Multiple Choice:"});
    // How pinyin is shown: both values show the same numbered pinyin, so the
    // slot is only carried from opening to closing.
    definition.extraSettingSlots[0] = settings::kPinyinChoiceDisplay;
    definition.rightAnswer = speakAnsweredReadings;
    definition.answerShown = speakAnsweredReadings;
    return definition;
}();

ChoiceExercise gExercise = makeChoiceExercise(ChoiceKind::Pinyin, "OnPronunMC_PopupWindow");

}  // namespace

void open(int doAll) { openExerciseOf(gExercise, kDefinition, doAll); }

void setAutoprogress(int on) { setExerciseAutoprogress(gExercise.frame, on); }

}  // namespace OnPronunMC
