#include "hanzi/stroke_buffer.h"

namespace {

// Walks the block's strokes in order, calling `visit` (stroke, point count,
// first triple) for each one that lies wholly inside the block's `words`.
// Stops at a count that cannot be right. The database checks a block before
// it hands it out; this keeps a view safe on its own.
template <typename Visit>
void walkStrokes(const std::int32_t* block, std::size_t words, int maxStrokes, Visit visit) {
    if (!block || words < 1) return;
    const std::int32_t strokes = block[0];
    std::size_t at = 1;
    for (int s = 0; s < strokes && s < maxStrokes && at < words; ++s) {
        const std::int32_t n = block[at];
        if (n < 0 || n > kMaxPointsPerStroke) return;
        const std::size_t next = at + 1 + 3 * static_cast<std::size_t>(n);
        if (next > words) return;
        visit(s, n, block + at + 1);
        at = next;
    }
}

// A damaged block may hold any coordinate; pixels far outside every view are
// pulled in so that no later sum of the geometry can overflow. Real strokes
// lie within a few hundred pixels and are never touched.
constexpr int kFarPixel = 1 << 20;
int pullIn(int v) { return v < -kFarPixel ? -kFarPixel : v > kFarPixel ? kFarPixel : v; }

Point toView(ViewTransform transform, std::int32_t x, std::int32_t y) {
    Point p = transform(x, y);
    return Point{pullIn(p.x), pullIn(p.y)};
}

}  // namespace

StrokeBuffer makeStrokeBuffer(int capacity) {
    StrokeBuffer buffer;
    buffer.capacity = capacity < 0 ? 0 : capacity;
    buffer.pointCounts.assign(static_cast<std::size_t>(buffer.capacity), 0);
    buffer.points.resize(static_cast<std::size_t>(buffer.capacity) * kMaxPointsPerStroke);
    return buffer;
}

void fillStrokeBuffer(StrokeBuffer& buffer, const std::int32_t* block, std::size_t words, ViewTransform transform) {
    buffer.strokeCount = 0;
    walkStrokes(block, words, buffer.capacity, [&](int s, std::int32_t n, const std::int32_t* triples) {
        StrokePoint* out = buffer.points.data() + static_cast<std::size_t>(s) * kMaxPointsPerStroke;
        for (std::int32_t j = 0; j < n; ++j) {
            const std::int32_t* t = triples + 3 * j;
            Point p = toView(transform, t[0], t[1]);
            out[j] = StrokePoint{p.x, p.y, t[2]};
        }
        buffer.pointCounts[static_cast<std::size_t>(s)] = n;
        buffer.strokeCount = s + 1;
    });
}

void fillStartList(StartList& list, const std::int32_t* block, std::size_t words, ViewTransform transform) {
    list.count = 0;
    walkStrokes(block, words, kStartListCapacity, [&](int s, std::int32_t n, const std::int32_t* triples) {
        // A stroke without points starts where the database puts a missing point.
        list.entries[s] = n > 0 ? toView(transform, triples[0], triples[1]) : toView(transform, 0, 0);
        const int third = n < 3 ? n - 1 : 2;
        list.thirdPoints[s] = n > 0 ? toView(transform, triples[3 * third], triples[3 * third + 1]) : list.entries[s];
        list.count = s + 1;
    });
}

Point thirdPointOf(const StrokeBuffer& buffer, int stroke) {
    const int n = pointCount(buffer, stroke);
    if (n <= 0) return Point{};
    return pointAt(buffer, stroke, n < 3 ? n - 1 : 2);
}
