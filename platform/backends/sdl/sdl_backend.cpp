// The SDL2 backend: the device screen in a desktop window at a whole factor.
// The surfaces draw at that factor (the display's scale), so text, hanzi,
// lines and pictures are drawn at the window's resolution instead of being
// enlarged pixel by pixel; the left mouse button is the stylus.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/backends/sdl/x11_wake_errors.h"
#include "platform/input.h"
#include "platform/png_image.h"
#include "platform/program_files.h"
#include "platform/program_identity.h"
#include "platform/unicode.h"

namespace {

SDL_Window* gWindow = nullptr;
// The window's own pixels (shared memory on X11) as SDL last handed them
// out, and whether they hold the whole screen: a new one (after a resize)
// is blank until the next present fills it.
SDL_Surface* gShownOn = nullptr;
bool gShowsWholeScreen = false;
// Where the screen's top-left corner lies in those pixels (the last present
// put it there): mouse positions are measured from it.
Point gOrigin{};
Size gScreen{240, 320};
int gFactor = 2;
bool gStylusDown = false;
Point gPointer{};  // where the mouse is, in device screen coordinates (for the wheel)
Uint32 gWakeEvent = 0;
std::map<Cursor, SDL_Cursor*> gCursors;

// The largest whole factor that fits the display's usable area, at least 2.
int defaultFactor() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
    // Leave room for the desktop's window frame.
    int byWidth = (usable.w - 16) / gScreen.cx;
    int byHeight = (usable.h - 48) / gScreen.cy;
    return std::max(2, std::min(byWidth, byHeight));
}

// Where the screen's top-left corner lies in the window's pixels: the screen
// fills the window at its factor, centred on grey when the desktop made the
// window larger.
Point screenOrigin(const SDL_Surface* window) {
    return Point{std::max(0, (window->w - gScreen.cx * gFactor) / 2),
                 std::max(0, (window->h - gScreen.cy * gFactor) / 2)};
}

// Another factor: the window takes its size, the surfaces show their plane
// of the new scale and every window repaints (the next present shows them).
void applyFactor(int factor) {
    factor = std::clamp(factor, 1, kLargestScale);
    bool changed = factor != gFactor;
    gFactor = factor;
    int w = 0, h = 0;
    SDL_GetWindowSize(gWindow, &w, &h);
    if (w != gScreen.cx * gFactor || h != gScreen.cy * gFactor)
        SDL_SetWindowSize(gWindow, gScreen.cx * gFactor, gScreen.cy * gFactor);
    if (!changed) return;
    setDisplayScale(gFactor);
}

// Without a desktop SDL falls back to drivers that show nothing (or take over
// the console); the program would then run unseen. Those are used only when
// SDL_VIDEODRIVER asks for them.
bool isDesktopDriver(const char* driver) {
    if (!driver) return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return true;
    return std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0 ||
           std::strcmp(driver, "cocoa") == 0 || std::strcmp(driver, "windows") == 0;
}

// The program's icon as the package installs it beside the executable's
// prefix (or as the build draws it); without one the desktop's own stays.
void setWindowIcon() {
    const std::string_view name = programIdentity().iconName;
    if (name.empty()) return;
    const std::string file = "hicolor/64x64/apps/" + std::string(name) + ".png";
    const std::string exe = executableDirectory();
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    for (const std::string& dir : {exe + "../share/icons/", exe + "../packaging/icons/"}) {
        if (!readPngWithAlpha(dir + file, pixels, w, h)) continue;
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
        if (!icon) return;
        SDL_SetWindowIcon(gWindow, icon);
        SDL_FreeSurface(icon);
        return;
    }
}

