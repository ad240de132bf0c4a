// Starting the platform, the device screen's size and composing the screen
// from the windows' surfaces.
#include <algorithm>
#include <memory>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/core/pixel_fill.h"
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
// The parts of the screen painted since the last composing (user-interface
// thread only). Kept apart rather than as one bounding box: a stroke's ink in
// the practice view and a line of its feedback panel below it would
// otherwise recompose most of the screen on every move.
std::vector<Rect> gDamage;
// The parts of the frame composed since the backend was last handed it
// (logical coordinates): a screenshot may compose between presents.
std::vector<Rect> gUnshown;
constexpr std::size_t kMostDamageRects = 8;
constexpr Color kDesktop = 0xFFFFFF;

// The composed screen at one scale, in device pixels, row after row.
struct Frame {
    int scale = 1;
    // Whether the backend may lend its own pixels (the display's frame).
    bool shown = false;
    // The pixels composed into: the backend's, or `own`.
    std::uint32_t* pixels = nullptr;
    // Made without clearing (2.7 MB at a factor of 3): new pixels are
    // composed whole before anything reads them.
    std::unique_ptr<std::uint32_t[]> own;
    std::size_t size = 0;
};

// Points the frame at the pixels it is composed into: the backend's own
// where it lends them, else the frame's own for the screen at its scale
// (made unless it has them). True when they are other pixels than last time
// (and hold nothing yet).
bool sizeFrame(Frame& frame) {
    const int width = gScreen.cx * frame.scale, height = gScreen.cy * frame.scale;
    std::uint32_t* pixels = nullptr;
    if (frame.shown && gBackend && gBackend->screenPixels) pixels = gBackend->screenPixels(width, height);
    if (pixels) {
        frame.own.reset();
        frame.size = 0;
    } else {
        const std::size_t size = std::size_t(width) * height;
        if (!frame.own || frame.size != size) {
            frame.own = std::make_unique_for_overwrite<std::uint32_t[]>(size);
            frame.size = size;
        }
        pixels = frame.own.get();
    }
    const bool fresh = pixels != frame.pixels;
    frame.pixels = pixels;
    return fresh;
}

// Copies the part `area` (screen) of a window's surface into the frame;
// returns what it covered (nothing when the surface has no plane of the
// frame's scale).
Region copyWindowPixels(Frame& frame, const WindowData* d, const Rect& r, const Region& area) {
    std::lock_guard lock(d->surface->mutex);
    const Surface* s = d->surface;
    const int k = frame.scale;
    const int frameWidth = gScreen.cx * k;
    const Plane* plane = surface_detail::planeOfScale(s, k);
    if (!plane) return Region{};
    // The surface has the window's size, so this is the window's area.
    const Region drawn = regionIntersectRect(area, rectFromSize(r.left, r.top, s->width, s->height));
    for (const Rect& piece : drawn.rects) {
        Rect p = scaledRect(piece, k);
        for (int y = p.top; y < p.bottom; ++y) {
            const std::uint32_t* src =
                plane->pixels.data() + std::size_t(y - r.top * k) * plane->width + (p.left - r.left * k);
            std::memcpy(frame.pixels + std::size_t(y) * frameWidth + p.left, src,
                        sizeof(std::uint32_t) * std::size_t(rectWidth(p)));
        }
    }
    return drawn;
}

// Composes a window and its children into `open`, the part of the screen
// that no window in front of them covers, front to back: every window is
// opaque, so each pixel is copied once, from the front-most window there,
// instead of once for every window stacked under it. What the window covers
// leaves `open`.
void composeWindow(Frame& frame, const WindowData* d, Region& open) {
    if (!d->visible || d->destroying) return;
    Rect r = window_system::screenRect(d);
    Region area = regionIntersectRect(open, r);
    if (d->hasShape) area = regionIntersect(area, regionOffset(d->shape, r.left, r.top));
    if (regionIsEmpty(area)) return;
    // Children lie in front of their parent and within its area.
    Region own = area;
    for (Window child : d->children)
        if (const WindowData* c = window_system::find(child)) composeWindow(frame, c, own);
    const Region drawn = copyWindowPixels(frame, d, r, own);
    open = regionSubtract(open, regionSubtract(area, regionSubtract(own, drawn)));
}

