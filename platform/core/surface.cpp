// Surfaces, their planes, drawing state, fills and block copies.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>
#include <utility>

#include "platform/core/surface_internal.h"

std::atomic<bool> gWindowSurfacesChanged{false};

using surface_detail::planeOfScale;

namespace {

// What a new surface and the part a surface grows by show.
constexpr std::uint32_t kBlankPixel = 0xFFFFFF;

// Every surface that exists, so that a change of scales reaches them all.
struct SurfaceRegistry {
    std::mutex mutex;
    std::unordered_set<Surface*> surfaces;
    std::vector<int> scales{1};
    std::atomic<unsigned> generation{0};  // counts the changes of `scales`
};

SurfaceRegistry& registry() {
    static auto* r = new SurfaceRegistry;  // outlives every thread that draws
    return *r;
}

// Pixels to resample: a library bitmap or a plane.
struct PixelView {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
};

// Where a continuous position along one axis (pixel centres at x + 0.5)
// falls among the pixels lo .. hi - 1: the two nearest and the weight of the
// second. Clamped to the range, so that a copy of one frame of a strip never
// takes colour from the next frame.
struct Tap {
    int first = 0;
    int second = 0;
    double weight = 0;
};

Tap tapAt(double position, int lo, int hi) {
    const double f = std::clamp(position - 0.5, double(lo), double(hi - 1));
    const int first = int(std::floor(f));
    return Tap{first, std::min(first + 1, hi - 1), f - first};
}

// Four pixels blended by the weights, channel by channel.
Color blend(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11, double ax, double ay) {
    Color out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        double c00 = (p00 >> shift) & 0xFF, c10 = (p10 >> shift) & 0xFF;
        double c01 = (p01 >> shift) & 0xFF, c11 = (p11 >> shift) & 0xFF;
        double top = c00 + (c10 - c00) * ax, bottom = c01 + (c11 - c01) * ax;
        out |= Color(top + (bottom - top) * ay + 0.5) << shift;
    }
    return out;
}

// Fills `out` (columns x rows, row after row) with the pixels' colours at
// (u(x), v(y)), blended from the four nearest pixels inside `within`. The
// taps of each column and row are worked out once; four equal pixels blend
// to themselves exactly, so a flat stretch skips the arithmetic.
template <typename ColumnPosition, typename RowPosition>
void resample(const PixelView& b, const Rect& within, int columns, int rows, ColumnPosition u, RowPosition v,
              std::uint32_t* out) {
    std::vector<Tap> xs(std::size_t(std::max(columns, 0)));
    for (int x = 0; x < columns; ++x) xs[std::size_t(x)] = tapAt(u(x), within.left, within.right);
    for (int y = 0; y < rows; ++y) {
        const Tap ty = tapAt(v(y), within.top, within.bottom);
        const std::uint32_t* above = b.pixels + std::size_t(ty.first) * b.width;
        const std::uint32_t* below = b.pixels + std::size_t(ty.second) * b.width;
        std::uint32_t* row = out + std::size_t(y) * columns;
        // Where the pixels above are alike and so are those below, the
        // column's weight drops out exactly: along a row of a vertical
        // gradient (a stretched skin) the last such blend serves again.
        std::uint32_t lastAbove = 0, lastBelow = 0;
        Color lastBlend = 0;
        bool haveLast = false;
        for (int x = 0; x < columns; ++x) {
            const Tap& tx = xs[std::size_t(x)];
            const std::uint32_t p00 = above[tx.first], p10 = above[tx.second];
            const std::uint32_t p01 = below[tx.first], p11 = below[tx.second];
            if (p00 == p10 && p01 == p11) {
                if (p00 == p01) {
                    row[x] = p00 & 0xFFFFFF;
                } else {
                    if (!haveLast || p00 != lastAbove || p01 != lastBelow) {
                        lastAbove = p00;
                        lastBelow = p01;
                        lastBlend = blend(p00, p10, p01, p11, tx.weight, ty.weight);
                        haveLast = true;
                    }
                    row[x] = lastBlend;
                }
                continue;
            }
            row[x] = blend(p00, p10, p01, p11, tx.weight, ty.weight);
        }
    }
}

