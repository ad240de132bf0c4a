// The message queue, input routing, timers and the message loop functions.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <type_traits>
#include <utility>

#include "platform/core/window_internal.h"
#include "platform/input.h"

namespace {

std::mutex gQueueMutex;
std::deque<Message> gPosted;
bool gQuit = false;
int gQuitCode = 0;

struct InputEvent {
    Msg kind = Msg::None;
    Point point;
    int key = 0;
    int modifiers = 0;  // for stylus events -1 when the backend does not know them
};
std::deque<InputEvent> gInput;

// Ctrl, Shift and Alt as the input taken so far left them, so that a tap can
// be read together with the keys held during it.
int gHeldModifiers = 0;

void noteModifiers(const InputEvent& e) {
    if (e.kind == Msg::KeyDown || e.kind == Msg::KeyUp) {
        int bit = e.key == KeyControl ? ModControl : e.key == KeyShift ? ModShift : e.key == KeyAlt ? ModAlt : 0;
        gHeldModifiers = e.modifiers;
        if (e.kind == Msg::KeyDown) gHeldModifiers |= bit;
        else gHeldModifiers &= ~bit;
    } else if (e.kind != Msg::Char && e.kind != Msg::Close && e.kind != Msg::Wheel && e.modifiers >= 0) {
        gHeldModifiers = e.modifiers;
    }
}

struct Timer {
    Window window = Window::None;
    std::uintptr_t id = 0;
    int period = 0;
    TimerProc callback = nullptr;
    std::int64_t due = 0;
    std::uint64_t order = 0;  // ties go to the timer set first
};
std::vector<Timer> gTimers;
std::uint64_t gTimerOrder = 0;

// The last stylus-down, for double taps.
struct LastTap {
    Window window = Window::None;
    Point point;
    std::int64_t time = INT64_MIN / 2;
} gLastTap;

// The stylus contact in progress: from a stylus down to its lift. Its moves
// and its lift belong to the window it came down on; another window under
// the stylus never sees them, so a drag that began elsewhere and ends over
// a button does not press it. A capture takes them wherever they land.
struct Contact {
    bool active = false;
    Window window = Window::None;  // the window the contact came down on (None: nowhere, or a menu)
} gContact;

constexpr int kDoubleTapMilliseconds = 500;
constexpr int kDoubleTapDistance = 4;

// The focus window when it lies in the front window, else the front window
// (or, with no window shown, the foreground window).
Window keyTarget() {
    Window target = focusWindow();
    Window front = frontWindow();
    if (front == Window::None) return isWindow(target) ? target : foregroundWindow();
    if (!isWindow(target) || rootWindow(target) != front) target = front;
    return target;
}

// The window a stylus event goes to, or None. A capture takes every stylus
// event; otherwise the window under the stylus, unless the contact belongs to
// another window or the window takes no input.
Window stylusTarget(const InputEvent& e, const Contact& contact) {
    Window target = captureWindow();
    if (isWindow(target)) return target;
    target = windowFromPoint(e.point);
    if (target == Window::None) return Window::None;
    bool contactEvent = e.kind == Msg::StylusMove || e.kind == Msg::StylusUp;
    if (contactEvent && contact.active && target != contact.window) return Window::None;
    if (!acceptsInput(target)) return Window::None;
    return target;
}

// Touching a top-level window brings it forward, as a click does.
void bringForward(Window target) {
    Window root = target;
    while (parentWindow(root) != Window::None) root = parentWindow(root);
    WindowData* r = window_system::find(root);
    if (r && !r->internal && !(r->style & StyleNoActivate) && root != foregroundWindow())
        setForegroundWindow(root);
}

void setStylusCursor(Window target) {
    if (sendMessage(target, Msg::SetCursor, windowValue(target), 0) == 0 && isWindow(target))
        defaultWindowProc(target, Msg::SetCursor, 0, 0);
}

// A second press close in time and place on a window that asks for double
// taps becomes a double tap.
Msg pressKind(Window target, Point point, std::int64_t time) {
    WindowData* d = window_system::find(target);
    bool wantsDouble = d && (d->windowClass->info.style & ClassDoubleTaps);
    if (wantsDouble && gLastTap.window == target && time - gLastTap.time <= kDoubleTapMilliseconds &&
        std::abs(gLastTap.point.x - point.x) <= kDoubleTapDistance &&
        std::abs(gLastTap.point.y - point.y) <= kDoubleTapDistance) {
        gLastTap = LastTap{};
        return Msg::StylusDoubleTap;
    }
    gLastTap = LastTap{target, point, time};
    return Msg::StylusDown;
}

bool routeStylus(const InputEvent& e, Message& m) {
    Contact contact = gContact;
    if (e.kind == Msg::StylusDown) gContact = Contact{true, Window::None};
    if (e.kind == Msg::StylusUp) gContact = Contact{};
    if (window_system::menuInterceptsStylus(e.kind, e.point)) return false;
    Window target = stylusTarget(e, contact);
    if (target == Window::None) return false;
    if (e.kind == Msg::StylusDown) {
        gContact.window = target;
        bringForward(target);
        if (!isWindow(target)) return false;
    }
    if (e.kind == Msg::StylusDown || e.kind == Msg::StylusMove) {
        setStylusCursor(target);
        if (!isWindow(target)) return false;
    }
    Point client = screenToClient(target, e.point);
    m.window = target;
    m.msg = e.kind == Msg::StylusDown ? pressKind(target, e.point, m.time) : e.kind;
    m.b = packPoint(client.x, client.y);
    return true;
}

// The wheel goes to the window under the pointer, whatever holds the stylus.
bool routeWheel(const InputEvent& e, Message& m) {
    Window target = windowFromPoint(e.point);
    if (target == Window::None || !acceptsInput(target)) return false;
    Point client = screenToClient(target, e.point);
    m.window = target;
    m.msg = Msg::Wheel;
    m.a = e.key;
    m.b = packPoint(client.x, client.y);
    return true;
}

bool routeKey(const InputEvent& e, Message& m) {
    Window target = keyTarget();
    if (!acceptsInput(target)) return false;
    m.window = target;
    m.msg = e.kind;
    m.a = e.key;
    m.b = e.kind == Msg::Char ? 0 : e.modifiers;
    return true;
}

// A close goes to the top owner of the foreground window, or else to the
// last program window; with none left the program quits.
bool routeClose(Message& m) {
    Window target = foregroundWindow();
    while (ownerWindow(target) != Window::None) target = ownerWindow(target);
    if (target == Window::None) {
        for (Window w : topLevelWindows()) {
            WindowData* d = window_system::find(w);
            if (d && !d->internal) target = w;
        }
    }
    if (target == Window::None) {
        postQuitMessage(0);
        return false;
    }
    m.window = target;
    m.msg = Msg::Close;
    return true;
}

// Turns one queued input event into a message; false when it goes nowhere.
bool routeInput(const InputEvent& e, Message& m) {
    m = Message{};
    m.time = currentTime();
    switch (e.kind) {
        case Msg::StylusDown:
        case Msg::StylusMove:
        case Msg::StylusUp:
        case Msg::RightButtonUp:
            return routeStylus(e, m);
        case Msg::KeyDown:
        case Msg::KeyUp:
        case Msg::Char:
            return routeKey(e, m);
        case Msg::Close:
            return routeClose(m);
        case Msg::Wheel:
            return routeWheel(e, m);
        default:
            return false;
    }
}

bool takeDueTimer(Message& m) {
    if (gTimers.empty()) return false;
    std::int64_t now = currentTime();
    auto due = gTimers.end();
    for (auto it = gTimers.begin(); it != gTimers.end(); ++it) {
        if (it->due > now) continue;
        if (due == gTimers.end() || it->due < due->due || (it->due == due->due && it->order < due->order)) due = it;
    }
    if (due == gTimers.end()) return false;
    m = Message{due->window, Msg::Timer, std::intptr_t(due->id),
                pointerParameter(due->callback), now};
    // A late timer fires once; the next tick is one period from now.
    due->due = now + std::max(due->period, 1);
    return true;
}

// Everything the loop can deliver, in priority order.
bool takeMessage(Message& m, bool forGetMessage) {
    window_system::applyPendingInvalidations();
    {
        std::lock_guard lock(gQueueMutex);
        if (!gPosted.empty()) {
            m = gPosted.front();
            gPosted.pop_front();
            return true;
        }
    }
    if (gQuit) {
        if (!forGetMessage) return false;
        m = Message{Window::None, Msg::Quit, gQuitCode, 0, currentTime()};
        return true;
    }
    while (!gInput.empty()) {
        InputEvent e = gInput.front();
        gInput.pop_front();
        noteModifiers(e);
        if (routeInput(e, m)) return true;
        std::lock_guard lock(gQueueMutex);
        if (!gPosted.empty()) {
            m = gPosted.front();
            gPosted.pop_front();
            return true;
        }
    }
    Window paint = window_system::nextWindowToPaint();
    if (paint != Window::None) {
        m = Message{paint, Msg::Paint, 0, 0, currentTime()};
        return true;
    }
    return takeDueTimer(m);
}

void (*gBeforeFirstFrame)() = nullptr;

void presentIfChanged() {
    const Backend* backend = currentBackend();
    if (!backend || !backend->present) return;
    window_system::composeIfChanged();
    std::vector<Rect> parts = window_system::takeUnshownParts();
    if (parts.empty()) return;
    if (auto hook = std::exchange(gBeforeFirstFrame, nullptr)) hook();
    Size s = screenSize();
    const int k = displayScale();
    for (Rect& part : parts) part = Rect{part.left * k, part.top * k, part.right * k, part.bottom * k};
    backend->present(composeScreen(), s.cx * k, s.cy * k, parts);
}

}  // namespace

