// The start-up checks of the main window's creation: the screen size, then
// the Chinese font.
#include "shell/start_up.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/settings.h"
#include "platform/system.h"
#include "platform/text.h"
#include "widgets/message_box.h"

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