// The area of the surface's bitmap resampled to a scale, k x k device pixels
// per bitmap pixel, blending only pixels inside the area. The caller holds
// the surface's lock.
const Surface::ResampledArea& resampledArea(const Surface* s, const Rect& area, int k) {
    for (const Surface::ResampledArea& r : s->resampledAreas)
        if (r.scale == k && rectsEqual(r.area, area)) return r;
    constexpr std::size_t kMostAreas = 64;
    if (s->resampledAreas.size() >= kMostAreas) s->resampledAreas.erase(s->resampledAreas.begin());
    Surface::ResampledArea r{area, k, {}};
    const int w = rectWidth(area) * k, h = rectHeight(area) * k;
    r.pixels.resize(std::size_t(w) * h);
    const PixelView bitmap{s->bitmap->pixels.data(), s->bitmap->width};
    resample(
        bitmap, area, w, h, [&](int x) { return area.left + (x + 0.5) / k; },
        [&](int y) { return area.top + (y + 0.5) / k; }, r.pixels.data());
    s->resampledAreas.push_back(std::move(r));
    return s->resampledAreas.back();
}

Plane makePlane(int width, int height, int scale, Color blank = kBlankPixel) {
    Plane p;
    p.scale = scale;
    p.width = width * scale;
    p.height = height * scale;
    p.pixels.resize(std::size_t(p.width) * p.height);
    fillPixels(p.pixels.data(), p.pixels.size(), blank & 0xFFFFFF);
    return p;
}

// A plane of another scale for what the surface shows now, resampled
// smoothly from its bitmap while it still shows only that, else from its
// first plane (the display's scale changed: the content shows softened
// until the surface is drawn again).
Plane resampledPlane(const Surface* s, int scale) {
    Plane p = makePlane(s->width, s->height, scale);
    const Plane* from = s->bitmap ? nullptr : &s->planes.front();
    const PixelView view = from ? PixelView{from->pixels.data(), from->width}
                                : PixelView{s->bitmap->pixels.data(), s->bitmap->width};
    const int sourceScale = from ? from->scale : 1;
    const Rect within{0, 0, s->width * sourceScale, s->height * sourceScale};
    const double ratio = double(sourceScale) / scale;
    auto position = [ratio](int i) { return (i + 0.5) * ratio; };
    resample(view, within, p.width, p.height, position, position, p.pixels.data());
    return p;
}

// A logical pixel as the first plane shows it (the top-left device pixel of
// its block when no plane has scale 1).
Color logicalPixel(const Surface* s, int x, int y) {
    const Plane* p = planeOfScale(s, 1);
    if (p) return p->pixels[std::size_t(y) * p->width + x];
    const Plane& first = s->planes.front();
    return first.pixels[std::size_t(y) * first.scale * first.width + std::size_t(x) * first.scale];
}

}  // namespace

namespace surface_detail {

void markChanged(Surface* s) {
    s->bitmap.reset();
    s->resampledAreas.clear();
    if (s->windowBacking && !s->changesWithinPaintArea) gWindowSurfacesChanged.store(true, std::memory_order_relaxed);
}

void paintDeviceSpan(Surface* s, Plane& plane, int y, int x0, int x1, Color color) {
    if (y < 0 || y >= plane.height) return;
    const int k = plane.scale;
    for (const Rect& c : s->clip.rects) {
        if (y < c.top * k || y >= c.bottom * k) continue;
        int from = std::max(x0, c.left * k), to = std::min(x1, c.right * k);
        if (from < to) fillPixels(plane.pixels.data() + std::size_t(y) * plane.width + from, std::size_t(to - from), color);
    }
}

Color brushColorAt(const Brush& brush, int scale, int x, int y) {
    if (brush.kind != BrushKind::Pattern) return brush.color & 0xFFFFFF;
    const Surface* pattern = brush.pattern;
    const Plane* p = planeOfScale(pattern, scale);
    if (!p) {
        // No plane of this scale: tile the logical pattern.
        int px = ((x / scale % pattern->width) + pattern->width) % pattern->width;
        int py = ((y / scale % pattern->height) + pattern->height) % pattern->height;
        return logicalPixel(pattern, px, py);
    }
    int px = ((x % p->width) + p->width) % p->width;
    int py = ((y % p->height) + p->height) % p->height;
    return p->pixels[std::size_t(py) * p->width + px];
}

void paintRect(Surface* s, const Rect& rect, const Brush& brush) {
    if (!brushFills(brush)) return;
    for (Plane& plane : s->planes) {
        const int k = plane.scale;
        for (const Rect& c : s->clip.rects) {
            Rect r = scaledRect(rectIntersection(rect, c), k);
            if (rectIsEmpty(r)) continue;
            if (brush.kind == BrushKind::Solid) {
                fillPixelRect(plane.pixels.data(), plane.width, r, brush.color & 0xFFFFFF);
                continue;
            }
            for (int y = r.top; y < r.bottom; ++y) {
                std::uint32_t* row = plane.pixels.data() + std::size_t(y) * plane.width;
                for (int x = r.left; x < r.right; ++x) row[x] = brushColorAt(brush, k, x, y);
            }
        }
    }
    for (const Rect& c : s->clip.rects) forgetRunsUnder(s, rectIntersection(rect, c));
}

void forgetRunsUnder(Surface* s, const Rect& painted) {
    if (rectIsEmpty(painted)) return;
    std::erase_if(s->runs, [&](const TextRun& run) { return rectsIntersect(run.rect, painted); });
}

Rect clipToBounds(const Surface* s, const Rect& r) { return rectIntersection(r, regionBounds(s->clip)); }

}  // namespace surface_detail

