// The device screen's title bar: the foreground window's title on a blue bar.
#include <atomic>

#include "platform/core/window_internal.h"

namespace {

// Shows the foreground window's title in a bar across the top of the screen, which is itself a
// window with its own class and procedure. createTitleBar registers the class and stores the
// handle that requestRaise and refreshTitleBar use later. Painting asks for the title afresh, so a
// change of title needs only an invalidation.
constexpr char kTitleBarClass[] = "PenvTitleBar";
constexpr Color kBarTop = 0x1E4C9C;
constexpr Color kBarBottom = 0x0C2A66;
std::atomic<Window> gTitleBar{Window::None};
const Msg kRaiseMessage = userMessage(1);

void raiseProgram() {
    Window target = foregroundWindow();
    if (target == Window::None) {
        // With no foreground window, the first visible one in list order is taken; skipping
        // internal windows keeps the bar from choosing itself.
        for (Window w : topLevelWindows()) {
            WindowData* d = window_system::find(w);
            if (d && !d->internal && d->visible) {
                target = w;
                break;
            }
        }
    }
    if (target != Window::None) setForegroundWindow(target);
    // The backend is asked to raise even when no target window was found.
    if (currentBackend() && currentBackend()->raise) currentBackend()->raise();
}

std::intptr_t titleBarProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    if (msg == kRaiseMessage) {
        raiseProgram();
        return 0;
    }
    if (msg != Msg::Paint) return defaultWindowProc(window, msg, a, b);
    PaintInfo paint = beginPaint(window);
    Surface* s = paint.surface;
    Rect all = clientRect(window);
    // A two-tone bar: lighter above, darker below.
    fillRect(s, Rect{0, 0, all.right, all.bottom / 2}, kBarTop);
    // Both halves share the edge at bottom / 2, so an odd height gives the extra row to the darker
    // half: 25 rows split into 12 and 13.
    fillRect(s, Rect{0, all.bottom / 2, all.right, all.bottom}, kBarBottom);
    selectFont(s, stockFont());
    setBackgroundMode(s, BackgroundMode::Transparent);
    setTextColor(s, 0xFFFFFF);
    std::u16string title = window_system::foregroundTitle();
    Size extent = textExtent(s, title);
    textOut(s, 6, (all.bottom - extent.cy) / 2, title);
    endPaint(window);
    return 0;
}

}  // namespace

namespace window_system {

// Climbs the chain of owners until a title is not empty; the result is empty when the chain ends
// without one.
std::u16string foregroundTitle() {
    // Untitled pop-ups show the title of the window that owns them.
    for (Window w = foregroundWindow(); w != Window::None; w = ownerWindow(w)) {
        std::u16string title = windowTitle(w);
        if (!title.empty()) return title;
    }
    return std::u16string();
}

void createTitleBar() {
    registerWindowClass(WindowClass{kTitleBarClass, titleBarProc, Cursor::Arrow, 0, false, 0});
    Window bar = createWindow(kTitleBarClass, u"", StylePopup | StyleTopmost | StyleNoActivate, 0, 0, screenSize().cx,
                              kTitleBarHeight);
    if (WindowData* d = find(bar)) d->internal = true;
    gTitleBar = bar;
    showWindow(bar, true);
}

// Posted, not called, so raiseProgram runs from the bar's window procedure when the message is
// dispatched.
void requestRaise() { postMessage(gTitleBar.load(), kRaiseMessage, 0, 0); }

void refreshTitleBar() {
    // The handle is None until createTitleBar has run and may outlive its window, hence the check.
    if (isWindow(gTitleBar.load())) invalidateWindow(gTitleBar.load());
}

}  // namespace window_system
