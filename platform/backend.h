#pragma once
// The small table of functions through which the platform shows the device
// screen and receives input. Two backends exist: SDL2 (a desktop window, for
// people) and headless (a virtual clock and a script, for tests). The program
// picks one explicitly when it starts the platform.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/window.h"

struct Backend {
    const char* name = "";
    // Headless: time moves only when the backend advances it (see clock below).
    bool virtualClock = false;
    // Opens the display for a screen of `screen` pixels; the desktop title is UTF-8.
    bool (*open)(Size screen, const std::string& desktopTitle) = nullptr;
    void (*close)() = nullptr;
    // A newly composed screen (0x00RRGGBB, row-major), and the parts of it
    // (in its pixels) that changed since the last present. The pixels may be
    // the backend's own (screenPixels).
    void (*present)(const std::uint32_t* pixels, int width, int height, const std::vector<Rect>& changed) = nullptr;
    // Pixels of the backend's own that show exactly a width x height screen
    // (0x00RRGGBB, rows width apart) for the screen to be composed straight
    // into, saving a copy of it; null (or no function) for a frame of the
    // platform's own that present copies. Asked before every composing: the
    // pixels stay valid until the backend handles its next event. New
    // pixels are composed whole.
    std::uint32_t* (*screenPixels)(int width, int height) = nullptr;
    // The message loop has nothing to do: wait until input arrives (fed through
    // platform/input.h), the clock reaches `deadline` (-1: none) or wake() is called.
    void (*waitForEvents)(std::int64_t deadline) = nullptr;
    // Another thread posted a message; may be called from any thread.
    void (*wake)() = nullptr;
    // The user-interface thread sleeps (a modal wait loop, a short press).
    void (*uiSleep)(int milliseconds) = nullptr;
    void (*setCursor)(Cursor cursor) = nullptr;
    // A second start of the program asked this one to come to the front.
    void (*raise)() = nullptr;
    // An event worth telling a checker: "sound", "open", "debug", "messagebox".
    void (*report)(std::string_view kind, std::string_view text) = nullptr;
    // Opens a document with the desktop's default viewer.
    void (*openDocument)(const std::string& path) = nullptr;
    // The program quit and all its windows are gone, but a modal wait loop
    // still sleeps (the desktop window was closed during a message box): end
    // the process with the exit code. Does not return.
    void (*programEnded)(int exitCode) = nullptr;
};

const Backend* sdlBackend();
const Backend* headlessBackend();

// Starts the window system on `backend` (the calling thread becomes the
// user-interface thread) and creates the device screen's title bar.
bool startPlatform(const Backend* backend, Size screen, std::u16string_view desktopTitle);
void stopPlatform();
const Backend* currentBackend();

// Starts xdg-open on the document (no shell, output discarded); for backends
// whose openDocument shows documents on the desktop.
void spawnDocumentViewer(const std::string& path);

// Sends Paint to every visible window that needs painting, front windows first.
void paintPendingWindows();

// Composes the screen now (if anything changed) and returns it: the screen's
// size times the display's scale each way.
const std::uint32_t* composeScreen();
// The backend lost what it showed (its window's pixels were made anew): the
// next present is of the whole screen.
void presentWholeScreenAgain();

// The display's scale: device pixels per logical pixel, across and down (1
// until a backend sets another). Changing it makes every surface anew at the
// new scale and repaints every window; a surface that already keeps a plane
// of that scale (keepScale) shows it as drawn, any other shows what it
// showed resampled smoothly until it is drawn again. Windows, rectangles,
// input and the program's own arithmetic stay in logical pixels.
constexpr int kLargestScale = 8;
void setDisplayScale(int scale);
int displayScale();
// Keeps every surface drawn at `scale` as well as at the display's scale,
// whatever the display's scale becomes: for pictures of the screen at that
// scale (composeScreenAt), and for the factors a desktop window may be
// resized to. Call it before the windows are made: a surface made earlier
// shows its old content resampled until it is drawn again.
void keepScale(int scale);
// Keeps no scale but the display's any longer.
void forgetKeptScales();
// The factors a desktop window opening at `factor` (the largest that fits
// the display) keeps planes of: that factor and the smaller ones, largest
// first, as long as all planes together take at most twice the pixels of
// the opening factor's plane. Resizing to one of them is then immediate and
// crisp, even for what the program draws only when it changes.
std::vector<int> resizeFactorsToKeep(int factor);
// The whole screen composed at `scale` (screenSize() times the scale each
// way), or null when the surfaces are not drawn at that scale.
const std::uint32_t* composeScreenAt(int scale);

// The virtual clock, driven by the headless backend.
namespace virtual_clock {
// Earliest time something waits for: a window timer or a sleeping thread
// (INT64_MAX when nothing does).
std::int64_t nextEvent();
// Moves the clock forward (never back) and lets every thread whose sleep ends
// at or before the new time run, one at a time in the order they went to
// sleep, each until it sleeps again or ends. Due timers are then delivered by
// the message loop.
void advanceTo(std::int64_t time);
}  // namespace virtual_clock
