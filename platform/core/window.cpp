// Windows: classes, creation and destruction, geometry, z-order, visibility,
// focus, capture and the foreground window.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <mutex>
#include <thread>

#include "platform/core/window_internal.h"

namespace {

std::unordered_map<std::string, std::shared_ptr<WindowClassData>> gClasses;
// Owns the windows. Each one sits behind a unique_ptr, so its address holds while others come and
// go, but it dies with its own entry. Any message can run code that destroys windows, so fetch a
// WindowData pointer again with find after sending one.
std::unordered_map<std::uint32_t, std::unique_ptr<WindowData>> gWindows;
// resetWindowSystem leaves this counter alone, so a handle kept from before a reset does not match
// a newer window unless the counter has wrapped round.
std::uint32_t gNextHandle = 1;
std::vector<Window> gTopLevels;  // front to back
Window gCapture = Window::None;
Window gFocus = Window::None;
Window gForeground = Window::None;
Cursor gCursor = Cursor::Arrow;

// An invalidateRect call made off the UI thread, kept until applyPendingInvalidations replays it.
// `whole` stands for a null rectangle pointer; otherwise the rectangle is copied, since the
// caller's may be gone by then.
struct PendingInvalidation {
    Window window;
    bool whole;
    Rect rect;
};
// Guards gPending alone. The window map and the z-order lists have no lock.
std::mutex gPendingMutex;
std::vector<PendingInvalidation> gPending;

bool isTopmost(Window w) {
    WindowData* d = window_system::find(w);
    return d && (d->style & StyleTopmost);
}

// Inserts at the front of the window's band: topmost windows before the rest.
void insertFront(std::vector<Window>& list, Window w) {
    if (isTopmost(w)) {
        list.insert(list.begin(), w);
        return;
    }
    // When the list holds nothing but topmost windows, find_if gives end() and w goes behind them.
    // The window must already be in gWindows, or isTopmost would take it for an ordinary one, and
    // must not be in the list, or it would appear twice.
    auto it = std::find_if(list.begin(), list.end(), [](Window x) { return !isTopmost(x); });
    list.insert(it, w);
}

// Hands out the live list so that callers can change the z-order in place. Owned pop-ups have no
// parent, so they sit in gTopLevels beside their owners.
std::vector<Window>& siblingList(WindowData* d) {
    if (d->parent != Window::None) {
        if (WindowData* p = window_system::find(d->parent)) return p->children;
    }
    return gTopLevels;
}

Window topLevelOf(Window w) {
    WindowData* d = window_system::find(w);
    while (d && d->parent != Window::None) d = window_system::find(d->parent);
    return d ? d->handle : Window::None;
}

// Follows the whole owner chain: if C is owned by B and B by A, C counts as owned by A. The limit
// of 64 steps ends the walk even if the links form a loop.
bool isOwnedBy(const WindowData* d, Window owner) {
    for (int guard = 0; d && d->owner != Window::None && guard < 64; ++guard) {
        if (d->owner == owner) return true;
        d = window_system::find(d->owner);
    }
    return false;
}

// An unknown window or None gives false because the loop never starts, which lets callers pass
// gCapture and gFocus unchecked.
bool isDescendantOrSelf(Window w, Window ancestor) {
    for (WindowData* d = window_system::find(w); d; d = window_system::find(d->parent))
        if (d->handle == ancestor) return true;
    return false;
}

// The shape is stored in window coordinates, so it is shifted by the window's screen origin and
// then cut to its rectangle. Ancestors are not applied here; visibleRegion and hitTest take care
// of them.
Region shapeInScreen(const WindowData* d) {
    Rect r = window_system::screenRect(d);
    Region region = regionFromRect(r);
    if (d->hasShape) region = regionIntersect(region, regionOffset(d->shape, r.left, r.top));
    return region;
}

// The same shape in the window's own coordinates, used as the clip for drawing on its surface.
Region windowShape(const WindowData* d) {
    Rect whole{0, 0, rectWidth(d->rect), rectHeight(d->rect)};
    return d->hasShape ? regionIntersectRect(d->shape, whole) : regionFromRect(whole);
}

// The list runs front to back, so the first window containing the point wins, and its children are
// then tried the same way. A child is reached only through a parent that contains the point, so
// parts hanging outside the parent are not hit. Disabled windows are still found.
Window hitTest(const std::vector<Window>& list, Point screen) {
    for (Window w : list) {
        WindowData* d = window_system::find(w);
        if (!d || !d->visible || d->destroying) continue;
        if (!regionContains(shapeInScreen(d), screen)) continue;
        Window inner = hitTest(d->children, screen);
        return inner != Window::None ? inner : w;
    }
    return Window::None;
}

// The next window to become foreground when `leaving` goes away.
void chooseNewForeground(Window leaving) {
    // Losing a window that is not in the foreground changes nothing. The leaving window must still
    // be in gWindows here, or its owner could not be looked up.
    if (gForeground != leaving) return;
    WindowData* d = window_system::find(leaving);
    Window next = Window::None;
    if (d && d->owner != Window::None) {
        WindowData* o = window_system::find(d->owner);
        if (o && o->visible && !o->destroying) next = o->handle;
    }
    // Without a usable owner, the frontmost visible program window that accepts activation takes
    // over.
    if (next == Window::None) {
        for (Window w : gTopLevels) {
            WindowData* t = window_system::find(w);
            if (w != leaving && t && t->visible && !t->destroying && !t->internal &&
                !(t->style & StyleNoActivate)) {
                next = w;
                break;
            }
        }
    }
    // Cleared first so that setForegroundWindow finds no old window and sends no deactivation to
    // the one that is leaving.
    gForeground = Window::None;
    if (next != Window::None) setForegroundWindow(next);
    else window_system::refreshTitleBar();
}

}  // namespace

