#pragma once
// RoundPanel (class "FWClass"): a white rounded rectangle on the ruled
// background whose contents its owner draws through a paint action, and
// which reports stylus taps. Style 0 draws it pale (its contents inactive),
// any other style normal.
//
// The owner holds the control in an Owned handle (widgets/widget_handle.h)
// or keeps the object in place until destroy: its window holds on to it.
#include <string>

#include "platform/surface.h"
#include "platform/window.h"

// Called with the surface the panel paints (its window's) on every paint,
// after the panel's own drawing.
using PanelPaintAction = void (*)(Surface* surface);
// Called with 1 when the stylus goes down on the panel.
using PanelTapAction = void (*)(int tapped);
// Called with the stylus position (panel coordinates) when it goes down on
// the panel, before the tap action.
using PanelPointAction = void (*)(Point at);

struct RoundPanel {
    int width = 0, height = 0;
    // The ruled background and the rounded box of the style, drawn once at
    // the scales of the moment and copied under every paint after the first.
    Surface* background = nullptr;
    int backgroundStyle = -1;       // the style and scales of the last paint
    unsigned backgroundScales = 0;  // planeScalesGeneration() then
    bool backgroundKept = false;    // `background` holds that style at those scales
    int style = 1;
    std::u16string title;
    bool hasTitle = false;
    PanelPaintAction paintAction = nullptr;
    PanelTapAction tapAction = nullptr;
    PanelPointAction pointAction = nullptr;
    Window window = Window::None;
};

// Declares "FWClass" (again on every call, which is harmless), creates the
// panel's window at (x, y, width, height) of the parent and shows it.
// `title` may be null (every caller passes none); the actions may be null.
void create(RoundPanel& panel, Window parent, int x, int y, int width, int height, const char16_t* title,
            PanelPaintAction paintAction, PanelTapAction tapAction);
void setPointAction(RoundPanel& panel, PanelPointAction action);
// 0 = pale, any other value = normal; repaints.
void setStyle(RoundPanel& panel, int style);
void destroy(RoundPanel& panel);
