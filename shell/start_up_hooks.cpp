// The start-up checks of the main window's creation: the screen size, then
// the Chinese font, then the character database.
#include "shell/start_up.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/character_database.h"
#include "data/settings.h"
#include "platform/program_files.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/unicode.h"
#include "widgets/dialogs/message_box.h"

namespace {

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

bool passStartUpChecks(Window mainWindow) {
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
    return true;
}

// Without its character database, or with a damaged record in it, the program
// would show empty questions (or draw strokes far outside a view) and still
// judge the learner's picks, clearing their scores: it says which file cannot
// be used and ends before any of the learner's files is read or written.
bool characterDatabaseUsable(Window mainWindow) {
    if (chars::databaseIsUsable()) return true;
    showMessageBox(mainWindow,
                   u"The character database \"" + fromUtf8(programFile("chars.dat")) +
                       u"\" is missing or cannot be read.\n\nPenvesta Chinese cannot run without it and will now "
                       u"exit.",
                   MessageBoxOk, settings::kNoSlot);
    return false;
}