namespace window_system {

std::thread::id gUiThread;

WindowData* find(Window w) {
    if (w == Window::None) return nullptr;
    auto it = gWindows.find(std::uint32_t(w));
    return it == gWindows.end() ? nullptr : it->second.get();
}

std::vector<Window>& topLevels() { return gTopLevels; }

// A null pointer gives false, which isWindowVisible relies on for unknown handles. A window being
// destroyed counts as hidden, along with everything inside it.
bool effectivelyVisible(const WindowData* d) {
    while (d) {
        if (!d->visible || d->destroying) return false;
        if (d->parent == Window::None) return true;
        d = find(d->parent);
    }
    return false;
}

// Adds up the origins along the parent chain: a child at left 10 in a parent at left 100 starts at
// screen x 110. Owners play no part, since top-level rectangles are already in screen coordinates.
Rect screenRect(const WindowData* d) {
    Rect r = d->rect;
    for (WindowData* p = find(d->parent); p; p = find(p->parent)) r = rectOffset(r, p->rect.left, p->rect.top);
    return r;
}

// Starts from the window's own shape, takes away its visible children, then climbs to the top
// level. At each level it removes the siblings in front and cuts the rest to the parent's shape.
// The visibility check at the start also proves that each ancestor exists, so the unchecked find
// calls below cannot return null.
Region visibleRegion(const WindowData* d) {
    if (!effectivelyVisible(d)) return Region{};
    Region vis = shapeInScreen(d);
    for (const Window child : d->children) {
        WindowData* c = find(child);
        if (c && c->visible && !c->destroying) vis = regionSubtract(vis, shapeInScreen(c));
    }
    const WindowData* cur = d;
    while (true) {
        const std::vector<Window>& siblings = cur->parent != Window::None ? find(cur->parent)->children : gTopLevels;
        for (Window s : siblings) {
            // Siblings are stored front to back, so those from here on lie behind and hide
            // nothing.
            if (s == cur->handle) break;
            WindowData* sd = find(s);
            if (sd && sd->visible && !sd->destroying) vis = regionSubtract(vis, shapeInScreen(sd));
        }
        if (cur->parent == Window::None) break;
        cur = find(cur->parent);
        vis = regionIntersect(vis, shapeInScreen(cur));
    }
    return vis;
}

// Searches depth first and reports a window before its children. Only the update region is tested,
// so a window whose paint handling never calls beginPaint or validateWindow would be returned
// again and again.
static Window findPaint(const std::vector<Window>& list) {
    for (Window w : list) {
        WindowData* d = find(w);
        if (!d || !d->visible || d->destroying) continue;
        if (!regionIsEmpty(d->update)) return w;
        Window inner = findPaint(d->children);
        if (inner != Window::None) return inner;
    }
    return Window::None;
}

Window nextWindowToPaint() { return findPaint(gTopLevels); }
bool anyWindowNeedsPaint() { return nextWindowToPaint() != Window::None; }

bool isUiThread() { return std::this_thread::get_id() == gUiThread; }

// Must run on the UI thread: elsewhere invalidateRect would put each entry straight back into the
// queue. Swapping the queue out keeps the lock short, so other threads can add entries while these
// are applied.
void applyPendingInvalidations() {
    std::vector<PendingInvalidation> pending;
    {
        std::lock_guard lock(gPendingMutex);
        if (gPending.empty()) return;
        pending.swap(gPending);
    }
    for (const PendingInvalidation& p : pending) invalidateRect(p.window, p.whole ? nullptr : &p.rect);
}

bool programWindowsLeft() {
    for (Window w : gTopLevels) {
        WindowData* d = find(w);
        if (d && !d->internal && !d->destroying) return true;
    }
    return false;
}

// _Exit runs no destructors or atexit handlers, so the backend is told and the open output streams
// are flushed by hand first.
void endStrandedProgram() {
    const Backend* backend = currentBackend();
    int code = quitCode();
    if (backend && backend->programEnded) backend->programEnded(code);
    std::fflush(nullptr);
    std::_Exit(code);
}

void resetWindowSystem() {
    gWindows.clear();
    gTopLevels.clear();
    gClasses.clear();
    gCapture = gFocus = gForeground = Window::None;
    gCursor = Cursor::Arrow;
    std::lock_guard lock(gPendingMutex);
    gPending.clear();
}

}  // namespace window_system