Frame gFrame;       // the display's scale, kept up to date
Frame gShotFrame;   // another scale, composed whole on request

// The display's frame, blank at the surfaces' first scale, to be composed whole.
void resetFrame() {
    gFrame.shown = true;
    gFrame.scale = planeScales().front();
    sizeFrame(gFrame);
    gScreenDirty = true;
}

// Composes the screen's `area` (logical) into the frame; all of it when the
// frame's pixels are new.
void composeArea(Frame& frame, const Rect& area) {
    const int k = frame.scale;
    const int frameWidth = gScreen.cx * k;
    const bool whole = sizeFrame(frame);
    Region open = regionFromRect(whole ? Rect{0, 0, gScreen.cx, gScreen.cy} : area);
    for (Window top : window_system::topLevels()) {
        if (regionIsEmpty(open)) break;
        if (const WindowData* d = window_system::find(top)) composeWindow(frame, d, open);
    }
    // What no window covers shows the desktop.
    for (const Rect& piece : open.rects)
        fillPixelRect(frame.pixels, std::size_t(frameWidth), scaledRect(piece, k), kDesktop);
}

}  // namespace

namespace window_system {
void screenChanged() { gScreenDirty.store(true, std::memory_order_relaxed); }
void addScreenDamage(const Rect& screen) {
    if (rectIsEmpty(screen)) return;
    Rect added = screen;
    // Overlapping parts become one, so no pixel is composed twice.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = gDamage.begin(); it != gDamage.end(); ++it) {
            if (!rectIsEmpty(rectIntersection(*it, added))) {
                added = rectUnion(added, *it);
                gDamage.erase(it);
                merged = true;
                break;
            }
        }
    }
    gDamage.push_back(added);
    if (gDamage.size() > kMostDamageRects) {
        Rect all{};
        for (const Rect& r : gDamage) all = rectUnion(all, r);
        gDamage.assign(1, all);
    }
}
}  // namespace window_system

bool startPlatform(const Backend* backend, Size screen, std::u16string_view desktopTitle) {
    window_system::resetWindowSystem();
    window_system::resetMessageLoop();
    window_system::gUiThread = std::this_thread::get_id();
    gBackend = backend;
    gScreen = Size{std::max(screen.cx, 1), std::max(screen.cy, 1)};
    resetFrame();
    gDamage.clear();
    gUnshown.clear();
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
    return gFrame.pixels;
}

int displayScale() { return gFrame.scale; }

void presentWholeScreenAgain() { window_system::screenChanged(); }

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
    return gShotFrame.pixels;
}

bool window_system::composeIfChanged() {
    window_system::applyPendingInvalidations();
    bool surfaces = gWindowSurfacesChanged.exchange(false, std::memory_order_relaxed);
    bool layout = gScreenDirty.exchange(false, std::memory_order_relaxed);
    Rect whole{0, 0, gScreen.cx, gScreen.cy};
    std::vector<Rect> damage;
    for (const Rect& r : gDamage)
        if (Rect part = rectIntersection(r, whole); !rectIsEmpty(part)) damage.push_back(part);
    gDamage.clear();
    if (!surfaces && !layout && damage.empty()) return false;
    if (surfaces || layout) {
        composeArea(gFrame, whole);
        gUnshown.assign(1, whole);
        return true;
    }
    // Only paints changed the screen: compose just the parts they covered.
    for (const Rect& part : damage) composeArea(gFrame, part);
    gUnshown.insert(gUnshown.end(), damage.begin(), damage.end());
    if (gUnshown.size() > kMostDamageRects) gUnshown.assign(1, whole);
    return true;
}

std::vector<Rect> window_system::takeUnshownParts() {
    std::vector<Rect> parts;
    parts.swap(gUnshown);
    return parts;
}
