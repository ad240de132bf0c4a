#pragma once
// The window system of the emulated 240 x 320 device screen.
//
// Windows are made from classes declared by name, each with a window
// procedure that receives messages with two parameters (messages.h). The
// device screen has a 26-pixel title bar at the top (showing the foreground
// window's title) and, once a window creates one, a 26-pixel menu bar at the
// bottom (menu.h). The work area lies between them.
//
// Coordinates: a child window's rectangle is in its parent's client
// coordinates, a top-level or pop-up window's in screen coordinates. Windows
// have no borders or captions of their own, so the client area is the whole
// window.
//
// Drawing: every window has its own surface (surface.h) of its size, which is
// kept between paints; the screen is composed from these surfaces. A window
// draws in its Paint handler between beginPaint and endPaint, or at any time
// into windowSurface(). Children always lie above their parent and clip it;
// siblings clip one another by z-order.
//
// Threads: all functions belong to the user-interface thread (the one that
// started the platform), except postMessage and invalidateRect, which any
// thread may call.
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/messages.h"
#include "platform/region.h"
#include "platform/surface.h"

// A window handle. Handles are never reused while the program runs, so a
// handle of a destroyed window is simply no window any more.
enum class Window : std::uint32_t { None = 0 };
inline std::intptr_t windowValue(Window w) { return std::intptr_t(w); }
inline Window windowFromValue(std::intptr_t v) { return Window(std::uint32_t(v)); }

using WindowProc = std::intptr_t (*)(Window window, Msg msg, std::intptr_t a, std::intptr_t b);

// What a procedure does with the messages it does not handle: Close destroys
// the window, SetCursor sets the class cursor, everything else returns 0.
std::intptr_t defaultWindowProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b);

// --- Cursors ----------------------------------------------------------------

enum class Cursor : int { None = 0, Arrow, Wait, Hand, Cross, IBeam, No };
// The program defines no cursor resources: every id gives Cursor::None.
Cursor loadCursor(int resourceId);
Cursor setCursor(Cursor cursor);  // returns the previous cursor
Cursor currentCursor();

// --- Classes ----------------------------------------------------------------

enum ClassStyle : unsigned {
    ClassRedrawOnResize = 1,  // a size change invalidates the whole window
    ClassDoubleTaps = 2,      // a second tap within 500 ms and 4 pixels is a StylusDoubleTap
};

struct WindowClass {
    std::string name;
    WindowProc procedure = nullptr;
    Cursor cursor = Cursor::Arrow;
    unsigned style = 0;
    bool hasBackground = false;    // erase newly exposed parts with `background`
    Color background = 0xFFFFFF;
};

// Declaring a class again replaces it; windows made earlier keep their procedure.
bool registerWindowClass(const WindowClass& windowClass);
bool isWindowClassRegistered(std::string_view name);

// --- Creating and destroying ------------------------------------------------

enum WindowStyle : unsigned {
    StyleOverlapped = 0,   // a top-level window
    StyleChild = 1,        // lives in its parent's client area
    StylePopup = 2,        // a top-level window owned by `parent`
    StyleVisible = 4,
    StyleDisabled = 8,
    StyleTopmost = 16,     // stays above its siblings (or all top-level windows) without it
    StyleNoActivate = 32,  // showing it does not make it the foreground window
};

constexpr int kUseDefault = INT_MIN;

struct WindowDefinition {
    std::string_view className;
    std::u16string_view title;
    unsigned style = StyleOverlapped;
    // kUseDefault for a top-level window gives the screen below the title bar.
    int x = kUseDefault;
    int y = kUseDefault;
    int width = kUseDefault;
    int height = kUseDefault;
    Window parent = Window::None;  // a child's parent, a top-level window's owner
    std::intptr_t id = 0;          // control identifier
    void* createParam = nullptr;   // handed to the Create message in b
};

