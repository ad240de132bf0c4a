// Starting the platform, the device screen's size and composing the screen
// from the windows' surfaces.
#include <atomic>
#include <cstring>
#include <thread>

#include "platform/core/window_internal.h"
#include "platform/unicode.h"

namespace window_system {
extern std::thread::id gUiThread;
void resetWindowSystem();
void resetMessageLoop();
}  // namespace window_system

namespace {

const Backend* gBackend = nullptr;
Size gScreen{240, 320};
std::vector<std::uint32_t> gFrame;
std::atomic<bool> gScreenDirty{true};
// The part of the screen painted since the last composing (user-interface
// thread only).
Rect gDamage{};
constexpr Color kDesktop = 0xFFFFFF;

void composeWindow(const WindowData* d, const Region& clip) {
    if (!d->visible || d->destroying) return;
    Rect r = window_system::screenRect(d);
    Region area = regionIntersectRect(clip, r);
    if (d->hasShape) area = regionIntersect(area, regionOffset(d->shape, r.left, r.top));
    if (regionIsEmpty(area)) return;
    {
        std::lock_guard lock(d->surface->mutex);
        const Surface* s = d->surface;
        for (const Rect& piece : area.rects) {
            // The surface has the window's size, so the piece lies inside it.
            Rect p = rectIntersection(piece, rectFromSize(r.left, r.top, s->width, s->height));
            for (int y = p.top; y < p.bottom; ++y) {
                const std::uint32_t* src = s->pixels.data() + std::size_t(y - r.top) * s->width + (p.left - r.left);
                std::memcpy(gFrame.data() + std::size_t(y) * gScreen.cx + p.left, src,
                            sizeof(std::uint32_t) * std::size_t(rectWidth(p)));
            }
        }
    }
    for (auto it = d->children.rbegin(); it != d->children.rend(); ++it)
        if (const WindowData* c = window_system::find(*it)) composeWindow(c, area);
}

}  // namespace

namespace window_system {
void screenChanged() { gScreenDirty.store(true, std::memory_order_relaxed); }
void addScreenDamage(const Rect& screen) { gDamage = rectUnion(gDamage, screen); }
}  // namespace window_system

bool startPlatform(const Backend* backend, Size screen, std::u16string_view desktopTitle) {
    window_system::resetWindowSystem();
    window_system::resetMessageLoop();
    window_system::gUiThread = std::this_thread::get_id();
    gBackend = backend;
    gScreen = Size{std::max(screen.cx, 1), std::max(screen.cy, 1)};
    gFrame.assign(std::size_t(gScreen.cx) * gScreen.cy, kDesktop);
    gScreenDirty = true;
    gDamage = Rect{};
    clock_detail::setVirtual(backend && backend->virtualClock);
    if (backend && backend->open) {
        std::string title = toUtf8(desktopTitle);
        if (!backend->open(gScreen, title)) {
            gBackend = nullptr;
            return false;
        }
    }
    window_system::createTitleBar();
    return true;
}

void stopPlatform() {
    for (Window w : topLevelWindows()) destroyWindow(w);
    if (gBackend && gBackend->close) gBackend->close();
    gBackend = nullptr;
}

const Backend* currentBackend() { return gBackend; }

Size screenSize() { return gScreen; }

Rect workArea() { return Rect{0, kTitleBarHeight, gScreen.cx, gScreen.cy - kMenuBarHeight}; }

int verticalScrollBarWidth() { return 13; }

const std::uint32_t* composeScreen() {
    window_system::composeIfChanged();
    return gFrame.data();
}

bool window_system::composeIfChanged() {
    window_system::applyPendingInvalidations();
    bool surfaces = gWindowSurfacesChanged.exchange(false, std::memory_order_relaxed);
    bool layout = gScreenDirty.exchange(false, std::memory_order_relaxed);
    Rect whole{0, 0, gScreen.cx, gScreen.cy};
    Rect damage = rectIntersection(gDamage, whole);
    gDamage = Rect{};
    if (!surfaces && !layout && rectIsEmpty(damage)) return false;
    // Only paints changed the screen: compose just the part they covered.
    Rect area = surfaces || layout ? whole : damage;
    for (int y = area.top; y < area.bottom; ++y)
        std::fill_n(gFrame.begin() + std::ptrdiff_t(y) * gScreen.cx + area.left, rectWidth(area), kDesktop);
    Region screen = regionFromRect(area);
    const std::vector<Window>& tops = window_system::topLevels();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (const WindowData* d = window_system::find(*it)) composeWindow(d, screen);
    return true;
}