using namespace surface_detail;

namespace {

void recomputeClip(Surface* s) {
    s->clip = s->hasUserClip ? regionIntersect(s->baseClip, s->userClip) : s->baseClip;
}

void initialise(Surface* s, int width, int height, const std::vector<int>& scales, Color blank) {
    s->width = std::max(width, 1);
    s->height = std::max(height, 1);
    s->planes.clear();
    for (int scale : scales) s->planes.push_back(makePlane(s->width, s->height, scale, blank));
    s->baseClip = regionFromRect(Rect{0, 0, s->width, s->height});
    recomputeClip(s);
}

}  // namespace

void setPlaneScales(const std::vector<int>& wanted) {
    std::vector<int> scales;
    for (int scale : wanted)
        if (scale >= 1 && std::find(scales.begin(), scales.end(), scale) == scales.end()) scales.push_back(scale);
    if (scales.empty()) scales.push_back(1);
    SurfaceRegistry& r = registry();
    std::lock_guard registryLock(r.mutex);
    if (r.scales == scales) return;
    r.scales = scales;
    r.generation.fetch_add(1, std::memory_order_relaxed);
    for (Surface* s : r.surfaces) {
        std::lock_guard lock(s->mutex);
        // New planes are resampled from the old first plane before any old
        // plane is moved into place.
        std::vector<Plane> planes(scales.size());
        for (std::size_t i = 0; i < scales.size(); ++i)
            if (!planeOfScale(s, scales[i])) planes[i] = resampledPlane(s, scales[i]);
        for (std::size_t i = 0; i < scales.size(); ++i)
            for (Plane& old : s->planes)
                if (old.scale == scales[i]) planes[i] = std::move(old);  // scales are unique
        s->planes.swap(planes);
    }
    gWindowSurfacesChanged.store(true, std::memory_order_relaxed);
}

unsigned planeScalesGeneration() { return registry().generation.load(std::memory_order_relaxed); }

std::vector<int> planeScales() {
    SurfaceRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.scales;
}

Pen stockPen(StockPen which) {
    switch (which) {
        case StockPen::White: return solidPen(1, 0xFFFFFF);
        case StockPen::Null: return Pen{1, 0, false};
        case StockPen::Black: break;
    }
    return solidPen(1, 0x000000);
}

Brush stockBrush(StockBrush which) {
    switch (which) {
        case StockBrush::White: return solidBrush(0xFFFFFF);
        case StockBrush::LightGray: return solidBrush(0xC0C0C0);
        case StockBrush::Gray: return solidBrush(0x808080);
        case StockBrush::DarkGray: return solidBrush(0x404040);
        case StockBrush::Black: return solidBrush(0x000000);
        case StockBrush::Null: break;
    }
    return Brush{BrushKind::Hollow, 0, nullptr};
}

const text::Font* stockFont() {
    static const text::Font* font = [] {
        text::FontDescription d;
        d.face = "Tahoma";
        d.height = 12;
        d.weight = 700;
        return text::createFont(d);
    }();
    return font;
}

