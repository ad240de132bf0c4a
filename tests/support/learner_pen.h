#pragma once
// A simulated learner's pen for the stroke tracing: stylus positions along a
// stroke's polyline, as an exact pen or as a hand on a mouse draws them, the
// wrong traces the judgement must catch, and a whole character traced with
// the tracing judgement alone (no windows), as the writing exercise would
// judge it.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "hanzi/stroke_buffer.h"
#include "platform/geometry.h"
#include "tools/chardb/tracing_check.h"

// The pen's positions along a stroke: the converter's own.
using chardb::penAlong;
using chardb::PenRounding;

// The points of a stroke of the buffer.
std::vector<Point> strokeLine(const StrokeBuffer& strokes, int stroke);

// The practice view's buffer of a character of the current program
// directory's database.
StrokeBuffer practiceStrokes(std::int32_t id);

// One stylus contact: down, the moves, up.
struct PenContact {
    Point down;
    std::vector<Point> moves;
    Point up;
};

// An exact pen: down on the first point, `step` pixels per event along the
// polyline, up on the last point.
PenContact exactContact(const std::vector<Point>& line, double step, PenRounding rounding = PenRounding::Nearest);

// A hand on a mouse. Every range is drawn anew for each stroke, uniformly.
struct HandStyle {
    double cornerRounding[2];  // the path is smoothed so that a right angle is cut by this many pixels
    double drift[2];           // a slow sideways wander of this amplitude (pixels)...
    double driftWave[2];       // ...and this wavelength along the stroke (pixels)
    double tremor;             // every event off by up to this much, either way (pixels)
    double step[2];            // pixels between stylus events
    double jumpChance;         // the chance that an event comes after a longer jump...
    double jump[2];            // ...of this many pixels
    double startOff;           // the stylus comes down up to this far from the start, every way
    double lift[2];            // lifted this far past the end (negative: short of it), along the stroke
};
// The three hands the figures are given for.
extern const HandStyle kCarefulHand;  // 1 px off, steps 1-3 px
extern const HandStyle kTypicalHand;  // 2 px off, steps 1-6 px, a jump now and then
extern const HandStyle kHurriedHand;  // 3 px off, steps 2-6 px, jumps on 6 % of the events
PenContact handContact(const std::vector<Point>& line, const HandStyle& hand, std::mt19937& random);

// Wrong traces. Backwards: down on the last point, along the stroke to the
// first. Beside: down on the first point, then `offset` pixels to one side
// of the stroke (negative: the other side) all along it, up beside the end.
// A stroke too short or too curled to run 8 pixels beside it gets no moves
// (every position would come nearer to some part of it). Chord: down on the
// first point, straight to the last.
PenContact backwardContact(const std::vector<Point>& line);
PenContact besideContact(const std::vector<Point>& line, double offset);
PenContact chordContact(const std::vector<Point>& line);

// Whether the stroke has a corner, and whether its straight chord strays
// more than `pixels` from it somewhere (a chord closer than the far limit
// everywhere cannot be told from the stroke).
bool hasCorner(const StrokeBuffer& strokes, int stroke);
bool chordStrays(const std::vector<Point>& line, double pixels);

// The wrong traces tried on every stroke, each where it can be told from
// the stroke: backwards unless its end lies in its own start square (it reads
// the same both ways), the next stroke traced in its place, 8 pixels beside
// it on either side where it has room, and the chord of a stroke with a
// corner.
enum WrongTrace : int { Backwards, NextFirst, Beside, Chord, kWrongTraceKinds };
extern const char* const kWrongTraceNames[kWrongTraceKinds];
struct WrongContact {
    WrongTrace kind;
    PenContact contact;
};
std::vector<WrongContact> wrongTracesOf(const StrokeBuffer& strokes, int stroke);

struct TracedCharacter {
    bool complete = false;     // "WELL DONE: Character complete"
    int warnings = 0;          // "Warning: ..." lines
    int warnedStrokes = 0;     // strokes with at least one
    int fatals = 0;
    int directionErrors = 0;   // backward moves, posted or not
    std::string firstProblem;  // "stroke N: LINE" of the first warning or fatal line
};

// Traces every stroke in order with the judgement alone, one contact per
// stroke from `pen`, until the attempt ends.
using PenFor = PenContact (*)(const std::vector<Point>& line, int stroke, void* context);
TracedCharacter traceCharacter(const StrokeBuffer& strokes, PenFor pen, void* context);

// Stroke `stroke` traced with `wrong` after the strokes before it were
// finished (each by a touch on its start and a lift on its end): whether a
// fatal line comes, and which.
struct WrongStroke {
    bool caught = false;
    std::string line;  // the fatal line
};
WrongStroke traceWrong(const StrokeBuffer& strokes, int stroke, const PenContact& wrong);