// Sends Create (b = createParam); returns Window::None when the class is
// unknown, a child has no parent, or the Create handler returned -1. A window
// made with StyleVisible is shown (and invalidated) after Create.
Window createWindow(const WindowDefinition& definition);
// The same with the fields in order.
Window createWindow(std::string_view className, std::u16string_view title, unsigned style, int x, int y, int width,
                    int height, Window parent = Window::None, std::intptr_t id = 0, void* createParam = nullptr);
// Destroys the window: hides it, releases its capture and focus, destroys the
// windows it owns, sends Destroy, destroys its children (each gets Destroy),
// kills its timers and frees it. Safe to call from the window's own handlers.
bool destroyWindow(Window window);
bool isWindow(Window window);

// --- Properties -------------------------------------------------------------

std::string windowClassName(Window window);
std::u16string windowTitle(Window window);
void setWindowTitle(Window window, std::u16string_view title);
unsigned windowStyle(Window window);
Window parentWindow(Window window);  // None for top-level windows
Window ownerWindow(Window window);    // None for children and unowned windows
std::intptr_t windowId(Window window);
std::intptr_t windowUserValue(Window window);
std::intptr_t setWindowUserValue(Window window, std::intptr_t value);  // returns the old value
// The program object a window belongs to (a control's state), kept with a
// tag that names the object's type: asking with another tag gives null, so a
// window never hands its object out as the wrong type. The widget kit's
// typed helper (widgets/widget_handle.h) is the way to use these.
void setWindowObject(Window window, void* object, const void* type);
void* windowObject(Window window, const void* type);
WindowProc windowProcedure(Window window);
// Routes the window's messages through another procedure, which passes what it
// does not handle on to the returned one with callWindowProc.
WindowProc setWindowProcedure(Window window, WindowProc procedure);
std::intptr_t callWindowProc(WindowProc procedure, Window window, Msg msg, std::intptr_t a, std::intptr_t b);

// Children front to back; top-level windows front to back.
std::vector<Window> childWindows(Window parent);
std::vector<Window> topLevelWindows();
Window findChildById(Window parent, std::intptr_t id);
// A top-level window of that class and exact title, or None.
Window findWindow(std::string_view className, std::u16string_view title);

// --- Position and visibility ------------------------------------------------

Rect windowRect(Window window);  // screen coordinates
Rect clientRect(Window window);  // (0, 0, width, height)
Point clientToScreen(Window window, Point p);
Point screenToClient(Window window, Point p);

bool showWindow(Window window, bool show);  // returns the previous own visibility
bool isWindowVisible(Window window);         // it and all its ancestors are shown
// Moves and sizes (parent's client coordinates for a child, screen otherwise);
// sends Move and Size when they change.
bool moveWindow(Window window, int x, int y, int width, int height, bool repaint = true);
// The window's shape in its own coordinates: outside it the window is neither
// drawn nor hit by the stylus. Null removes the shape.
void setWindowRegion(Window window, const Region* region);

bool enableWindow(Window window, bool enable);  // returns whether it was enabled before
bool isWindowEnabled(Window window);             // its own flag
// Disabled windows, and windows with a disabled ancestor, get no stylus or key input.
bool acceptsInput(Window window);

// Z-order: raises a child among its siblings, or a top-level window (with the
// pop-ups it owns above it) among the top-level windows. Topmost windows stay
// above the others.
void bringWindowToTop(Window window);
Window windowFromPoint(Point screen);  // the front-most visible window there, or None

// --- Input state ------------------------------------------------------------

Window setCapture(Window window);  // every stylus event goes to it; returns the previous
void releaseCapture();
Window captureWindow();

// Keys go to the focus window when it lies in the front window the learner
// sees (the front-most visible top-level window of the program), else to that
// front window itself: a key never acts in a window underneath.
Window frontWindow();
// A top-level window's look at every key-down meant for it or for one of its
// children before the window it goes to (`target`): true when it used the key,
// which then goes no further. Null removes it.
using KeyPreview = bool (*)(Window topLevel, Window target, int key, int modifiers);
void setKeyPreview(Window topLevel, KeyPreview preview);
// The top-level window a window belongs to (itself for a top-level window).
Window rootWindow(Window window);