bool open(Size screen, const std::string& desktopTitle) {
    gScreen = screen;
    letWakesOfGoneWindowsPass();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        sayOnStandardError("cannot open a window on the desktop: %s", SDL_GetError());
        return false;
    }
    if (!isDesktopDriver(SDL_GetCurrentVideoDriver())) {
        sayOnStandardError("no desktop to show the window on (is DISPLAY set?)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The program draws every pixel itself: SDL only copies them to the
    // window, with its software renderer onto the window's own pixels
    // (shared memory on X11). Without this hint SDL would make that window
    // surface a texture of an OpenGL renderer, loading Mesa and LLVM (90 MB
    // and most of the start-up time) to show one picture
    // (docs/start-up-time.md).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    gFactor = std::min(defaultFactor(), kLargestScale);
    gWindow = SDL_CreateWindow(desktopTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               gScreen.cx * gFactor, gScreen.cy * gFactor, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!gWindow) return false;
    // Shown only once it carries its icon: the desktop never sees it without.
    setWindowIcon();
    SDL_ShowWindow(gWindow);
    SDL_SetWindowMinimumSize(gWindow, gScreen.cx, gScreen.cy);
    if (!SDL_GetWindowSurface(gWindow)) {
        sayOnStandardError("cannot draw into the window: %s", SDL_GetError());
        return false;
    }
    // Surfaces draw only at the window's factor; another factor makes its
    // planes anew when the window is resized to it.
    setDisplayScale(gFactor);
    gWakeEvent = SDL_RegisterEvents(1);
    SDL_StartTextInput();
    return true;
}

void close() {
    for (auto& [cursor, sdlCursor] : gCursors) SDL_FreeCursor(sdlCursor);
    gCursors.clear();
    if (gWindow) SDL_DestroyWindow(gWindow);
    gWindow = nullptr;
    gShownOn = nullptr;
    gShowsWholeScreen = false;
    gOrigin = Point{};
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Copies parts of the screen (its pixels, 0x00RRGGBB) into the window's
// pixels at `origin`, in the window's own pixel format.
void copyParts(SDL_Surface* window, Point origin, const std::uint32_t* pixels, int width, int height,
               const std::vector<Rect>& parts) {
    const Rect inside = rectIntersection(Rect{0, 0, width, height},
                                         Rect{-origin.x, -origin.y, window->w - origin.x, window->h - origin.y});
    for (const Rect& changed : parts) {
        const Rect r = rectIntersection(changed, inside);
        if (rectIsEmpty(r)) continue;
        const std::uint32_t* from = pixels + std::size_t(r.top) * width + r.left;
        auto* to = static_cast<std::uint8_t*>(window->pixels) + std::size_t(r.top + origin.y) * window->pitch +
                   std::size_t(r.left + origin.x) * window->format->BytesPerPixel;
        if (window->format->format == SDL_PIXELFORMAT_RGB888) {
            for (int y = r.top; y < r.bottom; ++y, from += width, to += window->pitch)
                std::memcpy(to, from, std::size_t(rectWidth(r)) * sizeof(std::uint32_t));
        } else {
            SDL_ConvertPixels(rectWidth(r), rectHeight(r), SDL_PIXELFORMAT_RGB888, from,
                              width * int(sizeof(std::uint32_t)), window->format->format, to, window->pitch);
        }
    }
}

// The window's own pixels when they show exactly the screen in the
// screen's own pixel format: the screen is then composed straight into them
// (no frame of the platform's own, no copy). Not where the window is larger
// than the screen or keeps another format: the screen is then copied.
std::uint32_t* screenPixels(int width, int height) {
    if (!gWindow) return nullptr;
    SDL_Surface* window = SDL_GetWindowSurface(gWindow);
    if (!window || window->w != width || window->h != height || window->format->format != SDL_PIXELFORMAT_RGB888 ||
        window->pitch != width * int(sizeof(std::uint32_t)) || SDL_MUSTLOCK(window))
        return nullptr;
    return static_cast<std::uint32_t*>(window->pixels);
}

// The screen goes straight into the window's pixels (no renderer, no
// texture: the program draws every pixel itself), composed there or copied,
// and only the parts that changed are shown. A new window surface (the
// window was resized) gets the whole screen and its grey margin.
void present(const std::uint32_t* pixels, int width, int height, const std::vector<Rect>& changed) {
    if (!gWindow || width != gScreen.cx * gFactor || height != gScreen.cy * gFactor) return;
    SDL_Surface* window = SDL_GetWindowSurface(gWindow);
    if (!window) return;
    const bool whole = window != gShownOn || !gShowsWholeScreen;
    const Point origin = screenOrigin(window);
    const bool composedThere = pixels == window->pixels;
    if (SDL_MUSTLOCK(window) && SDL_LockSurface(window) != 0) return;
    if (composedThere) {
        // Nothing to copy: the screen fills the window, no margin.
    } else if (whole) {
        if (window->w != width || window->h != height)
            SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0x40, 0x40, 0x40));
        copyParts(window, origin, pixels, width, height, {Rect{0, 0, width, height}});
    } else {
        copyParts(window, origin, pixels, width, height, changed);
    }
    if (SDL_MUSTLOCK(window)) SDL_UnlockSurface(window);
    gShownOn = window;
    gShowsWholeScreen = true;
    gOrigin = origin;
    if (whole) {
        SDL_UpdateWindowSurface(gWindow);
        return;
    }
    std::vector<SDL_Rect> shown;
    for (const Rect& r : changed)
        shown.push_back(SDL_Rect{r.left + origin.x, r.top + origin.y, rectWidth(r), rectHeight(r)});
    SDL_UpdateWindowSurfaceRects(gWindow, shown.data(), int(shown.size()));
}

