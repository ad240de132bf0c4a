// The menu bar window and its pop-up menus.
#include <algorithm>
#include <memory>
#include <unordered_map>

#include "platform/core/window_internal.h"
#include "platform/menu.h"
#include "platform/resources.h"

struct MenuItem {
    int command = 0;
    std::u16string text;
    bool separator = false;
    bool enabled = true;
    bool checked = false;
};

struct Menu {
    std::vector<MenuItem> items;
};

namespace {

constexpr char kBarClass[] = "PenvMenuBar";
constexpr char kPopupClass[] = "PenvMenuPopup";
constexpr int kItemHeight = 20;
constexpr int kSeparatorHeight = 7;
constexpr int kButtonPadding = 9;
constexpr int kCheckColumn = 18;
constexpr Color kBarFace = 0xECEEF4;
constexpr Color kBarLine = 0x8C96AA;
constexpr Color kHighlight = 0x1E4C9C;
constexpr Color kText = 0x000000;
constexpr Color kGrayText = 0xA0A0A0;

// menuBarPopup hands out the address of popup, so the vector holding the buttons must not change
// once the bar has been created.
struct BarButton {
    int command = 0;
    std::u16string caption;
    Menu popup;
    Rect rect;  // menu bar coordinates
};

struct MenuBarData {
    Window window = Window::None;
    Window owner = Window::None;
    std::vector<BarButton> buttons;
};

// Keyed by the bar's window handle. An entry is added by createMenuBar and removed when the bar
// gets Msg::Destroy.
std::unordered_map<std::uint32_t, std::unique_ptr<MenuBarData>> gBars;

// The open pop-up: which bar and button, its window and the item under the stylus.
struct OpenPopup {
    Window window = Window::None;
    Window bar = Window::None;
    int button = -1;
    int hot = -1;
    // Outlives the pop-up: set after a press outside has closed it, and cleared by the lift that
    // ends that press.
    bool swallowUntilUp = false;
} gOpen;

// Created on first use and kept. popupSize measures with the same font that paintPopup draws with,
// so the texts fit.
const text::Font* itemFont() {
    static const text::Font* font = [] {
        text::FontDescription d;
        d.face = "Tahoma";
        d.height = 12;
        return text::createFont(d);
    }();
    return font;
}

MenuBarData* barData(Window bar) {
    auto it = gBars.find(std::uint32_t(bar));
    return it == gBars.end() ? nullptr : it->second.get();
}

// Looks the menu up from the bar and button in gOpen instead of keeping a pointer, so a destroyed
// bar gives null. It does not need the pop-up's window to exist yet.
Menu* openMenu() {
    MenuBarData* bar = barData(gOpen.bar);
    if (!bar || gOpen.button < 0 || gOpen.button >= int(bar->buttons.size())) return nullptr;
    return &bar->buttons[std::size_t(gOpen.button)].popup;
}

// Item rectangles in pop-up coordinates.
std::vector<Rect> itemRects(const Menu& menu, int width) {
    // Painting, hit testing and openMenuItems share this layout, so they agree on where an item
    // is. For item, separator, item the rows are 2 to 22, 22 to 29 and 29 to 49.
    std::vector<Rect> rects;
    int y = 2;
    for (const MenuItem& item : menu.items) {
        int h = item.separator ? kSeparatorHeight : kItemHeight;
        rects.push_back(Rect{2, y, width - 2, y + h});
        y += h;
    }
    return rects;
}

// Must match itemRects: the 4 is its margin of 2 above and below, so item, separator, item gives 4
// + 20 + 7 + 20 = 51. Text starts at x = 2 + 18, which leaves 14 of the extra width to the right
// of the longest text.
Size popupSize(const Menu& menu) {
    int width = 0, height = 4;
    for (const MenuItem& item : menu.items) {
        if (item.separator) {
            height += kSeparatorHeight;
            continue;
        }
        width = std::max(width, text::textExtent(itemFont(), item.text).cx);
        height += kItemHeight;
    }
    return Size{width + kCheckColumn + 16, height};
}

void paintBar(Window window) {
    PaintInfo paint = beginPaint(window);
    MenuBarData* bar = barData(window);
    Surface* s = paint.surface;
    Rect all = clientRect(window);
    fillRect(s, all, kBarFace);
    fillRect(s, Rect{0, 0, all.right, 1}, kBarLine);
    selectFont(s, stockFont());
    setBackgroundMode(s, BackgroundMode::Transparent);
    if (bar) {
        for (std::size_t i = 0; i < bar->buttons.size(); ++i) {
            const BarButton& b = bar->buttons[i];
            bool open = gOpen.bar == window && gOpen.button == int(i);
            // Starts at 1 to keep the line along the bar's top edge.
            if (open) fillRect(s, Rect{b.rect.left, 1, b.rect.right, b.rect.bottom}, kHighlight);
            setTextColor(s, open ? 0xFFFFFF : kText);
            Size extent = textExtent(s, b.caption);
            textOut(s, b.rect.left + kButtonPadding, (rectHeight(all) - extent.cy) / 2 + 1, b.caption);
        }
    }
    endPaint(window);
}

void drawCheckMark(Surface* s, int x, int y, Color color) {
    selectPen(s, solidPen(2, color));
    moveTo(s, x, y + 4);
    lineTo(s, x + 3, y + 7);
    lineTo(s, x + 9, y);
}

void paintPopup(Window window) {
    PaintInfo paint = beginPaint(window);
    Surface* s = paint.surface;
    Rect all = clientRect(window);
    fillRect(s, all, 0xFFFFFF);
    selectPen(s, solidPen(1, kBarLine));
    selectBrush(s, stockBrush(StockBrush::Null));
    drawRectangle(s, 0, 0, all.right, all.bottom);
    if (Menu* menu = openMenu()) {
        std::vector<Rect> rects = itemRects(*menu, all.right);
        selectFont(s, itemFont());
        setBackgroundMode(s, BackgroundMode::Transparent);
        for (std::size_t i = 0; i < menu->items.size(); ++i) {
            const MenuItem& item = menu->items[i];
            const Rect& r = rects[i];
            if (item.separator) {
                fillRect(s, Rect{r.left + 4, r.top + 3, r.right - 4, r.top + 4}, 0xC8CCD6);
                continue;
            }
            // A disabled item can be the hot one, but it is not highlighted.
            bool hot = gOpen.hot == int(i) && item.enabled;
            if (hot) fillRect(s, r, kHighlight);
            Color color = !item.enabled ? kGrayText : hot ? 0xFFFFFF : kText;
            if (item.checked) drawCheckMark(s, r.left + 4, r.top + 6, color);
            setTextColor(s, color);
            Size extent = textExtent(s, item.text);
            textOut(s, r.left + kCheckColumn, r.top + (kItemHeight - extent.cy) / 2, item.text);
        }
    }
    endPaint(window);
}

std::intptr_t popupProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    if (msg == Msg::Paint) {
        paintPopup(window);
        return 0;
    }
    return defaultWindowProc(window, msg, a, b);
}