using window_system::find;

std::intptr_t defaultWindowProc(Window window, Msg msg, std::intptr_t, std::intptr_t) {
    switch (msg) {
        case Msg::Close:
            destroyWindow(window);
            return 0;
        case Msg::Paint:
            // The empty paint is needed: beginPaint clears the update region, without which
            // nextWindowToPaint would keep choosing this window.
            beginPaint(window);
            endPaint(window);
            return 0;
        case Msg::SetCursor:
            if (WindowData* d = find(window)) {
                if (d->windowClass->info.cursor != Cursor::None) setCursor(d->windowClass->info.cursor);
            }
            return 1;
        default:
            return 0;
    }
}

Cursor loadCursor(int) { return Cursor::None; }

Cursor setCursor(Cursor cursor) {
    Cursor old = gCursor;
    gCursor = cursor;
    if (old != cursor && currentBackend() && currentBackend()->setCursor) currentBackend()->setCursor(cursor);
    return old;
}

Cursor currentCursor() { return gCursor; }

bool registerWindowClass(const WindowClass& windowClass) {
    if (windowClass.name.empty() || !windowClass.procedure) return false;
    auto data = std::make_shared<WindowClassData>();
    data->info = windowClass;
    // Registering a name again replaces the entry for later windows. Existing windows share
    // ownership of the old data and keep it, and their procedure was copied when they were
    // created.
    gClasses[windowClass.name] = data;
    return true;
}

bool isWindowClassRegistered(std::string_view name) { return gClasses.count(std::string(name)) != 0; }

