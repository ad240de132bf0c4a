#pragma once
// The device screen's menu bar and its drop-down (drop-up) pop-up menus.
//
// The menu bar is a window of its own along the bottom of the screen, owned
// by the window that created it, with one button per pop-up. A tap on a
// button opens its pop-up above the bar; a tap on an enabled item closes the
// pop-up and posts Command (a = makeCommand(item command)) to the owner; a
// tap anywhere else closes the pop-up and is not passed on. While the owner
// is disabled the menu bar ignores the stylus.
#include <string>
#include <vector>

#include "platform/window.h"

struct Menu;  // one pop-up; lives as long as its menu bar

// Creates the menu bar from the program's menu bar resource; None when the
// resource does not exist or the owner is not a window.
Window createMenuBar(Window owner, int menuBarResourceId);
// The pop-up opened by the button with that command, or null.
Menu* menuBarPopup(Window menuBar, int buttonCommand);

// Each returns false when the menu holds no item with that command.
bool enableMenuItem(Menu* menu, int command, bool enable);
bool checkMenuItem(Menu* menu, int command, bool check);
bool isMenuItemEnabled(const Menu* menu, int command);
bool isMenuItemChecked(const Menu* menu, int command);

// For the script driver and tests: the menu bar's buttons and the items of the
// open pop-up, with their screen rectangles.
struct MenuBarButtonInfo {
    int command = 0;
    std::u16string caption;
    Rect screenRect;
};
std::vector<MenuBarButtonInfo> menuBarButtons(Window menuBar);
Window menuBarOf(Window owner);  // the menu bar a window created, or None

struct MenuItemInfo {
    int command = 0;
    std::u16string text;
    bool separator = false;
    bool enabled = true;
    bool checked = false;
    Rect screenRect;
};
Window openMenuPopup();  // the open pop-up's window, or None
std::vector<MenuItemInfo> openMenuItems();
