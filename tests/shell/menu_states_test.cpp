// The menu states an exercise window sets through setOpenExercise, and the
// autoprogress toggle, on the real main window in this process (headless).
#include <gtest/gtest.h>

#include "exercises/exercise_type.h"
#include "platform/backend.h"
#include "platform/menu.h"
#include "shell/main_screen_services.h"
#include "shell/main_window.h"
#include "data/settings.h"
#include "shell/window_table.h"
#include "platform/inspect.h"
#include "tests/support/chars_fixture.h"
#include "tests/support/program_test.h"

namespace {

constexpr int kExercises = 40001;
constexpr int kOptions = 40002;
constexpr int kAbout = 40004;
constexpr int kAutoprogress = 50008;

class MenuStates : public ProgramTest {
protected:
    void SetUp() override {
        writeBytes(dir.file("chars.dat"),
                   buildCharsDat({FixtureCharacter{}, FixtureCharacter{u'一', u"first", u"yi1", 1, {}},
                                  FixtureCharacter{u'二', u"second", u"er4", 1, {}}}));
        ASSERT_NE(startProgram(), Window::None);
        ASSERT_NE(mainMenuBar(), Window::None);
    }

    Menu* exercises() const { return menuBarPopup(mainMenuBar(), kExercises); }
    Menu* options() const { return menuBarPopup(mainMenuBar(), kOptions); }
    void command(int id) { sendMessage(main, Msg::Command, makeCommand(id), 0); }

    // Whether this build has the window behind an Exercises item: every
    // exercise; stroke practice may still be missing.
    static bool windowExists(int command) {
        if (command == 50006) return browseEntries().openWritingExercise != nullptr;
        return true;
    }
};

TEST_F(MenuStates, AnOpenExerciseGraysTheExercisesAndOffersItsAutoprogress) {
    // At start the Exercises items are enabled.
    for (int c = 50000; c <= 50006; ++c) EXPECT_EQ(isMenuItemEnabled(exercises(), c), windowExists(c)) << c;

    settings::setSetting(16 + ExerciseTones, 0);
    struct Case {
        int type;
        bool checked;
    };
    for (Case c : {Case{ExercisePinyinChoice, true}, Case{ExerciseTones, false}, Case{ExerciseGridSearch, true}}) {
        setOpenExercise(c.type);
        for (int item = 50000; item <= 50006; ++item)
            EXPECT_FALSE(isMenuItemEnabled(exercises(), item)) << "type " << c.type << " item " << item;
        EXPECT_TRUE(isMenuItemEnabled(options(), kAutoprogress)) << c.type;
        EXPECT_EQ(isMenuItemChecked(options(), kAutoprogress), c.checked) << c.type;
    }

    setOpenExercise(ExerciseNone);
    for (int c = 50000; c <= 50006; ++c) EXPECT_EQ(isMenuItemEnabled(exercises(), c), windowExists(c)) << c;
    EXPECT_FALSE(isMenuItemEnabled(options(), kAutoprogress));
    // Never touched by an exercise.
    EXPECT_TRUE(isMenuItemEnabled(options(), 50009));
    EXPECT_TRUE(isMenuItemEnabled(menuBarPopup(mainMenuBar(), kAbout), 41001));
    EXPECT_TRUE(isMenuItemEnabled(menuBarPopup(mainMenuBar(), kAbout), 41003));
}

TEST_F(MenuStates, TogglingAutoprogressChangesOnlyTheOpenExercisesSlot) {
    for (int slot = 16; slot <= 20; ++slot) settings::setSetting(slot, 1);
    setOpenExercise(ExercisePinyinChoice);
    command(kAutoprogress);
    EXPECT_EQ(settings::getSetting(17), 0);
    EXPECT_FALSE(isMenuItemChecked(options(), kAutoprogress));
    for (int slot : {16, 18, 19, 20}) EXPECT_EQ(settings::getSetting(slot), 1) << slot;

    command(kAutoprogress);
    EXPECT_EQ(settings::getSetting(17), 1);
    EXPECT_TRUE(isMenuItemChecked(options(), kAutoprogress));

    // With no exercise open only the check mark follows.
    setOpenExercise(ExerciseNone);
    settings::setSetting(17, 0);
    command(kAutoprogress);
    EXPECT_TRUE(isMenuItemChecked(options(), kAutoprogress));
    for (int slot = 16; slot <= 20; ++slot) EXPECT_EQ(settings::getSetting(slot), slot == 17 ? 0 : 1) << slot;
}

// The shown position starts at 0 with no character drawn, so the first
// refresh (after an exercise or an audit) shows the character at position 0.
TEST_F(MenuStates, TheFirstRefreshShowsTheCharacterAtPositionZero) {
    Window pane = Window::None;
    for (Window child : childWindows(main))
        if (windowClassName(child) == "FWClass" && windowRect(child).top == windowRect(main).top + 82) pane = child;
    ASSERT_NE(pane, Window::None);
    paintPendingWindows();
    EXPECT_TRUE(windowShowsText(pane, u"Meaning:"));
    EXPECT_FALSE(windowShowsText(pane, u"first"));
    refreshMainScreen();
    paintPendingWindows();
    EXPECT_TRUE(windowShowsText(pane, u"first"));
    EXPECT_TRUE(windowShowsText(pane, u"yi1"));
}

}  // namespace