// Gives None when the class is unknown, when a child has no valid parent, or when the Create
// handler refuses or destroys the window. Showing comes last, so ShowWindow and activation reach a
// window that has already handled Create.
Window createWindow(const WindowDefinition& definition) {
    auto cls = gClasses.find(std::string(definition.className));
    if (cls == gClasses.end()) return Window::None;
    bool child = (definition.style & StyleChild) != 0;
    WindowData* parent = find(definition.parent);
    if (child && !parent) return Window::None;

    auto data = std::make_unique<WindowData>();
    WindowData* d = data.get();
    d->handle = Window(gNextHandle++);
    d->windowClass = cls->second;
    d->procedure = cls->second->info.procedure;
    d->title = std::u16string(definition.title);
    d->style = definition.style;
    d->enabled = (definition.style & StyleDisabled) == 0;
    d->id = definition.id;
    Size screen = screenSize();
    int x = definition.x, y = definition.y, w = definition.width, h = definition.height;
    if (child) {
        d->parent = definition.parent;
        if (x == kUseDefault) x = 0;
        if (y == kUseDefault) y = 0;
        if (w == kUseDefault) w = 0;
        if (h == kUseDefault) h = 0;
    } else {
        // The owner is raised to its top-level window: naming a button inside a dialog makes the
        // dialog the owner. destroyWindow compares owners with top-level handles and depends on
        // this.
        d->owner = parent ? topLevelOf(definition.parent) : Window::None;
        if (x == kUseDefault) x = 0;
        if (y == kUseDefault) y = kTitleBarHeight;
        if (w == kUseDefault) w = screen.cx;
        if (h == kUseDefault) h = screen.cy - kTitleBarHeight;
    }
    d->rect = rectFromSize(x, y, std::max(w, 0), std::max(h, 0));
    const WindowClass& info = cls->second->info;
    // The rectangle may be empty, but the surface is kept at least 1 by 1; moveWindow follows the
    // same rule.
    d->surface = info.hasBackground ? createFilledSurface(std::max(w, 1), std::max(h, 1), info.background)
                                    : createSurface(std::max(w, 1), std::max(h, 1));
    d->surface->windowBacking = true;
    Window handle = d->handle;
    // Has to come before insertFront, which looks up the style through the handle. `data` is empty
    // after the move, while `d` still points to the window.
    gWindows.emplace(std::uint32_t(handle), std::move(data));
    insertFront(child ? parent->children : gTopLevels, handle);

    // The window is already registered and linked, so the handler can use its handle, for instance
    // to create children. A result of -1 cancels the creation.
    if (sendMessage(handle, Msg::Create, 0, pointerParameter(definition.createParam)) == -1) {
        destroyWindow(handle);
        return Window::None;
    }
    // The handler may have destroyed its own window.
    if (!find(handle)) return Window::None;
    if (definition.style & StyleVisible) showWindow(handle, true);
    return handle;
}

Window createWindow(std::string_view className, std::u16string_view title, unsigned style, int x, int y, int width,
                    int height, Window parent, std::intptr_t id, void* createParam) {
    return createWindow(WindowDefinition{className, title, style, x, y, width, height, parent, id, createParam});
}

// Tears down from the outside in: owned pop-ups first, then the Destroy message while the children
// still exist, then the children, and the window's own data last. The `destroying` flag is set
// before any message goes out, so a nested call for the same window returns false instead of
// starting again.
bool destroyWindow(Window window) {
    WindowData* d = find(window);
    if (!d || d->destroying) return false;
    if (d->visible) window_system::screenChanged();
    d->destroying = true;
    if (d->parent == Window::None) {
        // Pop-ups die with their owner.
        std::vector<Window> owned;
        // Collected first because each destruction removes an entry from gTopLevels, which would
        // upset a loop running over it.
        for (Window w : gTopLevels) {
            WindowData* o = find(w);
            if (o && o->owner == window) owned.push_back(w);
        }
        for (Window w : owned) destroyWindow(w);
    }
    // The capture may lie on a descendant. That window is told it lost the capture, while the
    // window being destroyed only gets Destroy.
    if (isDescendantOrSelf(gCapture, window)) {
        Window old = gCapture;
        gCapture = Window::None;
        if (old != window) sendMessage(old, Msg::CaptureChanged, 0, 0);
    }
    sendMessage(window, Msg::Destroy);
    if (!(d = find(window))) return true;
    // A copy, because each child erases itself from d->children as it goes.
    std::vector<Window> children = d->children;
    for (Window c : children) destroyWindow(c);
    if (!(d = find(window))) return true;
    if (gFocus == window) gFocus = Window::None;
    if (gCapture == window) gCapture = Window::None;
    // Done while the window is still registered, so that its owner can be found, and before
    // siblingList is taken, since activating another window reorders gTopLevels.
    if (d->parent == Window::None) chooseNewForeground(window);
    window_system::killWindowTimers(window);
    std::vector<Window>& list = siblingList(d);
    std::erase(list, window);
    deleteSurface(d->surface);
    gWindows.erase(std::uint32_t(window));
    window_system::screenChanged();
    return true;
}

bool isWindow(Window window) { return find(window) != nullptr; }

std::string windowClassName(Window window) {
    WindowData* d = find(window);
    return d ? d->windowClass->info.name : std::string();
}

std::u16string windowTitle(Window window) {
    WindowData* d = find(window);
    return d ? d->title : std::u16string();
}

void setWindowTitle(Window window, std::u16string_view title) {
    if (WindowData* d = find(window)) {
        d->title = std::u16string(title);
        window_system::refreshTitleBar();
    }
}

unsigned windowStyle(Window window) {
    WindowData* d = find(window);
    return d ? d->style : 0;
}