// Opens the menu of one button just above the bar, closing the one that was open. An index outside
// the buttons leaves no menu open.
void openPopup(Window barWindow, int button) {
    window_system::closeMenuPopup();
    MenuBarData* bar = barData(barWindow);
    if (!bar || button < 0 || button >= int(bar->buttons.size())) return;
    const BarButton& b = bar->buttons[std::size_t(button)];
    Size size = popupSize(b.popup);
    Rect barRect = windowRect(barWindow);
    // Aligned with the button but pushed left where it would leave the screen: a menu 100 wide for
    // a button at 200 on a screen 240 wide opens at 140. The inner max keeps the upper bound from
    // falling below 0, which std::clamp requires, when the menu is wider than the screen.
    int x = std::clamp(barRect.left + b.rect.left, 0, std::max(0, screenSize().cx - size.cx));
    // The extra 1 makes the pop-up's bottom border cover the bar's top line: with the bar at 294
    // and a height of 51 it starts at 244 and ends at 295.
    int y = std::max(0, barRect.top - size.cy + 1);
    // Set before the window is created, so that a message arriving during creation already finds
    // its menu through openMenu. The handle is filled in afterwards.
    gOpen = OpenPopup{Window::None, barWindow, button, -1, false};
    Window popup = createWindow(kPopupClass, u"", StylePopup | StyleTopmost | StyleNoActivate, x, y, size.cx, size.cy,
                                 barWindow);
    if (WindowData* d = window_system::find(popup)) d->internal = true;
    gOpen.window = popup;
    showWindow(popup, true);
    // Repaints the bar so that the button of the open menu is highlighted.
    invalidateWindow(barWindow);
}