Surface* createSurface(int width, int height) { return createFilledSurface(width, height, kBlankPixel); }

Surface* createFilledSurface(int width, int height, Color colour) {
    Surface* s = new Surface;
    SurfaceRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    initialise(s, width, height, r.scales, colour);
    r.surfaces.insert(s);
    return s;
}

Surface* createSurfaceFromBitmap(const LibraryBitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.pixels.size() != std::size_t(bitmap.width) * bitmap.height)
        return createSurface(bitmap.width, bitmap.height);
    auto kept = std::make_shared<LibraryBitmap>(bitmap);
    for (std::uint32_t& p : kept->pixels) p &= 0xFFFFFF;
    // The planes are made from the bitmap directly, never blank first.
    Surface* s = new Surface;
    s->width = bitmap.width;
    s->height = bitmap.height;
    s->bitmap = kept;
    s->baseClip = regionFromRect(Rect{0, 0, s->width, s->height});
    recomputeClip(s);
    SurfaceRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    for (int scale : r.scales) {
        if (scale == 1) s->planes.push_back(Plane{1, s->width, s->height, PixelBuffer(kept->pixels.begin(), kept->pixels.end())});
        else s->planes.push_back(resampledPlane(s, scale));
    }
    r.surfaces.insert(s);
    return s;
}

Surface* loadLibrarySurface(const BitmapLibrary* library, int number) {
    LibraryBitmap bitmap;
    if (!library || !loadLibraryBitmap(library, number, bitmap)) return nullptr;
    if (bitmap.width <= 0 || bitmap.height <= 0) return nullptr;
    return createSurfaceFromBitmap(bitmap);
}

void deleteSurface(Surface* surface) {
    if (!surface) return;
    {
        SurfaceRegistry& r = registry();
        std::lock_guard lock(r.mutex);
        r.surfaces.erase(surface);
    }
    delete surface;
}

int surfaceWidth(const Surface* s) { return s->width; }
int surfaceHeight(const Surface* s) { return s->height; }

Color getPixel(const Surface* s, int x, int y) {
    std::lock_guard lock(s->mutex);
    if (x < 0 || y < 0 || x >= s->width || y >= s->height) return 0;
    return logicalPixel(s, x, y);
}

void setPixel(Surface* s, int x, int y, Color color) {
    std::lock_guard lock(s->mutex);
    for (Plane& plane : s->planes) {
        const int k = plane.scale;
        for (int row = y * k; row < (y + 1) * k; ++row) paintDeviceSpan(s, plane, row, x * k, (x + 1) * k, color & 0xFFFFFF);
    }
    markChanged(s);
}

std::vector<std::uint32_t> surfacePixels(const Surface* s) {
    std::lock_guard lock(s->mutex);
    if (const Plane* p = planeOfScale(s, 1)) return std::vector<std::uint32_t>(p->pixels.begin(), p->pixels.end());
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(s->width) * s->height);
    for (int y = 0; y < s->height; ++y)
        for (int x = 0; x < s->width; ++x) pixels.push_back(logicalPixel(s, x, y));
    return pixels;
}

int surfaceScale(const Surface* s) {
    std::lock_guard lock(s->mutex);
    return s->planes.front().scale;
}

Pen selectPen(Surface* s, const Pen& pen) {
    std::lock_guard lock(s->mutex);
    Pen old = s->pen;
    s->pen = pen;
    if (s->pen.width < 1) s->pen.width = 1;
    return old;
}

Brush selectBrush(Surface* s, const Brush& brush) {
    std::lock_guard lock(s->mutex);
    Brush old = s->brush;
    s->brush = brush;
    return old;
}

const text::Font* selectFont(Surface* s, const text::Font* font) {
    std::lock_guard lock(s->mutex);
    const text::Font* old = s->font ? s->font : stockFont();
    s->font = font;
    return old;
}

SavedSelections::SavedSelections(Surface* s) : surface(s) {
    std::lock_guard lock(s->mutex);
    pen = s->pen;
    brush = s->brush;
    font = s->font;
}

SavedSelections::~SavedSelections() {
    std::lock_guard lock(surface->mutex);
    surface->pen = pen;
    surface->brush = brush;
    surface->font = font;
}

SelectedFont::SelectedFont(Surface* s, text::Font* f) : surface(s), font(f) {
    std::lock_guard lock(s->mutex);
    previous = std::exchange(s->font, f);
}

