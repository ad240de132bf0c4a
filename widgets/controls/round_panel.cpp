#include "widgets/controls/round_panel.h"

#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"
#include "widgets/widget_handle.h"

namespace {

constexpr char kRoundPanelClass[] = "FWClass";
constexpr int kCornerSize = 20;

void drawBackground(Surface* surface, int width, int height, int style) {
    const bool normal = style != 0;
    drawStripes(surface, 0, 0, width, height, normal ? 1 : 0);
    SavedSelections saved(surface);
    selectPen(surface, solidPen(1, normal ? look::kPanelOutline : look::kPaleOutline));
    selectBrush(surface, solidBrush(look::kWhite));
    drawRoundRect(surface, 0, 0, width, height, kCornerSize, kCornerSize);
}

// The panel draws straight into its window's own pixels (the window keeps
// them; a second copy to compose in first would only cost memory and a
// copy). The background is the same on every paint of a style: the first
// paint of a style draws it in place, and from the second on (a list
// stepping through the characters repaints a panel each step) it is drawn
// once into a surface of its own and copied, which at a desktop factor of 3
// costs a fraction of drawing it. A panel painted once, as at start, makes
// no copy. Drawn again when the style or the display's scales change.
void renderPanel(RoundPanel& p, Surface* target) {
    const unsigned scales = planeScalesGeneration();
    if (p.backgroundStyle != p.style || p.backgroundScales != scales) {
        drawBackground(target, p.width, p.height, p.style);
        p.backgroundStyle = p.style;
        p.backgroundScales = scales;
        p.backgroundKept = false;
    } else {
        if (!p.backgroundKept) {
            if (!p.background) p.background = createSurface(p.width, p.height);
            drawBackground(p.background, p.width, p.height, p.style);
            p.backgroundKept = true;
        }
        blit(target, 0, 0, p.width, p.height, p.background, 0, 0);
    }
    if (p.paintAction) p.paintAction(target);
}

std::intptr_t roundPanelProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    RoundPanel* panel = widgetOf<RoundPanel>(window);
    if (!panel) return defaultWindowProc(window, msg, a, b);
    switch (msg) {
        case Msg::Paint: {
            PaintInfo paint = beginPaint(window);
            renderPanel(*panel, paint.surface);
            endPaint(window);
            return 0;
        }
        case Msg::StylusDown:
            if (panel->pointAction) panel->pointAction(unpackPoint(b));
            // Last: the owner may close the panel's window.
            if (panel->tapAction) panel->tapAction(1);
            return 0;
        case Msg::StylusMove:
        case Msg::Command:
            // Moves mean nothing here; the children's commands stop at the panel.
            return 0;
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

}  // namespace

void create(RoundPanel& panel, Window parent, int x, int y, int width, int height, const char16_t* title,
            PanelPaintAction paintAction, PanelTapAction tapAction) {
    panel.style = 1;
    panel.width = width;
    panel.height = height;
    panel.hasTitle = title != nullptr;
    panel.title = title ? std::u16string(title) : std::u16string();
    panel.paintAction = paintAction;
    panel.tapAction = tapAction;
    registerWindowClass(WindowClass{kRoundPanelClass, roundPanelProc, Cursor::Arrow, ClassDoubleTaps, false, 0});
    panel.window = createWindow(kRoundPanelClass, u"", StyleChild, x, y, width, height, parent);
    attachWidget(panel.window, panel);
    showWindow(panel.window, true);
}

void setPointAction(RoundPanel& panel, PanelPointAction action) { panel.pointAction = action; }

void setStyle(RoundPanel& panel, int style) {
    panel.style = style;
    invalidateWindow(panel.window);
}

void destroy(RoundPanel& panel) {
    panel.title.clear();
    panel.hasTitle = false;
    destroyWidgetWindow<RoundPanel>(panel.window);
    deleteSurface(panel.background);
    panel.background = nullptr;
    panel.backgroundStyle = -1;
    panel.backgroundKept = false;
}
