#pragma once
// A view's own copy of the shown character's strokes, in its pixels.
//
// The character database holds one stroke block at a time, and it belongs to
// the user-interface thread. Each view converts the block once per character
// into its StrokeBuffer; drawing, the animation thread and the tracing
// judgement then read only that buffer. A view holds kMaxStrokesPerCharacter
// strokes of at most kMaxPointsPerStroke points, which the database is built
// within; a damaged block with more strokes shows its first ones, and nothing
// is written past the table.
#include <cstdint>
#include <vector>

#include "data/character_database.h"
#include "platform/geometry.h"

// One sampled point of a stroke in view pixels. `turn` is 1 where the stroke
// changes direction (a corner): the animation pauses there and the tracing
// says "Change direction now".
struct StrokePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t turn = 0;
};

struct StrokeBuffer {
    int capacity = 0;        // strokes it can hold
    int strokeCount = 0;     // strokes held, at most `capacity`
    std::vector<std::int32_t> pointCounts;  // `capacity` entries
    std::vector<StrokePoint> points;        // `capacity` x kMaxPointsPerStroke entries
};

// The first point of every stroke, for the stroke numbers of the review and
// stroke-order views, as many as their buffers hold. Beside each start it
// keeps the point a number marker is moved towards when an earlier stroke
// starts at the same place (see thirdPointOf).
constexpr int kStartListCapacity = kMaxStrokesPerCharacter;
struct StartList {
    int count = 0;
    Point entries[kStartListCapacity];
    Point thirdPoints[kStartListCapacity];
};

// Strokes per view: all of them hold every stroke of the largest character.
constexpr int kReviewStrokes = kMaxStrokesPerCharacter;
constexpr int kPracticeStrokes = kMaxStrokesPerCharacter;
constexpr int kOrderStrokes = kMaxStrokesPerCharacter;

using ViewTransform = Point (*)(int x, int y);

// A buffer with room for `capacity` strokes, empty.
StrokeBuffer makeStrokeBuffer(int capacity);

// Fills the buffer from a stroke block as the character database hands it
// out (`chars::load`: stroke count, then per stroke its point count and the
// (x, y, turn) triples; `words` of them), each point through the view's
// transform. Strokes beyond the capacity are left out; a damaged block
// (counts that are negative, too large or run past its end) ends the
// filling where it stops making sense.
void fillStrokeBuffer(StrokeBuffer& buffer, const std::int32_t* block, std::size_t words, ViewTransform transform);

// The first (and third) points of every stroke of the block, up to the
// list's capacity, through the transform.
void fillStartList(StartList& list, const std::int32_t* block, std::size_t words, ViewTransform transform);

// The points of stroke `stroke` (no check: 0 <= stroke < strokeCount).
inline const StrokePoint* strokePoints(const StrokeBuffer& buffer, int stroke) {
    return buffer.points.data() + static_cast<std::size_t>(stroke) * kMaxPointsPerStroke;
}
inline int pointCount(const StrokeBuffer& buffer, int stroke) {
    return buffer.pointCounts[static_cast<std::size_t>(stroke)];
}
inline Point pointAt(const StrokeBuffer& buffer, int stroke, int point) {
    const StrokePoint& p = strokePoints(buffer, stroke)[point];
    return Point{p.x, p.y};
}

// The point that stands in for a stroke's third one when its number marker
// is moved off an earlier stroke's start: point 2, or the last point of a
// shorter stroke (its start when it has no points).
Point thirdPointOf(const StrokeBuffer& buffer, int stroke);