// The desktop uncovered the window: its pixels still hold the screen.
void showAgain() {
    if (gWindow && gShowsWholeScreen && SDL_GetWindowSurface(gWindow) == gShownOn) SDL_UpdateWindowSurface(gWindow);
}

int keyFromSdl(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyEnter;
        case SDLK_BACKSPACE: return KeyBackspace;
        case SDLK_TAB: return KeyTab;
        case SDLK_ESCAPE: return KeyEscape;
        case SDLK_SPACE: return KeySpace;
        case SDLK_LEFT: return KeyLeft;
        case SDLK_RIGHT: return KeyRight;
        case SDLK_UP: return KeyUp;
        case SDLK_DOWN: return KeyDown;
        case SDLK_DELETE: return KeyDelete;
        case SDLK_HOME: return KeyHome;
        case SDLK_END: return KeyEnd;
        case SDLK_PAGEUP: return KeyPageUp;
        case SDLK_PAGEDOWN: return KeyPageDown;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return KeyControl;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return KeyShift;
        case SDLK_LALT:
        case SDLK_RALT: return KeyAlt;
        default: break;
    }
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return KeyF1 + (key - SDLK_F1);
    return 0;
}

int modifiersFromSdl(Uint16 mod) {
    int m = 0;
    if (mod & KMOD_CTRL) m |= ModControl;
    if (mod & KMOD_SHIFT) m |= ModShift;
    if (mod & KMOD_ALT) m |= ModAlt;
    return m;
}

// A mouse position in the window to the device screen's coordinates.
Point screenPoint(int x, int y) {
    auto logical = [](int at, int from) { return at < from ? -1 : (at - from) / gFactor; };
    return Point{std::clamp(logical(x, gOrigin.x), 0, gScreen.cx - 1),
                 std::clamp(logical(y, gOrigin.y), 0, gScreen.cy - 1)};
}

void handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            inputCloseRequest();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                inputCloseRequest();
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Keep whole factors: snap to the largest factor that fits the new size.
                int factor = std::max(1, std::min(e.window.data1 / gScreen.cx, e.window.data2 / gScreen.cy));
                applyFactor(factor);
                // The window's pixels are new and blank: the next present
                // shows the whole screen, and one comes now.
                gShowsWholeScreen = false;
                presentWholeScreenAgain();
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                showAgain();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            gPointer = screenPoint(e.button.x, e.button.y);
            if (e.button.button == SDL_BUTTON_LEFT) {
                gStylusDown = true;
                inputStylus(Msg::StylusDown, screenPoint(e.button.x, e.button.y), modifiersFromSdl(SDL_GetModState()));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && gStylusDown) {
                gStylusDown = false;
                inputStylus(Msg::StylusUp, screenPoint(e.button.x, e.button.y), modifiersFromSdl(SDL_GetModState()));
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                inputStylus(Msg::RightButtonUp, screenPoint(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            gPointer = screenPoint(e.motion.x, e.motion.y);
            // A stylus only moves while it touches the screen.
            if (gStylusDown) inputStylus(Msg::StylusMove, screenPoint(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            // As the desktop reports it (a "natural scrolling" setting included).
            if (e.wheel.y != 0) inputWheel(gPointer, e.wheel.y);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int key = keyFromSdl(e.key.keysym.sym);
            if (key != 0) inputKey(e.type == SDL_KEYDOWN ? Msg::KeyDown : Msg::KeyUp, key,
                                   modifiersFromSdl(e.key.keysym.mod));
            break;
        }
        case SDL_TEXTINPUT:
            for (char16_t unit : fromUtf8(e.text.text)) inputChar(unit);
            break;
        default:
            break;
    }
}

void drain() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

void waitForEvents(std::int64_t deadline) {
    int timeout = -1;
    if (deadline >= 0) timeout = int(std::clamp<std::int64_t>(deadline - currentTime(), 0, 1000000));
    SDL_Event e;
    int got = timeout < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeout);
    if (got) handle(e);
    drain();
}

void wake() {
    SDL_Event e{};
    e.type = gWakeEvent;
    SDL_PushEvent(&e);
}

// A modal loop's sleep still takes the desktop's input, so the loop's
// message pump finds it.
void uiSleep(int milliseconds) {
    if (milliseconds <= 0) {
        drain();
        return;
    }
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, milliseconds)) handle(e);
    drain();
}

void setCursor(Cursor cursor) {
    SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
    switch (cursor) {
        case Cursor::Wait: id = SDL_SYSTEM_CURSOR_WAIT; break;
        case Cursor::Hand: id = SDL_SYSTEM_CURSOR_HAND; break;
        case Cursor::Cross: id = SDL_SYSTEM_CURSOR_CROSSHAIR; break;
        case Cursor::IBeam: id = SDL_SYSTEM_CURSOR_IBEAM; break;
        case Cursor::No: id = SDL_SYSTEM_CURSOR_NO; break;
        default: break;
    }
    Cursor key = cursor == Cursor::None ? Cursor::Arrow : cursor;
    if (!gCursors.count(key)) gCursors[key] = SDL_CreateSystemCursor(id);
    if (gCursors[key]) SDL_SetCursor(gCursors[key]);
}

// A minimized window comes back first: raising alone leaves it in the task bar.
void raise() {
    if (!gWindow) return;
    if (SDL_GetWindowFlags(gWindow) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(gWindow);
    SDL_RaiseWindow(gWindow);
}

void report(std::string_view, std::string_view) {}

void openDocument(const std::string& path) { spawnDocumentViewer(path); }

// Every file was written when it changed: nothing is left to save.
void programEnded(int exitCode) {
    close();
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

const Backend kSdl{
    .name = "sdl",
    .virtualClock = false,
    .open = open,
    .close = close,
    .present = present,
    .screenPixels = screenPixels,
    .waitForEvents = waitForEvents,
    .wake = wake,
    .uiSleep = uiSleep,
    .setCursor = setCursor,
    .raise = raise,
    .report = report,
    .openDocument = openDocument,
    .programEnded = programEnded,
};

}  // namespace

const Backend* sdlBackend() { return &kSdl; }