Window parentWindow(Window window) {
    WindowData* d = find(window);
    return d ? d->parent : Window::None;
}

Window ownerWindow(Window window) {
    WindowData* d = find(window);
    return d ? d->owner : Window::None;
}

std::intptr_t windowId(Window window) {
    WindowData* d = find(window);
    return d ? d->id : 0;
}

std::intptr_t windowUserValue(Window window) {
    WindowData* d = find(window);
    return d ? d->userValue : 0;
}

std::intptr_t setWindowUserValue(Window window, std::intptr_t value) {
    WindowData* d = find(window);
    return d ? std::exchange(d->userValue, value) : 0;
}

void setWindowObject(Window window, void* object, const void* type) {
    if (WindowData* d = find(window)) {
        d->object = object;
        d->objectType = object ? type : nullptr;
    }
}

// Returns the object only to a caller passing the same tag address it was stored with, so a cast
// to the wrong type yields null instead of a bad pointer.
void* windowObject(Window window, const void* type) {
    WindowData* d = find(window);
    return d && d->object && d->objectType == type ? d->object : nullptr;
}

WindowProc windowProcedure(Window window) {
    WindowData* d = find(window);
    return d ? d->procedure : nullptr;
}

// Returns the previous procedure so that the new one can pass messages on through callWindowProc.
// A null procedure is refused, and the null result then means that nothing changed.
WindowProc setWindowProcedure(Window window, WindowProc procedure) {
    WindowData* d = find(window);
    if (!d || !procedure) return nullptr;
    return std::exchange(d->procedure, procedure);
}

std::intptr_t callWindowProc(WindowProc procedure, Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    return procedure ? procedure(window, msg, a, b) : defaultWindowProc(window, msg, a, b);
}

std::vector<Window> childWindows(Window parent) {
    WindowData* d = find(parent);
    return d ? d->children : std::vector<Window>{};
}

std::vector<Window> topLevelWindows() { return gTopLevels; }

// Unlike topLevelOf, this returns an unknown handle unchanged instead of None.
Window rootWindow(Window window) {
    Window root = window;
    while (parentWindow(root) != Window::None) root = parentWindow(root);
    return root;
}

Window frontWindow() {
    for (Window w : gTopLevels) {
        WindowData* d = find(w);
        if (d && !d->internal && !d->destroying && window_system::effectivelyVisible(d)) return w;
    }
    return Window::None;
}

void setKeyPreview(Window topLevel, KeyPreview preview) {
    if (WindowData* d = find(topLevel)) d->keyPreview = preview;
}

// Looks at direct children only, front to back, so with duplicate ids the frontmost one is
// returned.
Window findChildById(Window parent, std::intptr_t id) {
    WindowData* d = find(parent);
    if (!d) return Window::None;
    for (Window c : d->children) {
        WindowData* cd = find(c);
        if (cd && cd->id == id && !cd->destroying) return c;
    }
    return Window::None;
}

Window findWindow(std::string_view className, std::u16string_view title) {
    for (Window w : gTopLevels) {
        WindowData* d = find(w);
        if (d && !d->destroying && d->windowClass->info.name == className && d->title == title) return w;
    }
    return Window::None;
}

Rect windowRect(Window window) {
    WindowData* d = find(window);
    return d ? window_system::screenRect(d) : Rect{};
}

Rect clientRect(Window window) {
    WindowData* d = find(window);
    return d ? Rect{0, 0, rectWidth(d->rect), rectHeight(d->rect)} : Rect{};
}

Point clientToScreen(Window window, Point p) {
    Rect r = windowRect(window);
    return Point{p.x + r.left, p.y + r.top};
}

Point screenToClient(Window window, Point p) {
    Rect r = windowRect(window);
    return Point{p.x - r.left, p.y - r.top};
}

// Returns the earlier visibility, not success. Showing a window that is already shown does
// nothing: it is neither raised nor activated.
bool showWindow(Window window, bool show) {
    WindowData* d = find(window);
    if (!d || d->destroying) return false;
    bool was = d->visible;
    if (was == show) return was;
    d->visible = show;
    window_system::screenChanged();
    if (show) {
        invalidateRect(window, nullptr);
    } else {
        // Capture and focus must not stay inside a hidden window, even when a descendant holds
        // them.
        if (isDescendantOrSelf(gCapture, window)) releaseCapture();
        if (isDescendantOrSelf(gFocus, window)) setFocus(Window::None);
    }
    sendMessage(window, Msg::ShowWindow, show ? 1 : 0, 0);
    // The handlers called above may have destroyed the window.
    if (!(d = find(window))) return was;
    if (d->parent == Window::None) {
        if (show && !(d->style & StyleNoActivate) && !d->internal) setForegroundWindow(window);
        else if (!show) chooseNewForeground(window);
    }
    return was;
}

