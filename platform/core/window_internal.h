#pragma once
// The window system's own state, shared by its source files.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend.h"
#include "platform/core/surface_internal.h"
#include "platform/window.h"

struct WindowClassData {
    WindowClass info;
};

struct WindowData {
    Window handle = Window::None;
    std::shared_ptr<WindowClassData> windowClass;
    WindowProc procedure = nullptr;
    std::u16string title;
    unsigned style = 0;
    Window parent = Window::None;  // children
    Window owner = Window::None;   // top-level windows
    Rect rect;                     // parent client coordinates (children) or screen
    bool visible = false;
    bool enabled = true;
    bool destroying = false;
    bool internal = false;         // the device screen's own windows (title bar, menus)
    std::intptr_t id = 0;
    std::intptr_t userValue = 0;
    void* object = nullptr;            // setWindowObject
    const void* objectType = nullptr;  // the tag it was set with
    bool hasShape = false;
    Region shape;                  // window coordinates
    std::vector<Window> children;  // front to back
    Surface* surface = nullptr;
    Region update;                 // needs painting (window coordinates)
    bool painting = false;
    KeyPreview keyPreview = nullptr;  // top-level windows
};

namespace window_system {

WindowData* find(Window w);
// Top-level windows front to back.
std::vector<Window>& topLevels();
// Parent chain check: true when the window and all its ancestors are visible.
bool effectivelyVisible(const WindowData* w);
// The window's screen rectangle.
Rect screenRect(const WindowData* w);
// The part of the screen where the window shows (clipped by ancestors,
// shapes, windows in front and its own children), screen coordinates.
Region visibleRegion(const WindowData* w);
// Windows needing paint, in paint order (parents before children).
Window nextWindowToPaint();
bool anyWindowNeedsPaint();
// Marks the screen for composing.
void screenChanged();
// A part of the screen (screen coordinates) whose windows' surfaces are being
// redrawn: the next composing covers it, and only it when nothing else changed.
void addScreenDamage(const Rect& screen);
bool isUiThread();
// Invalidations from other threads, applied on the user-interface thread.
void applyPendingInvalidations();
// Called by the title bar and menus: the window the title bar describes.
std::u16string foregroundTitle();
void createTitleBar();
void refreshTitleBar();
// Every window's timers die with it.
void killWindowTimers(Window w);
// Menu pop-up handling inside the input router: returns true when it took the event.
bool menuInterceptsStylus(Msg kind, Point screen);
void closeMenuPopup();
// A second instance asked this one to come forward; any thread.
void requestRaise();
// True when the message loop would deliver something without waiting.
bool messageWaiting();
// True while a window of the program (not the device screen's own) exists.
bool programWindowsLeft();
// Ends the process when the program quit but a modal loop still waits.
[[noreturn]] void endStrandedProgram();
// Composes the screen when anything changed since the last time; true then.
bool composeIfChanged();
// The parts of the screen (logical coordinates) composed since the last call:
// what the backend has not been handed yet.
std::vector<Rect> takeUnshownParts();
// Composes the screen and hands it to the backend when it changed.
void presentScreen();
// Time of the next due timer (INT64_MAX when none).
std::int64_t nextTimerDue();

}  // namespace window_system

namespace clock_detail {
std::int64_t now();
void setVirtual(bool isVirtual);
bool isVirtual();
void advance(std::int64_t time);
std::int64_t nextThreadWake();
void runThreadsDueNow();
}  // namespace clock_detail