SelectedFont::~SelectedFont() {
    {
        std::lock_guard lock(surface->mutex);
        surface->font = previous;
    }
    text::deleteFont(font);
}

Color setTextColor(Surface* s, Color color) {
    std::lock_guard lock(s->mutex);
    return std::exchange(s->textColor, color & 0xFFFFFF);
}

Color setBackgroundColor(Surface* s, Color color) {
    std::lock_guard lock(s->mutex);
    return std::exchange(s->backgroundColor, color & 0xFFFFFF);
}

BackgroundMode setBackgroundMode(Surface* s, BackgroundMode mode) {
    std::lock_guard lock(s->mutex);
    return std::exchange(s->backgroundMode, mode);
}

void resetDrawingState(Surface* s) {
    std::lock_guard lock(s->mutex);
    s->pen = Pen{};
    s->brush = Brush{};
    s->font = nullptr;
    s->textColor = 0x000000;
    s->backgroundColor = 0xFFFFFF;
    s->backgroundMode = BackgroundMode::Opaque;
    s->position = Point{};
    s->hasUserClip = false;
    s->userClip = Region{};
    recomputeClip(s);
}

void setSurfaceBaseClip(Surface* s, const Region& region) {
    std::lock_guard lock(s->mutex);
    s->baseClip = regionIntersectRect(region, Rect{0, 0, s->width, s->height});
    recomputeClip(s);
}

void resizeSurface(Surface* s, int width, int height) {
    std::lock_guard lock(s->mutex);
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == s->width && height == s->height) return;
    for (Plane& plane : s->planes) {
        if (width == s->width) {
            // The rows keep their places: only the rows below change.
            plane.height = height * plane.scale;
            plane.pixels.resize(std::size_t(plane.width) * plane.height, kBlankPixel);
            continue;
        }
        Plane grown = makePlane(width, height, plane.scale);
        for (int y = 0; y < std::min(grown.height, plane.height); ++y)
            std::memcpy(&grown.pixels[std::size_t(y) * grown.width], &plane.pixels[std::size_t(y) * plane.width],
                        sizeof(std::uint32_t) * std::min(grown.width, plane.width));
        plane = std::move(grown);
    }
    s->width = width;
    s->height = height;
    std::erase_if(s->runs, [&](const TextRun& run) {
        return !rectsEqual(rectIntersection(run.rect, Rect{0, 0, width, height}), run.rect);
    });
    s->baseClip = regionFromRect(Rect{0, 0, width, height});
    recomputeClip(s);
    markChanged(s);
}

void setClipRect(Surface* s, const Rect& rect) { setClipRegion(s, regionFromRect(rect)); }

void setClipRegion(Surface* s, const Region& region) {
    std::lock_guard lock(s->mutex);
    s->userClip = region;
    s->hasUserClip = true;
    recomputeClip(s);
}

void removeClip(Surface* s) {
    std::lock_guard lock(s->mutex);
    s->hasUserClip = false;
    s->userClip = Region{};
    recomputeClip(s);
}

Rect clipBounds(const Surface* s) {
    std::lock_guard lock(s->mutex);
    return regionBounds(s->clip);
}

void fillRect(Surface* s, const Rect& rect, Color color) { fillRectWithBrush(s, rect, solidBrush(color)); }

void fillRectWithBrush(Surface* s, const Rect& rect, const Brush& brush) {
    std::lock_guard lock(s->mutex);
    paintRect(s, rect, brush);
    markChanged(s);
}

void patternFill(Surface* s, const Rect& rect) {
    std::lock_guard lock(s->mutex);
    paintRect(s, rect, s->brush);
    markChanged(s);
}