std::intptr_t barProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    switch (msg) {
        case Msg::Paint:
            paintBar(window);
            return 0;
        case Msg::StylusDown: {
            MenuBarData* bar = barData(window);
            // While the owner is disabled, as under a modal dialog, presses on its bar do nothing.
            if (!bar || !isWindowEnabled(bar->owner)) return 0;
            Point p = unpackPoint(b);
            for (std::size_t i = 0; i < bar->buttons.size(); ++i) {
                if (!rectContains(bar->buttons[i].rect, p)) continue;
                // A press on the button whose menu is open closes it; another button switches to
                // its own menu. This works because menuInterceptsStylus lets events over the bar
                // through.
                if (gOpen.bar == window && gOpen.button == int(i)) window_system::closeMenuPopup();
                else openPopup(window, int(i));
                return 0;
            }
            window_system::closeMenuPopup();
            return 0;
        }
        case Msg::Destroy:
            // The pop-up is closed first, while the menu it shows still exists; the erase below
            // frees that menu.
            if (gOpen.bar == window) window_system::closeMenuPopup();
            gBars.erase(std::uint32_t(window));
            return 0;
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

void registerClasses() {
    if (!isWindowClassRegistered(kBarClass))
        registerWindowClass(WindowClass{kBarClass, barProc, Cursor::Arrow, 0, false, 0});
    if (!isWindowClassRegistered(kPopupClass))
        registerWindowClass(WindowClass{kPopupClass, popupProc, Cursor::Arrow, 0, false, 0});
}

// Gives -1 for the margins and separators. Disabled items are returned too, so callers that act on
// an item must test enabled themselves.
int itemAt(Point client) {
    Menu* menu = openMenu();
    if (!menu) return -1;
    std::vector<Rect> rects = itemRects(*menu, rectWidth(clientRect(gOpen.window)));
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (rectContains(rects[i], client) && !menu->items[i].separator) return int(i);
    return -1;
}

// Separators are skipped because they carry command 0, which would otherwise match a search for 0.
// With repeated commands the first item wins.
MenuItem* findItem(Menu* menu, int command) {
    if (!menu) return nullptr;
    for (MenuItem& item : menu->items)
        if (!item.separator && item.command == command) return &item;
    return nullptr;
}

void repaintOpenPopup() {
    if (gOpen.window != Window::None) invalidateWindow(gOpen.window);
}

}  // namespace

namespace window_system {

void closeMenuPopup() {
    // Both are tested because, while openPopup creates the window, the bar is already set and the
    // window is not.
    if (gOpen.window == Window::None && gOpen.bar == Window::None) return;
    Window popup = gOpen.window, bar = gOpen.bar;
    // Cleared before the window is destroyed, so messages sent during the destruction find no open
    // menu and a nested call returns at once. The handles were copied above for this reason.
    gOpen = OpenPopup{};
    destroyWindow(popup);
    if (isWindow(bar)) invalidateWindow(bar);
}

// Sees stylus events in screen coordinates ahead of the windows; true means the event is used up.
// With no pop-up open and no press being swallowed, events pass. Otherwise the order of tests
// matters: first the rest of a swallowed press, then the pop-up itself, then the bar, then
// everywhere else.
bool menuInterceptsStylus(Msg kind, Point screen) {
    if (gOpen.swallowUntilUp) {
        if (kind == Msg::StylusUp) gOpen.swallowUntilUp = false;
        return true;
    }
    if (gOpen.window == Window::None || !isWindow(gOpen.window)) return false;
    Rect popupRect = windowRect(gOpen.window);
    if (rectContains(popupRect, screen)) {
        int item = itemAt(Point{screen.x - popupRect.left, screen.y - popupRect.top});
        if (kind == Msg::StylusUp) {
            Menu* menu = openMenu();
            MenuBarData* bar = barData(gOpen.bar);
            if (menu && bar && item >= 0 && menu->items[std::size_t(item)].enabled) {
                // Command and owner are read before closing, because closing resets gOpen. The
                // command is posted last, so the owner handles it with the menu already gone.
                int command = menu->items[std::size_t(item)].command;
                Window owner = bar->owner;
                closeMenuPopup();
                postMessage(owner, Msg::Command, makeCommand(command, 0), 0);
            } else if (gOpen.hot != -1) {
                gOpen.hot = -1;
                repaintOpenPopup();
            }
        } else if (item != gOpen.hot) {
            gOpen.hot = item;
            repaintOpenPopup();
        }
        return true;
    }
    // Left to barProc, which closes the menu or switches to another button's.
    if (rectContains(windowRect(gOpen.bar), screen)) return false;
    if (kind == Msg::StylusDown) {
        closeMenuPopup();
        // Must come after closeMenuPopup, which resets the whole of gOpen. The moves and the lift
        // of this press are then swallowed too, so the window underneath does not receive the end
        // of a press whose start it missed.
        gOpen.swallowUntilUp = true;
    }
    return true;
}

}  // namespace window_system

