// "Speak Pinyin" in the Options menu of the real main window (in this
// process, headless): checked as its settings slot says, turned over by its
// command, left alone by the exercises' menu states.
#include <gtest/gtest.h>

#include <vector>

#include "data/settings.h"
#include "exercises/exercise_type.h"
#include "platform/menu.h"
#include "platform/speech.h"
#include "shell/main_screen_services.h"
#include "shell/main_window.h"
#include "tests/support/chars_fixture.h"
#include "tests/support/program_test.h"

namespace {

constexpr int kOptions = 40002;
constexpr int kSpeakPinyin = 50010;

class SpeakPinyinItem : public ProgramTest {
protected:
    void start(std::int32_t storedSlot) {
        writeBytes(dir.file("chars.dat"), buildCharsDat({FixtureCharacter{}, FixtureCharacter{u'一', u"one", u"yi1", 1, {}}}));
        std::vector<std::int32_t> slots(settings::kSlotCount, settings::kNeverSet);
        for (int s = 15; s <= 20; ++s) slots[std::size_t(s)] = 1;
        slots[settings::kSpeakPinyinOff] = storedSlot;
        writeWords(dir.file("penv.opt"), slots);
        ASSERT_NE(startProgram(), Window::None);
    }
    bool checked() const { return isMenuItemChecked(menuBarPopup(mainMenuBar(), kOptions), kSpeakPinyin); }
    bool enabled() const { return isMenuItemEnabled(menuBarPopup(mainMenuBar(), kOptions), kSpeakPinyin); }
    void toggle() { sendMessage(main, Msg::Command, makeCommand(kSpeakPinyin), 0); }
};

TEST_F(SpeakPinyinItem, OnInFilesOfOlderProgramsAndTurnedOverByItsCommand) {
    start(0);
    EXPECT_TRUE(checked());
    EXPECT_EQ(enabled(), speechAvailable());
    toggle();
    EXPECT_FALSE(checked());
    EXPECT_EQ(settings::getSetting(settings::kSpeakPinyinOff), 1);
    // An exercise opening and closing leaves the item as it is.
    setOpenExercise(ExerciseTones);
    setOpenExercise(ExerciseNone);
    EXPECT_FALSE(checked());
    toggle();
    EXPECT_TRUE(checked());
    EXPECT_EQ(settings::getSetting(settings::kSpeakPinyinOff), 0);
}

TEST_F(SpeakPinyinItem, UncheckedWhenStoredOff) {
    start(1);
    EXPECT_FALSE(checked());
}

}  // namespace
