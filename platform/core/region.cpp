/*
 * Set operations on regions kept as lists of rectangles. Subtraction splits each piece around the
 * cut, and union is built on it by adding only what is not yet covered. Pieces therefore stay
 * disjoint when the inputs are, which regionArea relies on. Empty rectangles are kept out of the
 * list, since a region counts as empty only when its list is.
 */
#include "platform/region.h"

namespace {

// Appends the parts of `r` that lie outside `cut` (at most four pieces).
void appendDifference(std::vector<Rect>& out, const Rect& r, const Rect& cut) {
    Rect c = rectIntersection(r, cut);
    if (rectIsEmpty(c)) {
        out.push_back(r);
        return;
    }
    // The top and bottom strips take the full width and the side pieces only the height of the
    // cut, so none overlap. Cutting {3,3,6,6} from {0,0,10,10} leaves {0,0,10,3}, {0,6,10,10},
    // {0,3,3,6} and {6,3,10,6}: area 91, which is 100 less 9.
    if (c.top > r.top) out.push_back(Rect{r.left, r.top, r.right, c.top});
    if (c.bottom < r.bottom) out.push_back(Rect{r.left, c.bottom, r.right, r.bottom});
    if (c.left > r.left) out.push_back(Rect{r.left, c.top, c.left, c.bottom});
    if (c.right < r.right) out.push_back(Rect{c.right, c.top, r.right, c.bottom});
}

}  // namespace

Region regionFromRect(const Rect& r) {
    Region region;
    if (!rectIsEmpty(r)) region.rects.push_back(r);
    return region;
}

bool regionIsEmpty(const Region& region) { return region.rects.empty(); }

// An empty region gives the all-zero rectangle.
Rect regionBounds(const Region& region) {
    Rect bounds{};
    for (const Rect& r : region.rects) bounds = rectUnion(bounds, r);
    return bounds;
}

bool regionContains(const Region& region, Point p) {
    for (const Rect& r : region.rects)
        if (rectContains(r, p)) return true;
    return false;
}

bool regionIntersectsRect(const Region& region, const Rect& r) {
    for (const Rect& piece : region.rects)
        if (rectsIntersect(piece, r)) return true;
    return false;
}

Region regionIntersectRect(const Region& region, const Rect& r) {
    Region out;
    for (const Rect& piece : region.rects) {
        Rect c = rectIntersection(piece, r);
        if (!rectIsEmpty(c)) out.rects.push_back(c);
    }
    return out;
}

// Clips the whole of a to each piece of b in turn; the results are disjoint as long as the pieces
// within a and within b are.
Region regionIntersect(const Region& a, const Region& b) {
    Region out;
    for (const Rect& piece : b.rects) {
        Region part = regionIntersectRect(a, piece);
        out.rects.insert(out.rects.end(), part.rects.begin(), part.rects.end());
    }
    return out;
}

Region regionSubtractRect(const Region& region, const Rect& r) {
    if (rectIsEmpty(r)) return region;
    Region out;
    for (const Rect& piece : region.rects) appendDifference(out.rects, piece, r);
    return out;
}

Region regionSubtract(const Region& a, const Region& b) {
    Region out = a;
    for (const Rect& piece : b.rects) out = regionSubtractRect(out, piece);
    return out;
}

void regionAddRect(Region& region, const Rect& r) {
    if (rectIsEmpty(r)) return;
    // Keep the pieces disjoint: add only what is not yet covered.
    Region fresh = regionFromRect(r);
    // Adding {5,0,15,10} to a region holding {0,0,10,10} appends just {10,0,15,10}. Existing
    // pieces are never changed or merged, so the list can grow with each call.
    for (const Rect& piece : region.rects) fresh = regionSubtractRect(fresh, piece);
    region.rects.insert(region.rects.end(), fresh.rects.begin(), fresh.rects.end());
}

Region regionUnion(const Region& a, const Region& b) {
    Region out = a;
    for (const Rect& piece : b.rects) regionAddRect(out, piece);
    return out;
}

Region regionOffset(const Region& region, int dx, int dy) {
    Region out;
    out.rects.reserve(region.rects.size());
    for (const Rect& piece : region.rects) out.rects.push_back(rectOffset(piece, dx, dy));
    return out;
}

long regionArea(const Region& region) {
    long area = 0;
    // A plain sum, so overlapping pieces would count twice. The cast comes before the
    // multiplication so that the product is computed as long.
    for (const Rect& r : region.rects) area += long(rectWidth(r)) * rectHeight(r);
    return area;
}
