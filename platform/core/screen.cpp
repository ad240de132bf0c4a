// Starting the platform, the device screen's size and composing the screen
// from the windows' surfaces.
#include <algorithm>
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

using surface_detail::scaledRect;

namespace {

const Backend* gBackend = nullptr;
Size gScreen{240, 320};
std::atomic<bool> gScreenDirty{true};
// The part of the screen painted since the last composing (user-interface
// thread only).
Rect gDamage{};
constexpr Color kDesktop = 0xFFFFFF;

// The composed screen at one scale, in device pixels.
struct Frame {
    int scale = 1;
    std::vector<std::uint32_t> pixels;
};

void composeWindow(Frame& frame, const WindowData* d, const Region& clip) {
    if (!d->visible || d->destroying) return;
    Rect r = window_system::screenRect(d);
    Region area = regionIntersectRect(clip, r);
    if (d->hasShape) area = regionIntersect(area, regionOffset(d->shape, r.left, r.top));
    if (regionIsEmpty(area)) return;
    {
        std::lock_guard lock(d->surface->mutex);
        const Surface* s = d->surface;
        const int k = frame.scale;
        const int frameWidth = gScreen.cx * k;
        if (const Plane* plane = surface_detail::planeOfScale(s, k)) {
            for (const Rect& piece : area.rects) {
                // The surface has the window's size, so the piece lies inside it.
                Rect p = scaledRect(rectIntersection(piece, rectFromSize(r.left, r.top, s->width, s->height)), k);
                for (int y = p.top; y < p.bottom; ++y) {
                    const std::uint32_t* src =
                        plane->pixels.data() + std::size_t(y - r.top * k) * plane->width + (p.left - r.left * k);
                    std::memcpy(frame.pixels.data() + std::size_t(y) * frameWidth + p.left, src,
                                sizeof(std::uint32_t) * std::size_t(rectWidth(p)));
                }
            }
        }
    }
    for (auto it = d->children.rbegin(); it != d->children.rend(); ++it)
        if (const WindowData* c = window_system::find(*it)) composeWindow(frame, c, area);
}

Frame gFrame;       // the display's scale, kept up to date
Frame gShotFrame;   // another scale, composed whole on request

// The display's frame, blank at the surfaces' first scale, to be composed whole.
void resetFrame() {
    gFrame.scale = planeScales().front();
    gFrame.pixels.assign(std::size_t(gScreen.cx) * gScreen.cy * gFrame.scale * gFrame.scale, kDesktop);
    gScreenDirty = true;
}

// Composes the screen's `area` (logical) into the frame.
void composeArea(Frame& frame, const Rect& area) {
    const int k = frame.scale;
    const Rect device = scaledRect(area, k);
    const int frameWidth = gScreen.cx * k;
    frame.pixels.resize(std::size_t(frameWidth) * gScreen.cy * k, kDesktop);
    for (int y = device.top; y < device.bottom; ++y)
        std::fill_n(frame.pixels.begin() + std::ptrdiff_t(y) * frameWidth + device.left, rectWidth(device), kDesktop);
    Region screen = regionFromRect(area);
    const std::vector<Window>& tops = window_system::topLevels();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (const WindowData* d = window_system::find(*it)) composeWindow(frame, d, screen);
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
    resetFrame();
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
    return gFrame.pixels.data();
}

int displayScale() { return gFrame.scale; }

namespace {

// Every window paints again, at the surfaces' new resolution.
void invalidateTree(Window w) {
    invalidateWindow(w);
    for (Window c : childWindows(w)) invalidateTree(c);
}

// Scales every surface is drawn at besides the display's: shots at another
// scale, and the other factors the desktop window may be resized to.
std::vector<int> gKeptScales;

void useScales(const std::vector<int>& scales) {
    setPlaneScales(scales);
    resetFrame();
    gShotFrame = Frame{};
    for (Window w : topLevelWindows()) invalidateTree(w);
}

}  // namespace

void setDisplayScale(int scale) {
    std::vector<int> scales{std::clamp(scale, 1, kLargestScale)};
    scales.insert(scales.end(), gKeptScales.begin(), gKeptScales.end());
    useScales(scales);
}

void keepScale(int scale) {
    scale = std::clamp(scale, 1, kLargestScale);
    if (std::find(gKeptScales.begin(), gKeptScales.end(), scale) != gKeptScales.end()) return;
    gKeptScales.push_back(scale);
    setDisplayScale(displayScale());
}

void forgetKeptScales() {
    gKeptScales.clear();
    setDisplayScale(displayScale());
}

std::vector<int> resizeFactorsToKeep(int factor) {
    factor = std::clamp(factor, 1, kLargestScale);
    const int budget = 2 * factor * factor;
    std::vector<int> kept{factor};
    int used = factor * factor;
    for (int f = factor - 1; f >= 1 && used + f * f <= budget; --f) {
        kept.push_back(f);
        used += f * f;
    }
    return kept;
}

const std::uint32_t* composeScreenAt(int scale) {
    if (scale == gFrame.scale) return composeScreen();
    std::vector<int> scales = planeScales();
    if (std::find(scales.begin(), scales.end(), scale) == scales.end()) return nullptr;
    window_system::applyPendingInvalidations();
    gShotFrame.scale = scale;
    composeArea(gShotFrame, Rect{0, 0, gScreen.cx, gScreen.cy});
    return gShotFrame.pixels.data();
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
    composeArea(gFrame, surfaces || layout ? whole : damage);
    return true;
}
