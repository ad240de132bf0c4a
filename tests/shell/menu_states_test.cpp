// The menu states an exercise window sets through setOpenExercise, and the
// autoprogress toggle, on the real main window in this process (headless).
#include <gtest/gtest.h>

#include "exercises/exercise_type.h"
#include "platform/backend.h"
#include "platform/menu.h"
#include "shell/main_screen_services.h"
#include "shell/main_window.h"
#include "data/settings.h"
#include "shell/commands.h"
#include "platform/inspect.h"
#include "tests/support/chars_fixture.h"
#include "tests/support/program_test.h"

namespace {

class MenuStates : public ProgramTest {
protected:
    void SetUp() override {
        // The database has to be in place before the program starts. The blank record takes index
        // 0, so "first" gets id 1 and "second" id 2.
        writeBytes(dir.file("chars.dat"),
                   buildCharsDat({FixtureCharacter{}, FixtureCharacter{u'一', u"first", u"yi1", 1, {}},
                                  FixtureCharacter{u'二', u"second", u"er4", 1, {}}}));
        ASSERT_NE(startProgram(), Window::None);
        ASSERT_NE(mainMenuBar(), Window::None);
    }

    Menu* exercises() const { return menuBarPopup(mainMenuBar(), CommandExercisesMenu); }
    Menu* options() const { return menuBarPopup(mainMenuBar(), CommandOptionsMenu); }
    // Sends the command straight to the main window, bypassing the menu, so a test can issue it
    // even while its item is grayed.
    void command(int id) { sendMessage(main, Msg::Command, makeCommand(id), 0); }
};

TEST_F(MenuStates, AnOpenExerciseGraysTheExercisesAndOffersItsAutoprogress) {
    // At start the Exercises items are enabled.
    for (int c = CommandDoAll; c <= CommandStrokePractice; ++c) EXPECT_TRUE(isMenuItemEnabled(exercises(), c)) << c;

    // Slot 16 plus the exercise type holds that exercise's autoprogress flag. Only the tones flag
    // is cleared, and before the exercise opens; the other two cases expect a check mark from the
    // settings a fresh start leaves.
    settings::setSetting(16 + ExerciseTones, 0);
    struct Case {
        int type;
        bool checked;
    };
    // The cases follow one another without closing in between, so the check mark must go on, off
    // and on again with each type's own flag.
    for (Case c : {Case{ExercisePinyinChoice, true}, Case{ExerciseTones, false}, Case{ExerciseGridSearch, true}}) {
        setOpenExercise(c.type);
        for (int item = CommandDoAll; item <= CommandStrokePractice; ++item)
            EXPECT_FALSE(isMenuItemEnabled(exercises(), item)) << "type " << c.type << " item " << item;
        EXPECT_TRUE(isMenuItemEnabled(options(), CommandAutoprogress)) << c.type;
        EXPECT_EQ(isMenuItemChecked(options(), CommandAutoprogress), c.checked) << c.type;
    }

    // Closing the exercise must undo both effects: the exercise items come back and the
    // autoprogress item is grayed again.
    setOpenExercise(ExerciseNone);
    for (int c = CommandDoAll; c <= CommandStrokePractice; ++c) EXPECT_TRUE(isMenuItemEnabled(exercises(), c)) << c;
    EXPECT_FALSE(isMenuItemEnabled(options(), CommandAutoprogress));
    // Never touched by an exercise.
    EXPECT_TRUE(isMenuItemEnabled(options(), CommandResetDatabase));
    EXPECT_TRUE(isMenuItemEnabled(menuBarPopup(mainMenuBar(), CommandAboutMenu), CommandAbout));
    EXPECT_TRUE(isMenuItemEnabled(menuBarPopup(mainMenuBar(), CommandAboutMenu), CommandHelp));
}

TEST_F(MenuStates, TogglingAutoprogressChangesOnlyTheOpenExercisesSlot) {
    // All five slots start at 1, so a toggle that writes to a neighbouring slot shows up as a 0
    // there.
    for (int slot = 16; slot <= 20; ++slot) settings::setSetting(slot, 1);
    setOpenExercise(ExercisePinyinChoice);
    command(CommandAutoprogress);
    // Slot 17 is 16 plus the type of the pinyin choice exercise opened above.
    EXPECT_EQ(settings::getSetting(17), 0);
    EXPECT_FALSE(isMenuItemChecked(options(), CommandAutoprogress));
    for (int slot : {16, 18, 19, 20}) EXPECT_EQ(settings::getSetting(slot), 1) << slot;

    command(CommandAutoprogress);
    EXPECT_EQ(settings::getSetting(17), 1);
    EXPECT_TRUE(isMenuItemChecked(options(), CommandAutoprogress));

    // With no exercise open only the check mark follows.
    setOpenExercise(ExerciseNone);
    // Slot 17 now differs from the others, so the final loop notices if the command still writes
    // to the slot of the exercise that was just closed.
    settings::setSetting(17, 0);
    command(CommandAutoprogress);
    EXPECT_TRUE(isMenuItemChecked(options(), CommandAutoprogress));
    for (int slot = 16; slot <= 20; ++slot) EXPECT_EQ(settings::getSetting(slot), slot == 17 ? 0 : 1) << slot;
}

// The shown position starts at 0 with no character drawn, so the first
// refresh (after an exercise or an audit) shows the character at position 0.
TEST_F(MenuStates, TheFirstRefreshShowsTheCharacterAtPositionZero) {
    Window pane = Window::None;
    // The pane is recognised by its class and its offset of 82 from the main window's top, as
    // other children may share the class.
    for (Window child : childWindows(main))
        if (windowClassName(child) == "FWClass" && windowRect(child).top == windowRect(main).top + 82) pane = child;
    ASSERT_NE(pane, Window::None);
    // Painting has to finish before the texts are checked, here and after the refresh; this first
    // pass shows that the labels alone are drawn at start.
    paintPendingWindows();
    EXPECT_TRUE(windowShowsText(pane, u"Meaning:"));
    EXPECT_FALSE(windowShowsText(pane, u"first"));
    refreshMainScreen();
    paintPendingWindows();
    EXPECT_TRUE(windowShowsText(pane, u"first"));
    EXPECT_TRUE(windowShowsText(pane, u"yi1"));
}

}  // namespace
