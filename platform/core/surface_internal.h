#pragma once
// The surface structure, shared by the drawing code and the window system
// (which owns one surface per window and composes them onto the screen).
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/surface.h"

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    mutable std::mutex mutex;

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
    bool changesWithinPaintArea = false;
};

// Set whenever a window's surface changes; the compositor clears it.
extern std::atomic<bool> gWindowSurfacesChanged;

// Window system use: the area drawing may touch (window shape, paint area).
void setSurfaceBaseClip(Surface* surface, const Region& region);
// Resizes keeping the top-left content; new pixels are white.
void resizeSurface(Surface* surface, int width, int height);

// Helpers for the drawing files; the caller holds the surface's lock.
namespace surface_detail {
// Paints pixels x0 <= x < x1 of row y that lie inside the clip.
void paintSpan(Surface* s, int y, int x0, int x1, Color color);
// Paints a rectangle inside the clip with a solid colour or a brush.
void paintRect(Surface* s, const Rect& rect, const Brush& brush);
// Forgets the text runs that the painted rectangle (already clipped) touches.
void forgetRunsUnder(Surface* s, const Rect& painted);
// Rectangle clipped to the clip's bounds.
Rect clipToBounds(const Surface* s, const Rect& r);
void markChanged(Surface* s);
}  // namespace surface_detail