namespace window_system {

void killWindowTimers(Window w) {
    std::erase_if(gTimers, [&](const Timer& t) { return t.window == w; });
}

std::int64_t nextTimerDue() {
    std::int64_t due = INT64_MAX;
    for (const Timer& t : gTimers) due = std::min(due, t.due);
    return due;
}

void resetMessageLoop() {
    std::lock_guard lock(gQueueMutex);
    gPosted.clear();
    gInput.clear();
    gTimers.clear();
    gQuit = false;
    gQuitCode = 0;
    gLastTap = LastTap{};
}

}  // namespace window_system

std::intptr_t sendMessage(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    WindowData* d = window_system::find(window);
    if (!d) return 0;
    return d->procedure(window, msg, a, b);
}

bool postMessage(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    {
        std::lock_guard lock(gQueueMutex);
        gPosted.push_back(Message{window, msg, a, b, 0});
    }
    if (!window_system::isUiThread() && currentBackend() && currentBackend()->wake) currentBackend()->wake();
    return true;
}

void postQuitMessage(int exitCode) {
    if (gQuit) return;
    gQuit = true;
    gQuitCode = exitCode;
}

bool quitRequested() { return gQuit; }
int quitCode() { return gQuitCode; }

bool getMessage(Message& message) {
    while (true) {
        if (takeMessage(message, true)) {
            if (message.msg == Msg::Quit) return false;
            return true;
        }
        presentIfChanged();
        const Backend* backend = currentBackend();
        std::int64_t deadline = window_system::nextTimerDue();
        if (backend && backend->waitForEvents) backend->waitForEvents(deadline == INT64_MAX ? -1 : deadline);
    }
}