bool isWindowVisible(Window window) { return window_system::effectivelyVisible(find(window)); }

// Negative sizes become 0. A plain move needs no repaint, because the surface keeps its content
// and the screen is only composed again; `repaint` therefore matters only when the size changes.
bool moveWindow(Window window, int x, int y, int width, int height, bool repaint) {
    WindowData* d = find(window);
    if (!d) return false;
    width = std::max(width, 0);
    height = std::max(height, 0);
    Rect old = d->rect;
    d->rect = rectFromSize(x, y, width, height);
    bool resized = rectWidth(old) != width || rectHeight(old) != height;
    bool moved = old.left != x || old.top != y;
    if (resized) {
        resizeSurface(d->surface, std::max(width, 1), std::max(height, 1));
        // Drops the dirty parts that a smaller size has cut off.
        d->update = regionIntersectRect(d->update, Rect{0, 0, width, height});
        if (repaint || (d->windowClass->info.style & ClassRedrawOnResize)) invalidateRect(window, nullptr);
    }
    if (moved || resized) window_system::screenChanged();
    if (moved) sendMessage(window, Msg::Move, 0, packPoint(x, y));
    // The Move handler may have destroyed the window, so it is looked up before Size is sent.
    if (resized && find(window)) sendMessage(window, Msg::Size, 0, packPoint(width, height));
    return true;
}

void setWindowRegion(Window window, const Region* region) {
    WindowData* d = find(window);
    if (!d) return;
    d->hasShape = region != nullptr;
    d->shape = region ? *region : Region{};
    window_system::screenChanged();
}

// Returns the earlier state. Disabling takes the capture away from the window and its descendants
// but leaves the focus where it is.
bool enableWindow(Window window, bool enable) {
    WindowData* d = find(window);
    if (!d) return false;
    bool was = d->enabled;
    if (was == enable) return was;
    d->enabled = enable;
    if (!enable) {
        if (isDescendantOrSelf(gCapture, window)) releaseCapture();
    }
    sendMessage(window, Msg::Enable, enable ? 1 : 0, 0);
    return was;
}

bool isWindowEnabled(Window window) {
    WindowData* d = find(window);
    return d && d->enabled;
}

// One disabled or dying ancestor is enough to block input. The final find turns an unknown handle,
// for which the loop never runs, into false.
bool acceptsInput(Window window) {
    for (WindowData* d = find(window); d; d = find(d->parent))
        if (!d->enabled || d->destroying) return false;
    return find(window) != nullptr;
}

void bringWindowToTop(Window window) {
    WindowData* d = find(window);
    if (!d) return;
    std::vector<Window>& list = siblingList(d);
    std::erase(list, window);
    insertFront(list, window);
    if (d->parent == Window::None) {
        // Owned pop-ups stay in front of their owner, keeping their order.
        std::vector<Window> owned;
        // Gathered front to back and put back as a block just before the window. With P owned by
        // A, raising A in [C, A, P] gives [A, C, P] and then [P, A, C].
        for (Window w : gTopLevels) {
            WindowData* o = find(w);
            if (o && !(o->style & StyleTopmost) && isOwnedBy(o, window)) owned.push_back(w);
        }
        for (Window w : owned) std::erase(gTopLevels, w);
        auto at = std::find(gTopLevels.begin(), gTopLevels.end(), window);
        gTopLevels.insert(at, owned.begin(), owned.end());
    }
    window_system::screenChanged();
}

Window windowFromPoint(Point screen) { return hitTest(gTopLevels, screen); }

// An unknown window leaves the capture as it is; releaseCapture is the way to drop it. The new
// holder is stored before the old one is told, so its handler already sees the change.
Window setCapture(Window window) {
    Window old = gCapture;
    if (!find(window)) return old;
    gCapture = window;
    if (old != Window::None && old != window) sendMessage(old, Msg::CaptureChanged, 0, windowValue(window));
    return old;
}

void releaseCapture() {
    Window old = gCapture;
    gCapture = Window::None;
    if (old != Window::None) sendMessage(old, Msg::CaptureChanged, 0, 0);
}

