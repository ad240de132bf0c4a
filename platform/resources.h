#pragma once
// Resource loaders: the string table, menu and menu bar templates,
// accelerator tables and typed resources of the program that runs. The
// program hands its table over at start-up (installResources); the platform
// itself holds none, and every loader finds nothing until a table is there.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"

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

// The resources by id. A typed resource holds its bytes as UTF-16 units (a
// "TEXT" resource starts with the byte-order mark 0xFEFF).
struct StringResource {
    int id = 0;
    std::u16string_view text;
};
struct MenuResource {
    int id = 0;
    const MenuTemplate* menu = nullptr;
};
struct MenuBarResource {
    int id = 0;
    const MenuBarTemplate* menuBar = nullptr;
};
struct AcceleratorResource {
    int id = 0;
    const AcceleratorTable* table = nullptr;
};
struct TypedResource {
    std::string_view type;
    int id = 0;
    std::u16string_view units;
};
struct ResourceTable {
    std::span<const StringResource> strings;
    std::span<const MenuResource> menus;
    std::span<const MenuBarResource> menuBars;
    std::span<const AcceleratorResource> accelerators;
    std::span<const TypedResource> typed;
};

// Hands the loaders the program's resources. The table is copied; what it
// points at must stay while it is installed. An empty table removes them.
void installResources(const ResourceTable& table);

// The string of that id, or an empty string.
std::u16string loadString(int id);
const MenuTemplate* loadMenu(int id);  // null when there is none
const MenuBarTemplate* loadMenuBar(int id);
const AcceleratorTable* loadAccelerators(int id);
// The units of a resource of that type and id; empty when there is none.
std::u16string_view loadTextResource(std::string_view type, int id);
