#include "widgets/lists/drop_down_box.h"

#include <string>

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
    Color outline = box.look == DropDownDisabledLook ? look::kPaleOutline
                    : box.look == DropDownHot        ? look::kNavy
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
}

// The stylus moved or went down while the list is open (it holds the
// capture). Leaving the list and the box closes the list and resets the box;
// over the box nothing changes; over the list the item under it turns hot.
// The last two pixel rows lie past the last item: they leave the hot item
// as it was.
void trackStylus(DropDownBox& box, Point p) {
    if (!box.enabled) return;
    if (!rectContains(Rect{0, -box.height, box.width, listHeight(box)}, p)) {
        closeList(box);
        box.arrowFrame = DropDownArrowNormal;
        box.look = DropDownNormal;
        repaintBox(box);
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
            pick(*box);
            return 0;
        default:
            return defaultWindowProc(window, msg, a, b);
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
            box->arrowFrame = DropDownArrowPressed;
            repaintBox(*box);
            box->arrowFrame = DropDownArrowActive;
            repaintBox(*box);
            if (box->popup == Window::None) openList(*box);
            return 0;
        case Msg::StylusUp:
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

void destroy(DropDownBox& box) {
    closeList(box);
    destroyWidgetWindow<DropDownBox>(box.window);
    deleteSurface(box.face);  // before the font it holds
    box.face = nullptr;
    text::deleteFont(box.font);
    box.font = nullptr;
    releaseAll(box.items);
}