Window captureWindow() { return gCapture; }

// None clears the focus. The new value is set before KillFocus goes out, so focusWindow is already
// up to date inside that handler.
Window setFocus(Window window) {
    Window old = gFocus;
    if (window != Window::None && !find(window)) return old;
    if (old == window) return old;
    gFocus = window;
    if (find(old)) sendMessage(old, Msg::KillFocus, windowValue(window), 0);
    // The KillFocus handler may have moved the focus on or destroyed the window; SetFocus is sent
    // only if neither happened.
    if (window != Window::None && gFocus == window && find(window))
        sendMessage(window, Msg::SetFocus, windowValue(old), 0);
    return old;
}

Window focusWindow() { return gFocus; }

// Works on the top-level window, so a child may be passed. A window already in the foreground is
// still raised, but no Activate messages are sent. Each recipient is looked up just before
// sending, because the first handler may destroy the second window.
bool setForegroundWindow(Window window) {
    Window root = topLevelOf(window);
    WindowData* d = find(root);
    if (!d || d->destroying) return false;
    bringWindowToTop(root);
    if (gForeground == root) return true;
    Window old = gForeground;
    gForeground = root;
    if (find(old)) sendMessage(old, Msg::Activate, 0, windowValue(root));
    if (find(root)) sendMessage(root, Msg::Activate, 1, windowValue(old));
    window_system::refreshTitleBar();
    return true;
}

Window foregroundWindow() { return gForeground; }

// Safe to call from another thread only because that path touches the queue and not the window
// data; the wake call lets the UI thread notice the new entry. A null rectangle means the whole
// window, and others are cut to its bounds.
void invalidateRect(Window window, const Rect* rect) {
    if (!window_system::isUiThread()) {
        {
            std::lock_guard lock(gPendingMutex);
            gPending.push_back(PendingInvalidation{window, rect == nullptr, rect ? *rect : Rect{}});
        }
        if (currentBackend() && currentBackend()->wake) currentBackend()->wake();
        return;
    }
    WindowData* d = find(window);
    if (!d) return;
    Rect whole{0, 0, rectWidth(d->rect), rectHeight(d->rect)};
    regionAddRect(d->update, rect ? rectIntersection(*rect, whole) : whole);
}

void validateWindow(Window window) {
    if (WindowData* d = find(window)) d->update = Region{};
}

// Paints at once instead of waiting for the message loop. Queued invalidations are applied first
// so they are included, and the `painting` test stops a paint handler from entering itself again.
void updateWindow(Window window) {
    window_system::applyPendingInvalidations();
    WindowData* d = find(window);
    if (d && window_system::effectivelyVisible(d) && !regionIsEmpty(d->update) && !d->painting)
        sendMessage(window, Msg::Paint);
}

PaintInfo beginPaint(Window window) {
    WindowData* d = find(window);
    if (!d) return PaintInfo{};
    d->painting = true;
    Region area = regionIntersect(d->update, windowShape(d));
    // Emptied before any drawing, so areas invalidated during the paint are kept for the next one.
    d->update = Region{};
    resetDrawingState(d->surface);
    setSurfaceBaseClip(d->surface, area);
    Rect bounds = regionBounds(area);
    Rect r = window_system::screenRect(d);
    // The bounds are in window coordinates and must be shifted to the screen. Drawing is clipped
    // to `area`, so these bounds cover what the paint can change.
    window_system::addScreenDamage(rectOffset(bounds, r.left, r.top));
    d->surface->changesWithinPaintArea = true;
    return PaintInfo{d->surface, bounds};
}

// Pairs with beginPaint. Until it runs, `painting` stays set and updateWindow skips the window.
void endPaint(Window window) {
    WindowData* d = find(window);
    if (!d) return;
    d->painting = false;
    d->surface->changesWithinPaintArea = false;
    setSurfaceBaseClip(d->surface, windowShape(d));
}

// For drawing outside a paint cycle: the clip becomes the full window shape. Calling it between
// beginPaint and endPaint would lift the limit to the update area.
Surface* windowSurface(Window window) {
    WindowData* d = find(window);
    if (!d) return nullptr;
    d->surface->changesWithinPaintArea = false;
    resetDrawingState(d->surface);
    setSurfaceBaseClip(d->surface, windowShape(d));
    return d->surface;
}
