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
// The typical hand's path sampled in time: 600 pixels a second reported 60
// times a second, 10 px between events.
extern const HandStyle kQuickHand;
PenContact handContact(const std::vector<Point>& line, const HandStyle& hand, std::mt19937& random);

// Wrong traces. Backwards: down on the last point, along the stroke to the
// first. Beside: down on the first point, then `offset` pixels to one side
// of the stroke (negative: the other side) all along it, up beside the end.
// A stroke too short or too curled to run that far beside it gets no moves
// (every position would come nearer to some part of it). Chord: down on the
// first point, straight to the last. Jump: down on the first point, one
// move to the last. Detour: the whole stroke, then `pixels` straight out to
// the side off its end and back, up on the end. Back to the middle: the
// whole stroke, back along it to its middle and forward again, up on the
// end. Legs reversed: the last leg (from the last corner) first, then
// straight to the start and the legs before it, up on the last corner.
// Scribble: down on the first point, then straight lines through a few
// random places of the view, up on the last.
PenContact backwardContact(const std::vector<Point>& line);
PenContact besideContact(const std::vector<Point>& line, double offset);
PenContact chordContact(const std::vector<Point>& line);
PenContact jumpContact(const std::vector<Point>& line);
PenContact detourContact(const std::vector<Point>& line, double pixels);
PenContact backToMiddleContact(const std::vector<Point>& line);
PenContact legsReversedContact(const StrokeBuffer& strokes, int stroke);
PenContact scribbleContact(const std::vector<Point>& line, std::mt19937& random);

// The length of the stroke's polyline in pixels.
double strokeLength(const std::vector<Point>& line);

// Whether the stroke has a corner, and whether its straight chord strays
// more than `pixels` from it somewhere (a chord closer than the far limit
// everywhere cannot be told from the stroke).
bool hasCorner(const StrokeBuffer& strokes, int stroke);
bool chordStrays(const std::vector<Point>& line, double pixels);

// The wrong traces tried on every stroke, each where it can be told from
// the stroke: backwards unless its end lies in its own start square (it reads
// the same both ways), the next stroke traced in its place, 8 and 7 pixels
// beside it on either side where it has room, and for a stroke with a
// corner its chord, its legs in the wrong order and, where it is longer
// than kJumpableStroke pixels, one jump from its start to its end; for
// every stroke a 15 pixel detour off its end, a scribble and, where it is
// at least kLongEnoughToCountBack pixels long, a way back to its middle
// after the end (seven moves back end the attempt). All at 2 pixels per
// event (the jump: one event).
constexpr double kJumpableStroke = 60.0;
constexpr double kLongEnoughToCountBack = 32.0;
enum WrongTrace : int {
    Backwards,
    NextFirst,
    Beside,
    Chord,
    Jump,
    Detour,
    BackToMiddle,
    LegsReversed,
    Scribble,
    Beside7,
    kWrongTraceKinds
};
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
