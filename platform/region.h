#pragma once
// Regions: sets of pixels made of disjoint rectangles. Used for window shapes,
// the parts of a window that need painting and clipping.
#include <vector>

#include "platform/geometry.h"

struct Region {
    std::vector<Rect> rects;  // disjoint, none empty
};

Region regionFromRect(const Rect& r);
bool regionIsEmpty(const Region& region);
Rect regionBounds(const Region& region);
bool regionContains(const Region& region, Point p);
bool regionIntersectsRect(const Region& region, const Rect& r);

Region regionIntersectRect(const Region& region, const Rect& r);
Region regionIntersect(const Region& a, const Region& b);
Region regionSubtractRect(const Region& region, const Rect& r);
Region regionSubtract(const Region& a, const Region& b);
void regionAddRect(Region& region, const Rect& r);  // union with one rectangle
Region regionUnion(const Region& a, const Region& b);
Region regionOffset(const Region& region, int dx, int dy);
// Pixel count; tests and the visibility probe use it.
long regionArea(const Region& region);