bool peekMessage(Message& message) { return takeMessage(message, false); }

void callBeforeFirstFrame(void (*hook)()) { gBeforeFirstFrame = hook; }

bool translateMessage(const Message& message) {
    if (message.msg != Msg::KeyDown) return false;
    int key = int(message.a);
    int unit = 0;
    if ((message.b & ModControl) && key >= 'A' && key <= 'Z') unit = key - 'A' + 1;
    else if (key == KeyEnter) unit = 13;
    else if (key == KeyBackspace) unit = 8;
    else if (key == KeyTab) unit = 9;
    else if (key == KeyEscape) unit = 27;
    if (unit == 0) return false;
    postMessage(message.window, Msg::Char, unit, 0);
    return true;
}

std::intptr_t dispatchMessage(const Message& message) {
    if (message.msg == Msg::Timer && message.b != 0) {
        if (!isWindow(message.window) && message.window != Window::None) return 0;
        parameterPointer<std::remove_pointer_t<TimerProc>>(message.b)(message.window, std::uintptr_t(message.a));
        return 0;
    }
    if (message.msg == Msg::KeyDown) {
        Window root = rootWindow(message.window);
        WindowData* r = window_system::find(root);
        if (r && r->keyPreview && r->keyPreview(root, message.window, int(message.a), int(message.b))) return 0;
        if (!isWindow(message.window)) return 0;
    }
    if (message.msg == Msg::Wheel) {
        // Unused, the wheel goes on to the parent (a list's frame passes it to the list).
        for (Window w = message.window; isWindow(w); w = parentWindow(w)) {
            Point client = screenToClient(w, clientToScreen(message.window, unpackPoint(message.b)));
            if (sendMessage(w, Msg::Wheel, message.a, packPoint(client.x, client.y))) return 1;
        }
        return 0;
    }
    return sendMessage(message.window, message.msg, message.a, message.b);
}

