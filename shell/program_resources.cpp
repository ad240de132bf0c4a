// The program's resources, compiled into it.
#include "shell/program_resources.h"

#include "platform/resources.h"
#include "shell/commands.h"

namespace {

// The menu bar's captions.
constexpr int kExercisesCaption = 104;
constexpr int kAboutCaption = 110;
constexpr int kOptionsCaption = 111;

// The title is loaded by id at start-up; the captions are reached through the ids in kMenuBar.
const StringResource kStrings[] = {
    {kTitleString, u"Penvesta Chinese (Traditional)"},
    {kExercisesCaption, u"Exercises"},
    {kAboutCaption, u"About"},
    {kOptionsCaption, u"Options"},
};

// The order of the popups matters: kMenuBar picks them by position, 0 for the exercises, 1 for the
// options and 2 for About. A popup inserted or moved here needs those numbers changed too.
const MenuTemplate kMenu{{
    PopupTemplate{{
        {CommandDoAll, u"Do All Exercises"},
        {0, u""},
        {CommandMeaning, u"Meaning Multichoice"},
        {CommandPinyin, u"Pinyin Multichoice"},
        {CommandTones, u"Tones Exercise"},
        {CommandStrokeOrder, u"Stroke Order"},
        {CommandGridSearch, u"Grid Search"},
        {0, u""},
        {CommandStrokePractice, u"Stroke Practice"},
    }},
    PopupTemplate{{
        {CommandAutoprogress, u"Autoprogress this exercise"},
        {CommandSpeakPinyin, u"Speak Pinyin"},
        {CommandTraditionalCharacters, u"Traditional Characters"},
        {0, u""},
        {CommandResetDatabase, u"Reset Database"},
        {0, u""},
        {CommandReviewCompleted, u"Review Completed Characters"},
        {CommandProgress, u"Progress"},
    }},
    PopupTemplate{{
        {CommandAbout, u"About.."},
        {CommandHelp, u"Help.."},
    }},
}};

// Each entry holds a command id, a caption's string id and a popup's position in kMenu. The option
// files find their popup by the command id, CommandOptionsMenu.
const MenuBarTemplate kMenuBar{kMainMenu,
                               {{CommandExercisesMenu, kExercisesCaption, 0},
                                {CommandOptionsMenu, kOptionsCaption, 1},
                                {CommandAboutMenu, kAboutCaption, 2}}};

// The message loop tries these on the main window before ordinary dispatch, but passes over a key
// the focused text field takes: there Ctrl+A selects text instead of opening About.
const AcceleratorTable kAccelerators{{
    {'A', ModControl, CommandAbout},
    {'Q', ModControl, CommandCtrlQ},
    {KeyF1, 0, CommandHelp},
}};

constexpr char16_t kAboutText[] =
    u"\uFEFF"
    u"Penvesta Chinese (Traditional) teaches the 1000 most common simplified Chinese characters (hanzi). "
    u"The program teaches each hanzi's meaning, pronunciations and stroke order. "
    u"With \"Traditional Characters\" in the Options menu it teaches the same hanzi in their traditional "
    u"forms, as Taiwan writes them.\r\n\r\n"
    u"The program is structured around a Learning List which contains a subset of the total 1000 hanzi. "
    u"Characters move off the Learning List only after the correct answer is given in each exercise - "
    u"one wrong answer and all exercises must be attempted again.\r\n\r\n"
    u"Penvesta Chinese, 2026. Credits for the character data: CREDITS.txt in the program folder.";

// The menu and the menu bar can share the id kMainMenu because each kind has its own table.
const MenuResource kMenus[] = {{kMainMenu, &kMenu}};
const MenuBarResource kMenuBars[] = {{kMainMenu, &kMenuBar}};
const AcceleratorResource kAcceleratorTables[] = {{kMainAccelerators, &kAccelerators}};
// sizeof counts bytes, so halving gives char16_t units and the 1 removes the closing zero: u"ab"
// takes 6 bytes, and 6 / 2 - 1 = 2. The leading U+FEFF stays part of the text.
const TypedResource kTyped[] = {
    {"TEXT", kAboutTextResource, std::u16string_view(kAboutText, sizeof(kAboutText) / 2 - 1)},
};

}  // namespace

// Must run before the first loadString, which start-up calls for the window title. The tables have
// static storage, so pointers into them hold until the program ends.
void installProgramResources() {
    installResources(ResourceTable{kStrings, kMenus, kMenuBars, kAcceleratorTables, kTyped});
}
