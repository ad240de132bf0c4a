// The main window before the widget kit, the main screen and the About
// window exist: a white client area and menus whose items do nothing yet.
#include "shell/start_up.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/program_files.h"
#include "platform/system.h"
#include "platform/text.h"
#include "widgets/message_box.h"

void setUpWidgetKit(Window) {}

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
                       MessageBoxYesNo, -1) == MessageBoxNo)
        return false;
    if (!chineseFontInstalled() &&
        showMessageBox(mainWindow,
                       u"The Chinese fonts required to run Penvesta Chinese are currently not installed on this "
                       u"device.\n\nClick 'Yes' to start Penvesta Chinese anyway. Click 'No' for instructions for "
                       u"installing the required fonts.",
                       MessageBoxYesNo, -1) == MessageBoxNo) {
        openDocument(programFile("help/mingliu_ppc.htm"));
        return false;
    }
    return true;
}

void buildMainScreen(Window) {}

void paintMainScreen(Surface* surface, int width, int height) {
    fillRect(surface, Rect{0, 0, width, height}, 0xFFFFFF);
}

void openAboutWindow() {}

bool runMenuCommand(int command) {
    // The commands of the Exercises, Options and About menus.
    return (command >= 50000 && command <= 50009) || command == 41001 || command == 41003;
}
