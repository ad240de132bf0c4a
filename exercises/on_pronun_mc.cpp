#include "exercises/on_pronun_mc.h"

#include "data/settings.h"
#include "exercises/multiple_choice.h"
#include "exercises/spoken_answer.h"

namespace OnPronunMC {

namespace {

const ExerciseSpec kSpec = [] {
    ExerciseSpec spec = makeChoiceSpec(ChoiceNames{ExercisePinyinChoice, "OnPronunMCWindow", "ONPRNUNMC_Select",
                                                   "OnPronunMC_Feedback", u"Pronunciation Multiple Choice:"});
    // How pinyin is shown: both values show the same numbered pinyin, so the
    // slot is only carried from opening to closing.
    spec.extraSettingSlots[0] = settings::kPinyinChoiceDisplay;
    spec.rightAnswer = speakAnsweredReadings;
    return spec;
}();

ChoiceExercise gExercise = makeChoiceExercise(ChoiceKind::Pinyin, "OnPronunMC_PopupWindow");

}  // namespace

void open(int doAll) { openExerciseOf(gExercise, kSpec, doAll); }

void setAutoprogress(int on) { setExerciseAutoprogress(gExercise.frame, on); }

}  // namespace OnPronunMC