bool translateAccelerator(Window target, const AcceleratorTable* table, const Message& message) {
    if (!table || message.msg != Msg::KeyDown || !isWindow(target)) return false;
    int mods = int(message.b) & (ModControl | ModShift | ModAlt);
    for (const Accelerator& acc : table->entries) {
        if (acc.key == int(message.a) && acc.modifiers == mods) {
            sendMessage(target, Msg::Command, makeCommand(acc.command, 1), 0);
            return true;
        }
    }
    return false;
}

bool setTimer(Window window, std::uintptr_t id, int periodMs, TimerProc callback) {
    if (window != Window::None && !isWindow(window)) return false;
    killTimer(window, id);
    gTimers.push_back(Timer{window, id, std::max(periodMs, 1), callback, currentTime() + std::max(periodMs, 1),
                            gTimerOrder++});
    return true;
}

bool killTimer(Window window, std::uintptr_t id) {
    auto n = std::erase_if(gTimers, [&](const Timer& t) { return t.window == window && t.id == id; });
    return n > 0;
}

std::int64_t currentTime() { return clock_detail::now(); }

void inputStylus(Msg kind, Point screen, int modifiers) { gInput.push_back(InputEvent{kind, screen, 0, modifiers}); }
void inputKey(Msg kind, int key, int modifiers) { gInput.push_back(InputEvent{kind, Point{}, key, modifiers}); }
void inputWheel(Point screen, int notches) { gInput.push_back(InputEvent{Msg::Wheel, screen, notches, -1}); }
void inputChar(char16_t unit) { gInput.push_back(InputEvent{Msg::Char, Point{}, int(unit), 0}); }
void inputCloseRequest() { gInput.push_back(InputEvent{Msg::Close, Point{}, 0, 0}); }
bool inputPending() { return !gInput.empty(); }
int heldModifiers() { return gHeldModifiers; }

namespace window_system {
// True when the loop would deliver something without waiting.
bool messageWaiting() {
    applyPendingInvalidations();
    {
        std::lock_guard lock(gQueueMutex);
        if (!gPosted.empty()) return true;
    }
    if (!gInput.empty() || anyWindowNeedsPaint()) return true;
    return nextTimerDue() <= currentTime();
}
}  // namespace window_system

void paintPendingWindows() {
    window_system::applyPendingInvalidations();
    // A window whose handler never validates is asked once per round only.
    for (int round = 0; round < 256; ++round) {
        Window w = window_system::nextWindowToPaint();
        if (w == Window::None) return;
        WindowData* d = window_system::find(w);
        Region before = d->update;
        sendMessage(w, Msg::Paint);
        d = window_system::find(w);
        if (d && regionArea(d->update) == regionArea(before) && !regionIsEmpty(d->update)) d->update = Region{};
    }
}

namespace window_system {
void presentScreen() { presentIfChanged(); }
}  // namespace window_system

namespace virtual_clock {

std::int64_t nextEvent() { return std::min(window_system::nextTimerDue(), clock_detail::nextThreadWake()); }

void advanceTo(std::int64_t time) {
    clock_detail::advance(time);
    clock_detail::runThreadsDueNow();
}

}  // namespace virtual_clock
