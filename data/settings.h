#pragma once
// The persistent options: 69 signed 32-bit slots in "penv.opt", written
// through to the file on every change.

namespace settings {

constexpr int kSlotCount = 69;
constexpr int kNeverSet = -65000;
constexpr int kNoSlot = -1;  // getSetting(kNoSlot) is -1; callers pass it for "none"

// The slots the program uses, by what they hold.
// 1 = answer the Reset Database question with Yes without asking.
constexpr int kSkipResetDatabaseQuestion = 0;
// The Review window's offset from the main window's corner (x, then y).
constexpr int kReviewOffsetX = 3;
constexpr int kReviewOffsetY = 4;
// Autoprogress of each exercise (1 = on): slot 16 + ExerciseType, 16 to 20.
constexpr int kFirstAutoprogress = 16;
constexpr int autoprogressSlot(int exerciseType) { return kFirstAutoprogress + exerciseType; }
// The pinyin multiple choice exercise's display option.
constexpr int kPinyinChoiceDisplay = 21;
// The tones exercise's option flag (read by nobody).
constexpr int kTonesOption = 22;
// The grid search's option flag (kept, not used).
constexpr int kGridSearchOption = 23;
// The first state of the Review window's "Stroke Nums" check box.
constexpr int kReviewStrokeNumbers = 27;
// 1 = answer Add Word's "already on the Learning List" question with Yes.
constexpr int kSkipAddCopyQuestion = 31;
// 1 = answer Add Word's "successfully completed" question with Yes.
constexpr int kSkipResetCompletedQuestion = 32;
// "Speak Pinyin" of the Options menu, stored inverted: 0 = the readings are
// spoken by themselves (after a right answer, when Review shows a
// character), 1 = only when the learner taps them. Files made before the
// option hold 0 here, so it starts on.
constexpr int kSpeakPinyinOff = 34;
// "Review Completed Characters" of the Options menu, stored inverted: 0 =
// completed characters come back to the Learning List when they are due.
// Files made before the option hold 0 here, so it starts on.
constexpr int kReviewCompletedOff = 40;
// "Traditional Characters" of the Options menu: 1 = every character is
// shown, asked and judged in its traditional form ("tchars.dat"), 0 = in
// its simplified form, as before the option (files made before it hold 0).
constexpr int kTraditionalCharacters = 36;

void loadSettings();
int getSetting(int slot);          // slot -1 returns -1
void setSetting(int slot, int value);
void saveSettings();

}  // namespace settings