// Sends KillFocus to the old and SetFocus to the new window; returns the old.
Window setFocus(Window window);
Window focusWindow();

// The foreground window: the top-level window whose title the title bar
// shows. Making a window foreground raises it and sends Activate.
bool setForegroundWindow(Window window);
Window foregroundWindow();

// --- Painting ---------------------------------------------------------------

// Adds to the part that needs painting (null = all). Never erases. Any thread.
void invalidateRect(Window window, const Rect* rect);
inline void invalidateWindow(Window window) { invalidateRect(window, nullptr); }
void validateWindow(Window window);
// Sends Paint now when part of the window needs painting.
void updateWindow(Window window);

struct PaintInfo {
    Surface* surface = nullptr;  // the window's surface, clipped to `area`
    Rect area;                   // bounds of what needs painting
};
// Fresh drawing state, clip = the part that needs painting; that part counts
// as painted from here on.
PaintInfo beginPaint(Window window);
void endPaint(Window window);
// The window's surface for drawing outside Paint: fresh drawing state, clip =
// the whole window (its shape).
Surface* windowSurface(Window window);

// --- Messages ---------------------------------------------------------------

struct Message {
    Window window = Window::None;
    Msg msg = Msg::None;
    std::intptr_t a = 0;
    std::intptr_t b = 0;
    std::int64_t time = 0;  // platform clock, milliseconds
};

std::intptr_t sendMessage(Window window, Msg msg, std::intptr_t a = 0, std::intptr_t b = 0);
bool postMessage(Window window, Msg msg, std::intptr_t a = 0, std::intptr_t b = 0);
// Ends the message loop: getMessage returns false with this code.
void postQuitMessage(int exitCode);
bool quitRequested();
int quitCode();

// Waits for the next message: posted messages first, then stylus and key
// input, then Paint for windows that need it, then due timers. Returns false
// when the Quit message is taken (message.a = exit code).
bool getMessage(Message& message);
// The same without waiting; false when nothing is there. A pending quit is
// returned as a Msg::Quit message and stays pending for getMessage.
bool peekMessage(Message& message);
// Makes Char messages from KeyDown: Enter 13, Backspace 8, Tab 9, Escape 27,
// Ctrl+letter 1 to 26. Typed text arrives as Char messages of its own.
bool translateMessage(const Message& message);
// Calls the window's procedure (or a timer's callback).
std::intptr_t dispatchMessage(const Message& message);
// Called once, right before the first frame goes to the display, when every
// window of the start has painted. Null removes it.
void callBeforeFirstFrame(void (*hook)());

// Accelerators: a key with modifiers that becomes a command (resources.h
// loads the program's table).
struct Accelerator {
    int key = 0;        // Key code
    int modifiers = 0;  // KeyModifier flags that must be held (exactly)
    int command = 0;
};
struct AcceleratorTable {
    std::vector<Accelerator> entries;
};
// A matching KeyDown sends Command (a = makeCommand(command, 1)) to `target`
// and returns true.
bool translateAccelerator(Window target, const AcceleratorTable* table, const Message& message);

// --- Timers -----------------------------------------------------------------

using TimerProc = void (*)(Window window, std::uintptr_t id);
// Starts (or restarts) the window's timer `id`: every periodMs a Timer message
// (a = id), or with a callback a call of it. Timers are delivered through the
// message loop when nothing else is waiting; a late timer fires once.
bool setTimer(Window window, std::uintptr_t id, int periodMs, TimerProc callback = nullptr);
bool killTimer(Window window, std::uintptr_t id);
// The platform clock in milliseconds (virtual in headless runs).
std::int64_t currentTime();

// --- The device screen ------------------------------------------------------

constexpr int kTitleBarHeight = 26;
constexpr int kMenuBarHeight = 26;
Size screenSize();
// The screen without the title bar and the menu bar.
Rect workArea();
int verticalScrollBarWidth();
