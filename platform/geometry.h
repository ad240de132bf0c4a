#pragma once
// Plain geometry and colour types shared by the whole platform layer.
#include <cstdint>

using Color = std::uint32_t;  // 0xRRGGBB, as every window of the program writes it

struct Point {
    int x = 0;
    int y = 0;
};

struct Size {
    int cx = 0;
    int cy = 0;
};

// Right and bottom are exclusive, as in every rectangle the program computes.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

inline int rectWidth(const Rect& r) { return r.right - r.left; }
inline int rectHeight(const Rect& r) { return r.bottom - r.top; }
inline bool rectIsEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }
inline bool rectContains(const Rect& r, Point p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
inline Rect rectIntersection(const Rect& a, const Rect& b) {
    Rect r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
           a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    if (rectIsEmpty(r)) return Rect{};
    return r;
}
inline Rect rectOffset(const Rect& r, int dx, int dy) {
    return Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// A rectangle from its origin and size, as most call sites describe one.
inline Rect rectFromSize(int x, int y, int width, int height) {
    return Rect{x, y, x + width, y + height};
}
inline bool rectsEqual(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline bool rectsIntersect(const Rect& a, const Rect& b) { return !rectIsEmpty(rectIntersection(a, b)); }
// The smallest rectangle holding both; an empty rectangle adds nothing.
inline Rect rectUnion(const Rect& a, const Rect& b) {
    if (rectIsEmpty(a)) return b;
    if (rectIsEmpty(b)) return a;
    return Rect{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}
inline Rect rectInflate(const Rect& r, int dx, int dy) {
    return Rect{r.left - dx, r.top - dy, r.right + dx, r.bottom + dy};
}