// Builds the buttons and their menus from the resources, then creates the bar along the bottom of
// the screen. Gives Window::None when a resource is missing, the owner is gone or the window
// cannot be created; the data built so far is then freed.
Window createMenuBar(Window owner, int menuBarResourceId) {
    const MenuBarTemplate* tpl = loadMenuBar(menuBarResourceId);
    const MenuTemplate* menu = tpl ? loadMenu(tpl->menuId) : nullptr;
    if (!tpl || !menu || !isWindow(owner)) return Window::None;
    registerClasses();
    auto data = std::make_unique<MenuBarData>();
    data->owner = owner;
    int x = 0;
    for (const MenuBarButtonTemplate& b : tpl->buttons) {
        BarButton button;
        button.command = b.command;
        button.caption = loadString(b.captionStringId);
        // An index outside the popups leaves the button with an empty menu. A template item with
        // command 0 and no text becomes a separator, and items start enabled and unchecked.
        if (b.popupIndex >= 0 && b.popupIndex < int(menu->popups.size())) {
            for (const MenuItemTemplate& item : menu->popups[std::size_t(b.popupIndex)].items)
                button.popup.items.push_back(MenuItem{item.command, std::u16string(item.text),
                                                      item.command == 0 && item.text.empty(), true, false});
        }
        // Buttons stand side by side without gaps: a caption 40 wide gives 40 + 2 * 9 = 58, so the
        // next button starts at 58. The font must be the one paintBar selects.
        int width = text::textExtent(stockFont(), button.caption).cx + 2 * kButtonPadding;
        button.rect = Rect{x, 1, x + width, kMenuBarHeight};
        x += width;
        data->buttons.push_back(std::move(button));
    }
    Size screen = screenSize();
    Window bar = createWindow(kBarClass, u"", StylePopup | StyleTopmost | StyleNoActivate, 0,
                              screen.cy - kMenuBarHeight, screen.cx, kMenuBarHeight, owner);
    if (bar == Window::None) return Window::None;
    if (WindowData* d = window_system::find(bar)) d->internal = true;
    data->window = bar;
    // Registered under its handle before the bar is shown, so that the first paint finds the
    // buttons.
    gBars[std::uint32_t(bar)] = std::move(data);
    showWindow(bar, true);
    return bar;
}

// The pointer leads into the bar's own data: it ends with the bar and must not be deleted by the
// caller.
Menu* menuBarPopup(Window menuBar, int buttonCommand) {
    MenuBarData* bar = barData(menuBar);
    if (!bar) return nullptr;
    for (BarButton& b : bar->buttons)
        if (b.command == buttonCommand) return &b.popup;
    return nullptr;
}

bool enableMenuItem(Menu* menu, int command, bool enable) {
    MenuItem* item = findItem(menu, command);
    if (!item) return false;
    item->enabled = enable;
    // The item was found, so menu is not null here and cannot match the null that openMenu gives
    // when nothing is open.
    if (menu == openMenu()) repaintOpenPopup();
    return true;
}

bool checkMenuItem(Menu* menu, int command, bool check) {
    MenuItem* item = findItem(menu, command);
    if (!item) return false;
    item->checked = check;
    if (menu == openMenu()) repaintOpenPopup();
    return true;
}

bool isMenuItemEnabled(const Menu* menu, int command) {
    // The cast lets the const queries share findItem; the item is just read.
    const MenuItem* item = findItem(const_cast<Menu*>(menu), command);
    return item && item->enabled;
}

bool isMenuItemChecked(const Menu* menu, int command) {
    const MenuItem* item = findItem(const_cast<Menu*>(menu), command);
    return item && item->checked;
}

std::vector<MenuBarButtonInfo> menuBarButtons(Window menuBar) {
    std::vector<MenuBarButtonInfo> out;
    MenuBarData* bar = barData(menuBar);
    if (!bar) return out;
    Rect r = windowRect(menuBar);
    // Button rectangles are kept relative to the bar and are moved to screen coordinates here.
    for (const BarButton& b : bar->buttons) out.push_back(MenuBarButtonInfo{b.command, b.caption, rectOffset(b.rect, r.left, r.top)});
    return out;
}

Window menuBarOf(Window owner) {
    // The map has no order, so with several bars for one owner which of them is returned is
    // unspecified.
    for (auto& [handle, bar] : gBars)
        if (bar->owner == owner) return bar->window;
    return Window::None;
}

Window openMenuPopup() { return gOpen.window; }

// Lists the items of the open menu, separators included, with rectangles in screen coordinates;
// empty when no pop-up is open. The entries are copies, so changing them does not affect the menu.
std::vector<MenuItemInfo> openMenuItems() {
    std::vector<MenuItemInfo> out;
    Menu* menu = openMenu();
    if (!menu || !isWindow(gOpen.window)) return out;
    Rect r = windowRect(gOpen.window);
    std::vector<Rect> rects = itemRects(*menu, rectWidth(r));
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        out.push_back(MenuItemInfo{item.command, item.text, item.separator, item.enabled, item.checked,
                                   rectOffset(rects[i], r.left, r.top)});
    }
    return out;
}
