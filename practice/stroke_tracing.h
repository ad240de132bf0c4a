#pragma once
// Judging a traced character while it is drawn: at stylus down whether the
// contact starts the expected stroke, at every move whether the pen keeps
// close to the stroke and moves forward along it, at stylus up whether the
// stroke was finished.
//
// The judgement is pure: it reads the practice view's StrokeBuffer (integer
// pixels, converted once per character) and the PracticeState, and hands
// back what it found. The writing exercise window draws the ink, posts the
// findings to its feedback panel and plays the sounds. Nothing here
// allocates, so a stylus move costs a few comparisons, a look at the next
// few points and, for a long move, one pass over the part of the stroke it
// may have covered.
#include <cstddef>

#include "hanzi/stroke_buffer.h"
#include "platform/geometry.h"

// The kind of a feedback line, which also gives its colour.
enum FindingKind : int {
    FindingInformation = 0,
    FindingWarning = 1,
    FindingFatal = 2,     // ends the attempt; Restart starts it again
    FindingSuccess = 3,
};

enum class Finding : int {
    StartedStroke,       // "Started stroke number %d"
    IncorrectOrder,      // another stroke's start was touched
    FarFromStart,        // no stroke's start was touched
    LineTooLong,         // the pen ran far past the stroke's last point
    NotTooLong,          // the pen runs past the stroke's last point
    DirectionWarning,    // the first backward move of the attempt
    DirectionFatal,      // the seventh backward move of the attempt
    FarFromLineFatal,    // more than 6 pixels off the stroke
    FarFromLineWarning,  // 4 to 6 pixels off the stroke
    ChangeDirection,     // the target moved onto a corner
    StrokeCompleted,     // "Stroke number %d completed"
    CharacterComplete,   // the last stroke is finished
    StrokeTooLong,       // lifted far from the end, after running past it
    ShouldContinue,      // lifted far from the end, short of it
};

// The line's text (with "%d" for the stroke number where it has one) and kind.
struct FindingText {
    const char16_t* text;
    int kind;
};
const FindingText& findingText(Finding finding);
// A "Warning: ..." line: the pen strayed but may go on. (The corner hint
// "Change direction now" has the warning colour but is no warning.)
bool isWarning(Finding finding);
inline bool isFatal(Finding finding) { return findingText(finding).kind == FindingFatal; }

// Longest feedback line: 99 units and the terminator.
constexpr std::size_t kFeedbackLineUnits = 100;
// The finding's line with the stroke number filled in; returns its length.
std::size_t formatFinding(Finding finding, int strokeNumber, char16_t (&line)[kFeedbackLineUnits]);

// The tracing thresholds, in practice-view pixels and progress units.
constexpr int kStartSquareSide = 12;       // the square around a stroke's start that starts it
constexpr int kNearLine = 3;               // closer than this: back on the line
constexpr int kFarFromLine = 6;            // farther than this: fatal
constexpr double kAdvanceProgress = 0.5;   // the target moves on past this progress
constexpr double kOvershootWarning = 1.5;  // past the last point
constexpr double kOvershootFatal = 2.5;
constexpr double kStrokeTooLong = 3.0;     // at the lift
constexpr int kFinishDistance = 12;        // a lift this close to the end finishes the stroke
constexpr int kDirectionErrorsAllowed = 6; // the seventh backward move is fatal
constexpr double kNoProgressYet = -50.0;   // previous progress right after the target advanced
constexpr int kLookAhead = 4;              // points the catch-up looks ahead, past farther ones
constexpr double kBackwardPixels = 1.5;    // back along the stroke by this much is backwards (not one pixel step)
constexpr double kLongMove = 2.0;          // a longer move is followed along the stroke it passed near...
constexpr double kStrokePerMove = 46.0;    // ...over at most this much of the stroke...
constexpr double kPathPerMove = 4.0;       // ...or this many times the move's length...
constexpr double kTargetLead = 8.0;        // ...and this much for the target ahead of the pen...
constexpr int kFarOffPath = 20;            // ...lying at most this far from its straight path...
constexpr int kFollowedNear = 5;           // ...when the pen ends at most this far from a point of it

struct PracticeState {
    int practiceMode = 0;       // 1 while "Practice" is held
    int inputEnabled = 0;       // 1 while an attempt runs
    int currentStroke = -1;     // incremented at every stylus down
    int target = 0;             // the stroke point the pen is heading for
    double previousProgress = kNoProgressYet;  // the farthest along the stroke, in pixels, since the target moved
    Point lastPen{-1, 0};       // the contact's last position, wherever it is
    int inContact = 0;          // 1 from stylus down to up
    int farWarned = 0;          // set by the far warning until the pen comes back
    int directionErrors = 0;    // backward moves over the whole attempt
};

// Whether stylus events are judged at all (otherwise the not-accepting cursor).
inline bool acceptsPen(const PracticeState& state) { return state.practiceMode != 0 && state.inputEnabled != 0; }
// Whether a contact is in progress (moves are ignored without one).
inline bool penInContact(const PracticeState& state) { return state.inContact != 0; }

// A new character: everything but the previous progress back to the start,
// practice mode off.
void resetForCharacter(PracticeState& state);
// "Practice": a new attempt from the first stroke, keeping the target, the
// far warning and the direction errors of the last one.
void enterPractice(PracticeState& state);
// "Restart": a new attempt with everything counted afresh.
void restartAttempt(PracticeState& state);

// What one stylus event found, in the order the lines are posted. A fatal
// finding ends the attempt (input off); what would be posted after it in the
// same event is dropped, as the feedback panel ignores posts without input.
constexpr int kMaxFindingsPerEvent = 2;
struct Judgement {
    int count = 0;
    Finding findings[kMaxFindingsPerEvent]{};
    int strokeNumber = 0;         // s + 1, for the lines that name the stroke
    int cornerPoint = -1;         // move: the target jumped onto this corner point (hint pixel)
    bool strokeFinished = false;  // up: the stroke is done, redraw the finished strokes
    bool characterFinished = false;  // up: and it was the last one
    bool pump = false;            // move: let waiting paints run (not after a backward move)
};

// The three stylus handlers, for a contact at `q` in view pixels. The caller
// checks acceptsPen first (and penInContact for moves) and draws the ink.
Judgement judgeDown(PracticeState& state, const StrokeBuffer& strokes, Point q);
Judgement judgeMove(PracticeState& state, const StrokeBuffer& strokes, Point q);
Judgement judgeUp(PracticeState& state, const StrokeBuffer& strokes, Point q);
