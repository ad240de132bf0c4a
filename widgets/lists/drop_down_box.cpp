#include "widgets/lists/drop_down_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"
#include "widgets/widget_handle.h"

namespace {

constexpr char kBoxClass[] = "DropDownBoxClass";
constexpr char kListClass[] = "DropDownBoxDropDownClass";

constexpr int kArrowWidth = 16;
constexpr int kArrowHeight = 15;

Surface* gArrows = nullptr;
Window gMainWindow = Window::None;

int listHeight(const DropDownBox& box) { return box.items.count * kDropDownRowHeight + 4; }

void outlineRectangle(Surface* surface, const Rect& r, Color colour) {
    SavedSelections saved(surface);
    selectPen(surface, solidPen(1, colour));
    selectBrush(surface, stockBrush(StockBrush::Null));
    drawRectangle(surface, r.left, r.top, r.right, r.bottom);
}

// --- The box ------------------------------------------------------------------

void renderFace(DropDownBox& box) {
    Surface* s = box.face;
    fillRect(s, Rect{0, 0, box.width, box.height}, look::kWhite);
    const bool hot = box.look == DropDownHot || (box.keyFocus && focusWindow() == box.window);
    Color outline = box.look == DropDownDisabledLook ? look::kPaleOutline
                    : hot                            ? look::kNavy
                                                     : look::kOutline;
    Color textColour = box.look == DropDownDisabledLook ? look::kPaleOutline : look::kNavy;
    if (!box.enabled) outline = textColour = look::kDisabledBox;
    outlineRectangle(s, Rect{0, 0, box.width, box.height}, outline);
    if (box.items.count > 0 && box.selected >= 0 && box.selected < box.items.count) {
        std::u16string text = textAt(box.items, box.selected);
        fitText(s, box.width - 20, text);
        setTextColor(s, textColour);
        textOut(s, 3, 1, text);
    }
    blit(s, box.width - 17, 2, kArrowWidth, kArrowHeight, gArrows, kArrowWidth * box.arrowFrame, 0);
}

void repaintBox(DropDownBox& box) {
    invalidateWindow(box.window);
    updateWindow(box.window);
}

// --- The list -----------------------------------------------------------------

void renderList(DropDownBox& box) {
    Surface* s = box.popupSurface;
    int width = box.width;
    fillRect(s, Rect{0, 0, width, listHeight(box)}, look::kWhite);
    outlineRectangle(s, Rect{0, 0, width, listHeight(box)}, look::kOpenListOutline);
    for (int i = 0; i < box.items.count; ++i) {
        int top = 2 + kDropDownRowHeight * i;
        if (i == box.hotItem) {
            SavedSelections saved(s);
            selectPen(s, solidPen(1, look::kOpenListOutline));
            selectBrush(s, solidBrush(look::kSelection));
            drawRectangle(s, 2, top, width - 2, top + kDropDownRowHeight);
        }
        std::u16string text = textAt(box.items, i);
        fitText(s, box.width - 5, text);
        setTextColor(s, i == box.hotItem ? look::kSelectionText : look::kNavy);
        textOut(s, 3, top, text);
    }
}

void repaintList(DropDownBox& box) {
    renderList(box);
    invalidateWindow(box.popup);
    updateWindow(box.popup);
}

void openList(DropDownBox& box) {
    int height = listHeight(box);
    box.popupSurface = createSurface(box.width, height);
    box.popupFont = createControlFont("Arial", 12, 400);
    selectFont(box.popupSurface, box.popupFont);
    setBackgroundMode(box.popupSurface, BackgroundMode::Transparent);
    box.hotItem = box.selected;
    box.openingPress = true;
    renderList(box);
    // Below the box, overlapping its bottom edge; above it, overlapping its
    // top edge, when the work area would cut the list off.
    Rect boxRect = windowRect(box.window);
    int x = boxRect.left;
    int y = boxRect.top + box.height - 1;
    if (y + height > workArea().bottom) y = boxRect.top - height + 1;
    Window owner = isWindow(gMainWindow) ? gMainWindow : box.parent;
    box.popup = createWindow(kListClass, u"", StylePopup | StyleNoActivate, x, y, box.width, height, owner, 0);
    attachWidget(box.popup, box);
    bringWindowToTop(box.popup);
    setCapture(box.popup);
    showWindow(box.popup, true);
    updateWindow(box.popup);
}

void closeList(DropDownBox& box) {
    if (box.popup == Window::None) return;
    if (captureWindow() == box.popup) releaseCapture();
    destroyWidgetWindow<DropDownBox>(box.popup);
    deleteSurface(box.popupSurface);
    box.popupSurface = nullptr;
    text::deleteFont(box.popupFont);
    box.popupFont = nullptr;
    box.hotItem = -1;
    box.openingPress = false;
}

// The list closes with the choice as it was; the box looks as at rest.
void closeUnchanged(DropDownBox& box) {
    closeList(box);
    box.arrowFrame = DropDownArrowNormal;
    box.look = DropDownNormal;
    repaintBox(box);
}

// The box's rectangle in the list's coordinates (the list lies below or
// above it).
Rect boxInList(const DropDownBox& box) {
    Rect r = windowRect(box.window);
    Rect list = windowRect(box.popup);
    return Rect{r.left - list.left, r.top - list.top, r.right - list.left, r.bottom - list.top};
}

// The stylus moved or went down while the list is open (it holds the
// capture). Leaving the list and the box closes the list and resets the box;
// over the box nothing changes; over the list the item under it turns hot.
// The last two pixel rows lie past the last item: they leave the hot item
// as it was.
void trackStylus(DropDownBox& box, Point p) {
    if (!box.enabled) return;
    if (!rectContains(Rect{0, -box.height, box.width, listHeight(box)}, p)) {
        closeUnchanged(box);
        return;
    }
    if (p.y <= 0) return;
    int hot = (p.y - 2) / kDropDownRowHeight;
    if (hot >= box.items.count || hot == box.hotItem) return;
    box.hotItem = hot;
    repaintList(box);
}

// Lifting the stylus picks the hot item. The list closes first and the
// owner's action comes last, so that the action may destroy the box.
void pick(DropDownBox& box) {
    int hot = box.hotItem;
    closeList(box);
    if (hot == box.selected) return;
    box.selected = hot;
    repaintBox(box);
    if (box.action) box.action(box.selected, box.ownerValue);
}

// The lift of the press that opened the list, over the box: a click, and
// the list waits open (with the capture) for the click that picks.
bool clickOpened(DropDownBox& box, Point p) {
    if (!box.openingPress) return false;
    box.openingPress = false;
    return rectContains(boxInList(box), p);
}

// A digit key 1 to 9 without Ctrl or Alt: the item it picks (1 = the first); else 0.
int digitKey(int key, int modifiers) {
    if (modifiers & (ModControl | ModAlt)) return 0;
    return key >= '1' && key <= '9' ? key - '0' : 0;
}

void moveHot(DropDownBox& box, int item) {
    if (box.items.count == 0) return;
    item = std::clamp(item, 0, box.items.count - 1);
    if (item == box.hotItem) return;
    box.hotItem = item;
    repaintList(box);
}

// Keys in the open list (the front window while it is open).
void listKey(DropDownBox& box, int key, int modifiers) {
    const int digit = digitKey(key, modifiers);
    switch (key) {
        case KeyEscape:
        case KeyTab:
            closeUnchanged(box);
            return;
        case KeyUp: moveHot(box, box.hotItem - 1); return;
        case KeyDown: moveHot(box, box.hotItem < 0 ? 0 : box.hotItem + 1); return;
        case KeyHome: moveHot(box, 0); return;
        case KeyEnd: moveHot(box, box.items.count - 1); return;
        case KeyEnter:
        case KeySpace:
            if (box.hotItem < 0) closeUnchanged(box);
            else pick(box);
            return;
        default:
            if (digit >= 1 && digit <= box.items.count) {
                box.hotItem = digit - 1;
                pick(box);
            }
            return;
    }
}

std::intptr_t listProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    DropDownBox* box = widgetOf<DropDownBox>(window);
    if (!box) return defaultWindowProc(window, msg, a, b);
    switch (msg) {
        case Msg::Paint:
            paintFromSurface(window, box->popupSurface);
            return 0;
        case Msg::StylusDown:
        case Msg::StylusDoubleTap:
        case Msg::StylusMove:
            trackStylus(*box, unpackPoint(b));
            return 0;
        case Msg::StylusUp:
            // The box takes the keyboard focus with the click (not with the
            // press, which leaves the focus where it was while the list is
            // dragged over).
            if (box->openingPress && focusWindow() != box->window && isWindow(box->window)) setFocus(box->window);
            if (clickOpened(*box, unpackPoint(b))) return 0;
            pick(*box);
            return 0;
        case Msg::KeyDown:
            listKey(*box, int(a), int(b));
            return 0;
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

// The boxes of the same parent in reading order (top to bottom, left to
// right), for moving the focus from one to the next.
std::vector<DropDownBox*> siblingBoxes(const DropDownBox& box) {
    std::vector<DropDownBox*> boxes;
    for (Window w : childWindows(box.parent))
        if (DropDownBox* other = widgetOf<DropDownBox>(w); other && other->enabled && isWindowVisible(w))
            boxes.push_back(other);
    std::sort(boxes.begin(), boxes.end(), [](const DropDownBox* l, const DropDownBox* r) {
        return l->y != r->y ? l->y < r->y : l->x < r->x;
    });
    return boxes;
}

void focusNeighbour(DropDownBox& box, int step) {
    std::vector<DropDownBox*> boxes = siblingBoxes(box);
    auto at = std::find(boxes.begin(), boxes.end(), &box);
    if (at == boxes.end()) return;
    const int n = int(boxes.size());
    const int next = ((int(at - boxes.begin()) + step) % n + n) % n;
    focusByKey(*boxes[std::size_t(next)]);
}

// Keys on the focused box.
void boxKey(DropDownBox& box, int key, int modifiers) {
    if (!box.enabled || box.look == DropDownDisabledLook) return;
    const bool shift = (modifiers & ModShift) != 0;
    const int digit = digitKey(key, modifiers);
    if ((key == KeyDown && (modifiers & ModAlt)) || (key == KeySpace && !modifiers)) {
        if (box.popup == Window::None) {
            openList(box);
            box.openingPress = false;
        }
        return;
    }
    switch (key) {
        case KeyUp: chooseByKey(box, box.selected - 1); return;
        case KeyDown: chooseByKey(box, box.selected + 1); return;
        case KeyTab: focusNeighbour(box, shift ? -1 : 1); return;
        case KeyRight: focusNeighbour(box, 1); return;
        case KeyLeft: focusNeighbour(box, -1); return;
        default:
            if (digit >= 1 && digit <= box.items.count) chooseByKey(box, digit - 1);
            return;
    }
}

std::intptr_t boxProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    DropDownBox* box = widgetOf<DropDownBox>(window);
    if (!box) return defaultWindowProc(window, msg, a, b);
    bool live = box->look != DropDownDisabledLook && box->enabled;
    switch (msg) {
        case Msg::Paint:
            renderFace(*box);
            paintFromSurface(window, box->face);
            return 0;
        case Msg::StylusMove:
            if (!live) return 0;
            if (box->look == DropDownNormal) {
                box->look = DropDownHot;
                repaintBox(*box);
            }
            if (box->arrowFrame < DropDownArrowActive) {
                box->arrowFrame = DropDownArrowActive;
                repaintBox(*box);
            }
            return 0;
        case Msg::StylusDown:
        case Msg::StylusDoubleTap:
            if (!live) return 0;
            box->keyFocus = false;
            box->arrowFrame = DropDownArrowPressed;
            repaintBox(*box);
            box->arrowFrame = DropDownArrowActive;
            repaintBox(*box);
            if (box->popup == Window::None) openList(*box);
            return 0;
        case Msg::StylusUp:
            return 0;
        case Msg::KeyDown:
            boxKey(*box, int(a), int(b));
            return 0;
        case Msg::KillFocus:
            if (box->keyFocus) {
                box->keyFocus = false;
                repaintBox(*box);
            }
            return 0;
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

}  // namespace

void setUpDropDownClasses(Window mainWindow, const BitmapLibrary* skinLibrary) {
    gMainWindow = mainWindow;
    registerWindowClass(WindowClass{kBoxClass, boxProc, Cursor::Arrow, 0, false, look::kWhite});
    registerWindowClass(WindowClass{kListClass, listProc, Cursor::Arrow, 0, false, look::kWhite});
    deleteSurface(gArrows);
    gArrows = loadLibrarySurface(skinLibrary, look::kDropDownArrowBitmap);
    // Without the skin library the arrow is left blank rather than missing.
    if (!gArrows) gArrows = createSurface(kArrowWidth * 3, kArrowHeight);
}

void releaseDropDownClasses() {
    deleteSurface(gArrows);
    gArrows = nullptr;
    gMainWindow = Window::None;
}

void create(DropDownBox& box, Window parent, int x, int y, int width, int height, DropDownAction action,
            int selected, int ownerValue) {
    box.parent = parent;
    box.x = x;
    box.y = y;
    box.width = width;
    box.height = height;
    box.look = DropDownNormal;
    box.enabled = 1;
    box.arrowFrame = DropDownArrowNormal;
    init(box.items);
    box.selected = selected;
    box.action = action;
    box.ownerValue = ownerValue;
    box.popup = Window::None;
    box.hotItem = -1;
    box.face = createSurface(width, height);
    box.font = createControlFont("Arial", 12, 400);
    selectFont(box.face, box.font);
    setBackgroundMode(box.face, BackgroundMode::Transparent);
    box.window = createWindow(kBoxClass, u"", StyleChild, x, y, width, height, parent, 0);
    attachWidget(box.window, box);
    invalidateWindow(box.window);
    updateWindow(box.window);
    showWindow(box.window, true);
}

int addItem(DropDownBox& box, const char16_t* text) {
    appendText(box.items, text);
    return box.items.count;
}

void setEnabled(DropDownBox& box, int enabled) {
    if ((enabled != 0) == (box.enabled != 0)) return;
    box.enabled = enabled;
    box.look = enabled ? DropDownNormal : DropDownDisabledLook;
    repaintBox(box);
}

int selection(const DropDownBox& box) { return box.selected; }

void focusByKey(DropDownBox& box) {
    if (!isWindow(box.window)) return;
    setFocus(box.window);
    box.keyFocus = true;
    repaintBox(box);
}

void chooseByKey(DropDownBox& box, int item) {
    if (box.items.count == 0) return;
    item = std::clamp(item, 0, box.items.count - 1);
    if (item == box.selected) return;
    box.selected = item;
    repaintBox(box);
    if (box.action) box.action(box.selected, box.ownerValue);
}

void destroy(DropDownBox& box) {
    closeList(box);
    destroyWidgetWindow<DropDownBox>(box.window);
    deleteSurface(box.face);  // before the font it holds
    box.face = nullptr;
    text::deleteFont(box.font);
    box.font = nullptr;
    releaseAll(box.items);
}
