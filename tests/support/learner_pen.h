#pragma once
// A simulated learner's pen for the stroke tracing: stylus positions along a
// stroke's polyline, and a whole character traced with the tracing
// judgement alone (no windows), as the writing exercise would judge it.
#include <cstdint>
#include <string>
#include <vector>

#include "hanzi/stroke_buffer.h"
#include "platform/geometry.h"
#include "tools/chardb/tracing_check.h"

// The pen's positions along a stroke: the converter's own (it keeps only
// samplings that this pen traces cleanly).
using chardb::penAlong;

// The points of a stroke of the buffer.
std::vector<Point> strokeLine(const StrokeBuffer& strokes, int stroke);

// The practice view's buffer of a character of the current program
// directory's database.
StrokeBuffer practiceStrokes(std::int32_t id);

struct TracedCharacter {
    bool complete = false;     // "WELL DONE: Character complete"
    int warnings = 0;          // "Warning: ..." lines
    int fatals = 0;
    int directionErrors = 0;   // backward moves, posted or not
    std::string firstProblem;  // "stroke N: LINE" of the first warning or fatal line
};

// Traces every stroke in order: down on its first point, the pen's moves,
// up on its last point. `pen` gives the moves of a stroke.
using PenPath = std::vector<Point> (*)(const std::vector<Point>& line, int stroke, void* context);
TracedCharacter traceCharacter(const StrokeBuffer& strokes, PenPath pen, void* context);

// Stroke `stroke` drawn backwards, from its last point to its first, after
// the strokes before it were finished (each by a touch on its start and a
// lift on its end): whether a fatal line comes, and which.
struct ReversedStroke {
    bool tellable = false;  // its end lies outside the square that starts it
    bool caught = false;
    std::string line;       // the fatal line
};
ReversedStroke traceReversed(const StrokeBuffer& strokes, int stroke, double step);
