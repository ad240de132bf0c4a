#pragma once
// The program's own resources, compiled into it: string table, menu and menu
// bar templates, accelerator table and "TEXT" resources.
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"

// The string of that id, or an empty string.
std::u16string loadString(int id);

// One pop-up of a menu: command 0 with an empty text is a separator.
struct MenuItemTemplate {
    int command = 0;
    std::u16string_view text;
};
struct PopupTemplate {
    std::vector<MenuItemTemplate> items;
};
struct MenuTemplate {
    std::vector<PopupTemplate> popups;
};
const MenuTemplate* loadMenu(int id);  // null when there is none

// A menu bar: drop-down buttons with captions from the string table, each
// opening one pop-up of the menu named by `menuId`.
struct MenuBarButtonTemplate {
    int command = 0;
    int captionStringId = 0;
    int popupIndex = 0;
};
struct MenuBarTemplate {
    int menuId = 0;
    std::vector<MenuBarButtonTemplate> buttons;
};
const MenuBarTemplate* loadMenuBar(int id);

const AcceleratorTable* loadAccelerators(int id);

// The bytes of a resource of that type and id as UTF-16 units (a "TEXT"
// resource starts with the byte-order mark 0xFEFF); empty when there is none.
std::u16string_view loadTextResource(std::string_view type, int id);
