// "Traditional Characters" in the Options menu of the real main window (in
// this process, headless): off by default, turned over by its command and
// stored, chosen at start from its slot, greyed while an exercise is open,
// and greyed with one line on standard error when "tchars.dat" is missing or
// damaged, while the program runs on as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "browse/progress_window.h"
#include "data/character_database.h"
#include "data/character_script.h"
#include "data/settings.h"
#include "exercises/exercise_type.h"
#include "platform/menu.h"
#include "shell/commands.h"
#include "shell/main_screen_services.h"
#include "shell/main_window.h"
#include "tests/support/chars_fixture.h"
#include "tests/support/program_test.h"

namespace {

enum class TraditionalFile { Whole, Missing, Damaged };

class TraditionalItem : public ProgramTest {
protected:
    void start(std::int32_t storedSlot, TraditionalFile file = TraditionalFile::Whole) {
        writeBytes(dir.file("chars.dat"), buildCharsDat({FixtureCharacter{}, FixtureCharacter{u'一', u"one", u"yi1", 1, {}},
                                                         FixtureCharacter{u'这', u"this", u"zhe4", 162, {}}}));
        std::vector<std::uint8_t> traditional = buildCharsDat(
            {FixtureCharacter{}, FixtureCharacter{u'一', u"one", u"yi1", 1, {}},
             FixtureCharacter{u'這', u"this", u"zhe4", 162, {}}});
        if (file == TraditionalFile::Damaged) traditional.resize(traditional.size() - 3);  // a cut-off stroke block
        if (file != TraditionalFile::Missing) writeBytes(dir.file("tchars.dat"), traditional);
        std::vector<std::int32_t> slots(settings::kSlotCount, settings::kNeverSet);
        for (int s = 15; s <= 20; ++s) slots[std::size_t(s)] = 1;
        for (int s = 34; s < settings::kSlotCount; ++s) slots[std::size_t(s)] = 0;
        slots[settings::kTraditionalCharacters] = storedSlot;
        writeWords(dir.file("penv.opt"), slots);
        testing::internal::CaptureStderr();
        main = startProgram();
        errors = testing::internal::GetCapturedStderr();
        ASSERT_NE(main, Window::None);
    }
    Menu* options() const { return menuBarPopup(mainMenuBar(), CommandOptionsMenu); }
    bool checked() const { return isMenuItemChecked(options(), CommandTraditionalCharacters); }
    bool enabled() const { return isMenuItemEnabled(options(), CommandTraditionalCharacters); }
    void toggle() { sendMessage(main, Msg::Command, makeCommand(CommandTraditionalCharacters), 0); }
    static char16_t shownForm() { return char16_t(chars::readCharacter(2)->character); }

    std::string errors;
};

TEST_F(TraditionalItem, OffByDefaultTurnedOverByItsCommandAndStored) {
    start(0);
    EXPECT_TRUE(errors.empty()) << errors;
    EXPECT_TRUE(enabled());
    EXPECT_FALSE(checked());
    EXPECT_EQ(shownForm(), u'这');

    toggle();
    EXPECT_TRUE(checked());
    EXPECT_EQ(settings::getSetting(settings::kTraditionalCharacters), 1);
    EXPECT_EQ(shownForm(), u'這');
    // The same id, meaning and reading: only the form differs.
    EXPECT_EQ(meaningOf(*chars::readCharacter(2)), u"this");

    toggle();
    EXPECT_FALSE(checked());
    EXPECT_EQ(settings::getSetting(settings::kTraditionalCharacters), 0);
    EXPECT_EQ(shownForm(), u'这');
}

// A window that drew its characters in one script does not stay open in the
// other: switching closes it, as Reset Database does.
TEST_F(TraditionalItem, SwitchingClosesTheProgressWindow) {
    start(0);
    sendMessage(main, Msg::Command, makeCommand(CommandProgress), 0);
    ASSERT_TRUE(isProgressWindowOpen());
    toggle();
    EXPECT_FALSE(isProgressWindowOpen());
}

TEST_F(TraditionalItem, StoredOnTheProgramStartsInTraditionalForms) {
    start(1);
    EXPECT_TRUE(checked());
    EXPECT_EQ(chars::selectedScript(), chars::Script::Traditional);
    EXPECT_EQ(shownForm(), u'這');
}

TEST_F(TraditionalItem, GreyedWhileAnExerciseIsOpen) {
    start(0);
    setOpenExercise(ExerciseGridSearch);
    EXPECT_FALSE(enabled());
    toggle();  // a command that still arrives changes nothing
    EXPECT_FALSE(checked());
    EXPECT_EQ(shownForm(), u'这');
    setOpenExercise(ExerciseNone);
    EXPECT_TRUE(enabled());
}

TEST_F(TraditionalItem, AMissingOrDamagedFileGreysItWithOneLineAndTheProgramRuns) {
    for (TraditionalFile file : {TraditionalFile::Missing, TraditionalFile::Damaged}) {
        SCOPED_TRACE(file == TraditionalFile::Missing ? "missing" : "damaged");
        start(1, file);
        EXPECT_FALSE(enabled());
        EXPECT_FALSE(checked());
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_NE(errors.find("tchars.dat"), std::string::npos) << errors;
        EXPECT_EQ(shownForm(), u'这');
        // The learner's choice is kept for when the file is whole again.
        EXPECT_EQ(settings::getSetting(settings::kTraditionalCharacters), 1);
        toggle();
        EXPECT_EQ(shownForm(), u'这');
        TearDown();
        main = Window::None;
    }
}

}  // namespace