namespace {

// Locks one or two surfaces for a copy (the same surface may be both).
struct PairLock {
    std::unique_lock<std::mutex> first, second;
    PairLock(const Surface* a, const Surface* b) {
        if (a == b) {
            first = std::unique_lock(a->mutex);
            return;
        }
        std::lock(a->mutex, b->mutex);
        first = std::unique_lock(a->mutex, std::adopt_lock);
        second = std::unique_lock(b->mutex, std::adopt_lock);
    }
};

// Carries the source runs that the copied area touches to the target.
void carryRuns(Surface* target, const std::vector<TextRun>& sourceRuns, const Rect& sourceArea, int dx, int dy,
               const Rect& paintedBounds) {
    for (const TextRun& run : sourceRuns) {
        Rect r = rectIntersection(run.rect, sourceArea);
        if (rectIsEmpty(r)) continue;
        r = rectIntersection(rectOffset(r, dx, dy), paintedBounds);
        if (rectIsEmpty(r)) continue;
        TextRun moved = run;
        moved.rect = r;
        target->runs.push_back(std::move(moved));
    }
}

// Where a copy to a plane of scale k reads the source's device pixels: the
// old pixels of the plane itself (a copy within one surface), the source's
// bitmap resampled smoothly within the copied area (a larger scale), or the
// source's plane of that scale. `base` is null when the source has no plane
// of that scale; it holds the source's device pixel (originX, originY) first.
struct SourcePixels {
    const std::uint32_t* base = nullptr;
    int rowLength = 0;
    int originX = 0;
    int originY = 0;
    const std::uint32_t* at(int x, int y) const { return base + std::size_t(y - originY) * rowLength + (x - originX); }
};

SourcePixels sourcePixels(const Surface* source, const Rect& area, int k, const std::uint32_t* selfPixels,
                          int selfRowLength) {
    if (selfPixels) return SourcePixels{selfPixels, selfRowLength, 0, 0};
    if (k > 1 && source->bitmap) {
        const Surface::ResampledArea& resampled = resampledArea(source, area, k);
        return SourcePixels{resampled.pixels.data(), rectWidth(area) * k, area.left * k, area.top * k};
    }
    if (const Plane* from = planeOfScale(source, k)) return SourcePixels{from->pixels.data(), from->width, 0, 0};
    return SourcePixels{};
}

void putPixel(std::uint32_t& pixel, Color colour, RasterOp op) {
    if (op == RasterOp::Copy) pixel = colour;
    else pixel &= colour;
}

// A straight copy: the target's logical pixel (x, y) takes the source's
// (x - dx, y - dy).
struct ShiftedCopy {
    const Surface* source;
    int dx, dy;
    RasterOp op;
};

void copyRow(const ShiftedCopy& c, std::uint32_t* row, int ty, int left, int right, int k, const SourcePixels& from) {
    const int sy = ty - c.dy * k, shift = c.dx * k;
    if (!from.base) {
        for (int tx = left; tx < right; ++tx) putPixel(row[tx], logicalPixel(c.source, (tx - shift) / k, sy / k), c.op);
        return;
    }
    const std::uint32_t* srow = from.at(left - shift, sy);
    if (c.op == RasterOp::Copy) {
        std::memcpy(row + left, srow, sizeof(std::uint32_t) * (right - left));
    } else {
        for (int tx = left; tx < right; ++tx) row[tx] &= srow[tx - left];
    }
}

// A stretched copy of the source rectangle (sourceX, sourceY, sourceWidth,
// sourceHeight) onto the target area; only the part `within` the source is
// read. At scale 1 each target pixel takes the nearest source pixel; at a
// larger scale each device pixel does the same within the source's plane of
// that scale, or blends the source's bitmap.
struct StretchedCopy {
    const Surface* source;
    Rect targetArea, within;
    int sourceX, sourceY, sourceWidth, sourceHeight;
    RasterOp op;
};

void copyRow(const StretchedCopy& c, std::uint32_t* row, int ty, int left, int right, int k,
             const SourcePixels& from) {
    const Rect readable = scaledRect(c.within, k);
    const int x = c.targetArea.left * k, y = c.targetArea.top * k;
    const long long w = rectWidth(c.targetArea) * k, h = rectHeight(c.targetArea) * k;
    int sy = c.sourceY * k + int((long long)(ty - y) * c.sourceHeight * k / h);
    if (sy < readable.top || sy >= readable.bottom) return;
    // The source column of target column tx is sourceX * k + (tx - x) * S / w
    // (S the source width in device pixels), rounded down; stepping its
    // quotient and remainder from column to column gives the same column
    // without a division per pixel.
    const long long S = (long long)c.sourceWidth * k;
    const long long start = (long long)(left - x) * S;
    long long q = start / w, r = start % w;
    const long long dq = S / w, dr = S % w;
    const std::ptrdiff_t rowOffset = from.base ? std::ptrdiff_t(sy - from.originY) * from.rowLength - from.originX : 0;
    for (int tx = left; tx < right; ++tx) {
        const int sx = c.sourceX * k + int(q);
        if (sx >= readable.left && sx < readable.right)
            putPixel(row[tx], from.base ? from.base[rowOffset + sx] : logicalPixel(c.source, sx / k, sy / k), c.op);
        q += dq;
        r += dr;
        if (r >= w) {
            r -= w;
            ++q;
        }
    }
}

// The loop both block copies share: for every plane of the target, the
// source's pixels at the plane's scale (taken before the copy when the source
// is the target itself), then every device row of the target area inside the
// clip, of which copyRow writes the pixels left to right - 1.
template <typename Copy>
void copyIntoPlanes(Surface* target, const Rect& targetArea, const Rect& sourceArea, const Copy& copy) {
    for (Plane& plane : target->planes) {
        const int k = plane.scale;
        // Copying a surface onto itself must read the old pixels.
        PixelBuffer copyOfSelf;
        if (copy.source == target) copyOfSelf = plane.pixels;
        const SourcePixels from = sourcePixels(copy.source, sourceArea, k,
                                               copy.source == target ? copyOfSelf.data() : nullptr, plane.width);
        for (const Rect& c : target->clip.rects) {
            Rect r = scaledRect(rectIntersection(targetArea, c), k);
            if (rectIsEmpty(r)) continue;
            for (int ty = r.top; ty < r.bottom; ++ty)
                copyRow(copy, plane.pixels.data() + std::size_t(ty) * plane.width, ty, r.left, r.right, k, from);
        }
    }
}

}  // namespace

