#include "exercises/on_pronun_mc.h"

#include "exercises/multiple_choice.h"

namespace OnPronunMC {

namespace {

// Settings slot 21: how pinyin is shown. Both of its values show the same
// numbered pinyin, so it is only carried from opening to closing.
constexpr int kPinyinDisplaySlot = 21;

const ExerciseSpec kSpec = [] {
    ExerciseSpec spec = makeChoiceSpec(ChoiceNames{ExercisePinyinChoice, "OnPronunMCWindow", "ONPRNUNMC_Select",
                                                   "OnPronunMC_Feedback", u"Pronunciation Multiple Choice:"});
    spec.extraSettingSlots[0] = kPinyinDisplaySlot;
    return spec;
}();

ChoiceExercise gExercise = makeChoiceExercise(ChoiceKind::Pinyin, "OnPronunMC_PopupWindow");

}  // namespace

void open(int doAll) { openChoiceExercise(gExercise, kSpec, doAll); }

void setAutoprogress(int on) { setExerciseAutoprogress(gExercise.frame, on); }

}  // namespace OnPronunMC
