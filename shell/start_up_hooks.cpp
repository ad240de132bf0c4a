// The start-up checks of the main window's creation: the screen size, then
// the Chinese font, then the character database.
#include "shell/start_up.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/character_database.h"
#include "data/settings.h"
#include "platform/program_files.h"
#include "platform/program_identity.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/unicode.h"
#include "widgets/dialogs/message_box.h"

namespace {

int gEndedOnPurpose = -1;  // the exit status, -1: not ended by a check

// The screen the program's windows are laid out for.
bool screenIsHandheldSize() {
    Size screen = screenSize();
    return screen.cx == 240 && screen.cy == 320;
}

bool chineseFontInstalled() {
    std::vector<std::string> families = text::fontFamilies();
    return std::find(families.begin(), families.end(), "MingLiU") != families.end();
}

}  // namespace

bool startUpEndedOnPurpose(int& exitCode) {
    if (gEndedOnPurpose < 0) return false;
    exitCode = gEndedOnPurpose;
    return true;
}

void endStartUpOnPurpose(int exitCode) { gEndedOnPurpose = exitCode; }

void resetStartUpEnd() { gEndedOnPurpose = -1; }

bool passStartUpChecks(Window mainWindow) {
    endStartUpOnPurpose(0);  // either question may end it, by the learner's choice
    if (!screenIsHandheldSize() &&
        showMessageBox(mainWindow,
                       u"Penvesta Chinese is designed to run on a device with a 240x320 pixel screen!\n\n"
                       u"Click 'Yes' to start Penvesta Chinese anyway. Click 'No' to exit.",
                       MessageBoxYesNo, settings::kNoSlot) == MessageBoxNo)
        return false;
    if (!chineseFontInstalled() &&
        showMessageBox(mainWindow,
                       u"The Chinese fonts required to run Penvesta Chinese are currently not installed on this "
                       u"device.\n\nClick 'Yes' to start Penvesta Chinese anyway. Click 'No' for instructions for "
                       u"installing the required fonts.",
                       MessageBoxYesNo, settings::kNoSlot) == MessageBoxNo) {
        openProgramDocument("help/mingliu_ppc.htm");
        return false;
    }
    resetStartUpEnd();
    return true;
}

// Without its character database, or with a damaged record in it, the program
// would show empty questions (or draw strokes far outside a view) and still
// judge the learner's picks, clearing their scores: it says which file cannot
// be used and ends before any of the learner's files is read or written.
bool characterDatabaseUsable(Window mainWindow) {
    if (chars::databaseIsUsable()) return true;
    endStartUpOnPurpose(1);
    sayOnStandardError("the character database %s is missing or cannot be read", programFile("chars.dat").c_str());
    showMessageBox(mainWindow,
                   u"The character database \"" + fromUtf8(programFile("chars.dat")) +
                       u"\" is missing or cannot be read.\n\nPenvesta Chinese cannot run without it and will now "
                       u"exit.",
                   MessageBoxOk, settings::kNoSlot);
    return false;
}
