// Surfaces, drawing state, fills and block copies.
#include <algorithm>
#include <utility>
#include <cstring>

#include "platform/core/surface_internal.h"

std::atomic<bool> gWindowSurfacesChanged{false};

namespace surface_detail {

void markChanged(Surface* s) {
    if (s->windowBacking && !s->changesWithinPaintArea) gWindowSurfacesChanged.store(true, std::memory_order_relaxed);
}

void paintSpan(Surface* s, int y, int x0, int x1, Color color) {
    if (y < 0 || y >= s->height) return;
    for (const Rect& c : s->clip.rects) {
        if (y < c.top || y >= c.bottom) continue;
        int from = std::max(x0, c.left), to = std::min(x1, c.right);
        std::uint32_t* row = s->pixels.data() + std::size_t(y) * s->width;
        for (int x = from; x < to; ++x) row[x] = color;
    }
}

static Color patternPixel(const Surface* pattern, int x, int y) {
    int px = ((x % pattern->width) + pattern->width) % pattern->width;
    int py = ((y % pattern->height) + pattern->height) % pattern->height;
    return pattern->pixels[std::size_t(py) * pattern->width + px];
}

void paintRect(Surface* s, const Rect& rect, const Brush& brush) {
    if (brush.kind == BrushKind::Hollow) return;
    if (brush.kind == BrushKind::Pattern && !brush.pattern) return;
    for (const Rect& c : s->clip.rects) {
        Rect r = rectIntersection(rect, c);
        if (rectIsEmpty(r)) continue;
        for (int y = r.top; y < r.bottom; ++y) {
            std::uint32_t* row = s->pixels.data() + std::size_t(y) * s->width;
            if (brush.kind == BrushKind::Solid) {
                std::fill(row + r.left, row + r.right, brush.color & 0xFFFFFF);
            } else {
                for (int x = r.left; x < r.right; ++x) row[x] = patternPixel(brush.pattern, x, y);
            }
        }
        forgetRunsUnder(s, r);
    }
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

void initialise(Surface* s, int width, int height) {
    s->width = std::max(width, 1);
    s->height = std::max(height, 1);
    s->pixels.assign(std::size_t(s->width) * s->height, 0xFFFFFF);
    s->baseClip = regionFromRect(Rect{0, 0, s->width, s->height});
    recomputeClip(s);
}

}  // namespace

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

Surface* createSurface(int width, int height) {
    Surface* s = new Surface;
    initialise(s, width, height);
    return s;
}

Surface* createSurfaceFromBitmap(const LibraryBitmap& bitmap) {
    Surface* s = createSurface(bitmap.width, bitmap.height);
    if (bitmap.width > 0 && bitmap.height > 0 &&
        bitmap.pixels.size() == std::size_t(bitmap.width) * bitmap.height) {
        for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) s->pixels[i] = bitmap.pixels[i] & 0xFFFFFF;
    }
    return s;
}

Surface* loadLibrarySurface(const BitmapLibrary* library, int number) {
    LibraryBitmap bitmap;
    if (!library || !loadLibraryBitmap(library, number, bitmap)) return nullptr;
    if (bitmap.width <= 0 || bitmap.height <= 0) return nullptr;
    return createSurfaceFromBitmap(bitmap);
}

void deleteSurface(Surface* surface) { delete surface; }

int surfaceWidth(const Surface* s) { return s->width; }
int surfaceHeight(const Surface* s) { return s->height; }

Color getPixel(const Surface* s, int x, int y) {
    std::lock_guard lock(s->mutex);
    if (x < 0 || y < 0 || x >= s->width || y >= s->height) return 0;
    return s->pixels[std::size_t(y) * s->width + x];
}

void setPixel(Surface* s, int x, int y, Color color) {
    std::lock_guard lock(s->mutex);
    paintSpan(s, y, x, x + 1, color & 0xFFFFFF);
    markChanged(s);
}

std::vector<std::uint32_t> surfacePixels(const Surface* s) {
    std::lock_guard lock(s->mutex);
    return s->pixels;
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
    std::vector<std::uint32_t> pixels(std::size_t(width) * height, 0xFFFFFF);
    for (int y = 0; y < std::min(height, s->height); ++y)
        std::memcpy(&pixels[std::size_t(y) * width], &s->pixels[std::size_t(y) * s->width],
                    sizeof(std::uint32_t) * std::min(width, s->width));
    s->pixels.swap(pixels);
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
    // Copying a surface onto itself must read the old pixels.
    std::vector<std::uint32_t> copyOfSelf;
    std::vector<TextRun> runsBefore;
    const std::uint32_t* from = source->pixels.data();
    if (source == target) {
        copyOfSelf = source->pixels;
        runsBefore = source->runs;
        from = copyOfSelf.data();
    }
    Rect painted{};
    for (const Rect& c : target->clip.rects) {
        Rect r = rectIntersection(targetArea, c);
        if (rectIsEmpty(r)) continue;
        painted = rectUnion(painted, r);
        for (int ty = r.top; ty < r.bottom; ++ty) {
            std::uint32_t* row = target->pixels.data() + std::size_t(ty) * target->width;
            const std::uint32_t* srow = from + std::size_t(ty - dy) * source->width;
            if (op == RasterOp::Copy) {
                std::memcpy(row + r.left, srow + (r.left - dx), sizeof(std::uint32_t) * rectWidth(r));
            } else {
                for (int tx = r.left; tx < r.right; ++tx) row[tx] &= srow[tx - dx];
            }
        }
        if (op == RasterOp::Copy) forgetRunsUnder(target, r);
    }
    if (op == RasterOp::Copy && !rectIsEmpty(painted)) {
        // A copy within one surface reads the runs as they were before it.
        const std::vector<TextRun>& sourceRuns = source == target ? runsBefore : source->runs;
        carryRuns(target, sourceRuns, sourceArea, dx, dy, painted);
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
    std::vector<std::uint32_t> copyOfSelf;
    const std::uint32_t* from = source->pixels.data();
    if (source == target) {
        copyOfSelf = source->pixels;
        from = copyOfSelf.data();
    }
    Rect targetArea = rectFromSize(x, y, width, height);
    for (const Rect& c : target->clip.rects) {
        Rect r = rectIntersection(targetArea, c);
        if (rectIsEmpty(r)) continue;
        for (int ty = r.top; ty < r.bottom; ++ty) {
            int sy = sourceY + int((long long)(ty - y) * sourceHeight / height);
            if (sy < 0 || sy >= source->height) continue;
            std::uint32_t* row = target->pixels.data() + std::size_t(ty) * target->width;
            const std::uint32_t* srow = from + std::size_t(sy) * source->width;
            for (int tx = r.left; tx < r.right; ++tx) {
                int sx = sourceX + int((long long)(tx - x) * sourceWidth / width);
                if (sx < 0 || sx >= source->width) continue;
                if (op == RasterOp::Copy) row[tx] = srow[sx];
                else row[tx] &= srow[sx];
            }
        }
        if (op == RasterOp::Copy) forgetRunsUnder(target, r);
    }
    markChanged(target);
}

std::vector<TextRun> surfaceTextRuns(const Surface* s) {
    std::lock_guard lock(s->mutex);
    return s->runs;
}
