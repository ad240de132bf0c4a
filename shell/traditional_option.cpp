#include "shell/traditional_option.h"

#include "browse/progress_window.h"
#include "data/character_script.h"
#include "data/settings.h"
#include "platform/menu.h"
#include "platform/program_files.h"
#include "platform/program_identity.h"
#include "platform/text.h"
#include "shell/commands.h"
#include "shell/main_screen.h"
#include "shell/window_table.h"

namespace {

// Whether "tchars.dat" passed the start-up check, and whether an exercise is open.
bool gAvailable = false;
bool gExerciseOpen = false;

Menu* optionsMenu(Window menuBar) { return menuBarPopup(menuBar, CommandOptionsMenu); }

bool optionOn() { return settings::getSetting(settings::kTraditionalCharacters) == 1; }

// The script the readers and the Chinese face follow; simplified when the
// traditional database cannot be used.
bool applyScript(bool traditional) {
    const bool usable = traditional && chars::traditionalDatabaseUsable();
    chars::selectScript(usable ? chars::Script::Traditional : chars::Script::Simplified);
    text::setTaiwanShapes(usable);
    return usable;
}

}  // namespace

void prepareTraditionalOption(Window menuBar) {
    chars::forgetScriptCheck();  // a new start checks the file as it is now
    const bool usable = chars::traditionalDatabaseUsable();
    gAvailable = usable;
    if (!usable)
        sayOnStandardError("the traditional character database \"%s\" is missing or cannot be read; "
                           "\"Traditional Characters\" is not available",
                           programFile(chars::kTraditionalDatabase).c_str());
    const bool on = applyScript(optionOn());
    Menu* options = optionsMenu(menuBar);
    checkMenuItem(options, CommandTraditionalCharacters, on);
    enableMenuItem(options, CommandTraditionalCharacters, usable && !gExerciseOpen);
}

void toggleTraditionalCharacters(Window menuBar) {
    if (!gAvailable || gExerciseOpen) return;
    const bool on = !optionOn();
    settings::setSetting(settings::kTraditionalCharacters, on ? 1 : 0);
    applyScript(on);
    checkMenuItem(optionsMenu(menuBar), CommandTraditionalCharacters, on);
    // Review, stroke practice, Add Word and Progress hold the characters they
    // read (glyphs, strokes, search tables) in the other script: they close,
    // as they do when the Learning List is reset. The main screen stays.
    browseEntries().closeReview();
    browseEntries().closeWritingExercise();
    browseEntries().closeAddWord();
    closeProgressWindow();
    relabelLearningListView();
}

void enableTraditionalItem(Window menuBar, bool noExerciseOpen) {
    gExerciseOpen = !noExerciseOpen;
    enableMenuItem(optionsMenu(menuBar), CommandTraditionalCharacters, noExerciseOpen && gAvailable);
}
