// The main window before the widget kit, the main screen and the About
// window exist: a white client area and menus whose items do nothing yet.
#include "shell/start_up.h"

void setUpWidgetKit(Window) {}

bool passStartUpChecks(Window) { return true; }

void buildMainScreen(Window) {}

void paintMainScreen(Surface* surface, int width, int height) {
    fillRect(surface, Rect{0, 0, width, height}, 0xFFFFFF);
}

void openAboutWindow() {}

bool runMenuCommand(int command) {
    // The commands of the Exercises, Options and About menus.
    return (command >= 50000 && command <= 50009) || command == 41001 || command == 41003;
}
