#pragma once
// The surface structure, shared by the drawing code and the window system
// (which owns one surface per window and composes them onto the screen).
//
// Coordinates, sizes, clips and text runs are in logical (device screen)
// pixels. The pixels themselves live in planes: a plane of scale s holds
// s x s device pixels for every logical pixel, and every drawing operation
// is carried out on every plane, each at its own resolution. Plane 0 is the
// one the display shows; further planes exist only while something asks for
// pictures at another scale (a headless shot at scale 3).
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/pixel_fill.h"
#include "platform/surface.h"

struct Plane {
    int scale = 1;
    int width = 0;   // device pixels: the surface's width times the scale
    int height = 0;
    PixelBuffer pixels;  // made unzeroed: always filled when made
};

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<Plane> planes;  // never empty
    mutable std::mutex mutex;

    // A surface made from a library bitmap keeps the bitmap until something
    // draws into it: copies from it to a plane of a larger scale are then
    // resampled smoothly from the bitmap, within the copied rectangle.
    std::shared_ptr<const LibraryBitmap> bitmap;
    // Areas of the bitmap already resampled for such copies, by area and
    // scale: the frames of a skin are copied again and again.
    struct ResampledArea {
        Rect area;
        int scale = 1;
        std::vector<std::uint32_t> pixels;
    };
    mutable std::vector<ResampledArea> resampledAreas;

    Pen pen;
    Brush brush;
    const text::Font* font = nullptr;  // null = stock font
    Color textColor = 0x000000;
    Color backgroundColor = 0xFFFFFF;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    Point position;

    // The clip the window system allows (whole surface for off-screen ones),
    // the caller's own clip, and their intersection that drawing uses.
    Region baseClip;
    Region userClip;
    bool hasUserClip = false;
    Region clip;

    std::vector<TextRun> runs;
    bool windowBacking = false;  // changes mark the screen for composing
    // Between beginPaint and endPaint drawing is clipped to the paint area,
    // which the window system has already given the compositor as damage:
    // changes then need no whole-screen composing.
    std::atomic<bool> changesWithinPaintArea{false};  // set by the window system, read by any drawing thread
};

// Set whenever a window's surface changes; the compositor clears it.
extern std::atomic<bool> gWindowSurfacesChanged;

// Window system use: the area drawing may touch (window shape, paint area).
void setSurfaceBaseClip(Surface* surface, const Region& region);
// Resizes keeping the top-left content; new pixels are white.
void resizeSurface(Surface* surface, int width, int height);
// A surface whose every pixel shows `colour` from the start (a window's
// background), made in one pass instead of blank and then filled.
Surface* createFilledSurface(int width, int height, Color colour);

// The scales every surface draws at; the first is the display's. Surfaces
// that exist get planes of the new scales (their pixels resampled from what
// they show until they are drawn again).
void setPlaneScales(const std::vector<int>& scales);
std::vector<int> planeScales();

// Helpers for the drawing files; the caller holds the surface's lock.
namespace surface_detail {
inline Rect scaledRect(const Rect& r, int scale) {
    return Rect{r.left * scale, r.top * scale, r.right * scale, r.bottom * scale};
}
// Whether the brush paints anything: not hollow, and a pattern brush has its pattern.
inline bool brushFills(const Brush& brush) {
    return brush.kind != BrushKind::Hollow && (brush.kind != BrushKind::Pattern || brush.pattern);
}
// The plane of that scale, or null (a surface made while the scales were changing).
inline const Plane* planeOfScale(const Surface* s, int scale) {
    for (const Plane& p : s->planes)
        if (p.scale == scale) return &p;
    return nullptr;
}
// Paints device pixels x0 <= x < x1 of device row y of the plane that lie
// inside the (logical) clip.
void paintDeviceSpan(Surface* s, Plane& plane, int y, int x0, int x1, Color color);
// Paints a logical rectangle on every plane inside the clip with a solid
// colour or a brush, and forgets the runs under it.
void paintRect(Surface* s, const Rect& rect, const Brush& brush);
// The brush's colour at a device pixel of a plane of that scale.
Color brushColorAt(const Brush& brush, int scale, int x, int y);
// Forgets the text runs that the painted rectangle (already clipped) touches.
void forgetRunsUnder(Surface* s, const Rect& painted);
// Rectangle clipped to the clip's bounds.
Rect clipToBounds(const Surface* s, const Rect& r);
void markChanged(Surface* s);
}  // namespace surface_detail