void blit(Surface* target, int x, int y, int width, int height, const Surface* source,
          int sourceX, int sourceY, RasterOp op) {
    if (!target || !source || width <= 0 || height <= 0) return;
    PairLock lock(target, source);
    // Only source pixels that exist are copied.
    Rect sourceArea = rectIntersection(rectFromSize(sourceX, sourceY, width, height),
                                       Rect{0, 0, source->width, source->height});
    if (rectIsEmpty(sourceArea)) return;
    int dx = x - sourceX, dy = y - sourceY;
    Rect targetArea = rectOffset(sourceArea, dx, dy);
    std::vector<TextRun> runsBefore;
    if (source == target) runsBefore = source->runs;
    Rect painted{};
    for (const Rect& c : target->clip.rects) {
        Rect r = rectIntersection(targetArea, c);
        if (!rectIsEmpty(r)) painted = rectUnion(painted, r);
    }
    copyIntoPlanes(target, targetArea, sourceArea, ShiftedCopy{source, dx, dy, op});
    if (op == RasterOp::Copy) {
        for (const Rect& c : target->clip.rects) forgetRunsUnder(target, rectIntersection(targetArea, c));
        if (!rectIsEmpty(painted)) {
            // A copy within one surface reads the runs as they were before it.
            const std::vector<TextRun>& sourceRuns = source == target ? runsBefore : source->runs;
            carryRuns(target, sourceRuns, sourceArea, dx, dy, painted);
        }
    }
    markChanged(target);
}

void stretchBlit(Surface* target, int x, int y, int width, int height, const Surface* source,
                 int sourceX, int sourceY, int sourceWidth, int sourceHeight, RasterOp op) {
    if (!target || !source || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return;
    if (width == sourceWidth && height == sourceHeight) {
        blit(target, x, y, width, height, source, sourceX, sourceY, op);
        return;
    }
    PairLock lock(target, source);
    Rect targetArea = rectFromSize(x, y, width, height);
    // Only source pixels that exist are read.
    Rect within = rectIntersection(rectFromSize(sourceX, sourceY, sourceWidth, sourceHeight),
                                   Rect{0, 0, source->width, source->height});
    if (!rectIsEmpty(within))
        copyIntoPlanes(target, targetArea, within,
                       StretchedCopy{source, targetArea, within, sourceX, sourceY, sourceWidth, sourceHeight, op});
    if (op == RasterOp::Copy)
        for (const Rect& c : target->clip.rects) forgetRunsUnder(target, rectIntersection(targetArea, c));
    markChanged(target);
}

std::vector<TextRun> surfaceTextRuns(const Surface* s) {
    std::lock_guard lock(s->mutex);
    return s->runs;
}
