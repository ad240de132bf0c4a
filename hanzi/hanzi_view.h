#pragma once
// A square view that shows one hanzi: the review view (100 x 100), the
// practice view (130 x 130) and the stroke-order view (150 x 150).
//
// Everything is drawn into the view's own off-screen surface; its window only
// copies that surface to the screen. That is what lets the stroke animation
// draw on its own thread while the user-interface thread keeps running: the
// surface locks every single operation, and the rule that keeps the two
// threads apart is that the user-interface thread stops a running animation
// (stopAnimation, which waits for the thread) before it draws into the view.
#include <atomic>
#include <cstdint>

#include "data/character_database.h"
#include "hanzi/stroke_buffer.h"
#include "platform/surface.h"
#include "platform/threads.h"
#include "platform/window.h"

struct SkinButton;

enum class ViewKind { Review, Practice, StrokeOrder };

// The stroke animation of a view (review and practice views).
struct StrokeAnimation {
    // 1 while an animation runs. The animation thread tests it between its
    // steps and ends when it is 0; the user-interface thread clears it to stop.
    std::atomic<int> running{0};
    Thread* thread = nullptr;       // until it is joined on the user-interface thread
    SkinButton* button = nullptr;   // held down while the animation runs
};

// A view's window passes its stylus messages here (the practice view's
// tracing, the stroke-order view's taps); without a handler they are swallowed.
using ViewStylusHandler = void (*)(Msg msg, int x, int y);

struct HanziView;
// Draws the view's picture again (at the display's scales of the moment).
using ViewRedraw = void (*)(HanziView& view);

struct HanziView {
    ViewKind kind = ViewKind::Review;
    int size = 0;                    // width and height in pixels
    Window window = Window::None;
    Surface* surface = nullptr;      // size x size, transparent text background
    StrokeBuffer buffer;             // the shown character's strokes in view pixels
    StartList starts;                // review and stroke-order views
    CharacterRecord character{};     // review view: the shown character's record
    int showNumbers = 1;             // review view: numbered markers on the glyph
    StrokeAnimation animation;
    ViewStylusHandler stylus = nullptr;
    // How the picture the view shows was drawn, when drawing it again gives
    // it (the review view's still character); null when it cannot be (an
    // animation's steps, the learner's ink). With it, the view draws its
    // picture again after the display's scales change instead of showing it
    // resampled.
    ViewRedraw redraw = nullptr;
    unsigned drawnScales = 0;  // planeScalesGeneration() when it was drawn
};

// Draws the view's picture with `redraw` and remembers it for a change of
// the display's scales.
void drawViewPicture(HanziView& view, ViewRedraw redraw);

// Side and stroke capacity of each kind of view.
int viewSize(ViewKind kind);
int viewStrokeCapacity(ViewKind kind);

// Declares a view window class: the view's window copies its surface, hands
// stylus messages to the view's handler and finishes an animation that ended.
void registerViewClass(const char* className, Cursor cursor);

// Makes the view's surface and its child window (not yet shown) at (x, y) of
// the parent, with an empty stroke buffer of the kind's capacity.
void openHanziView(HanziView& view, ViewKind kind, const char* className, Window parent, int x, int y);
// Stops its animation, destroys the window and the surface.
void closeHanziView(HanziView& view);

// Asks for the view to be copied to the screen again (any thread).
void repaintView(const HanziView& view);

// Loads the character's stroke block (it becomes the character database's
// current one) and fills the view's stroke buffer and start list from it,
// through the view's transform.
void loadViewStrokes(HanziView& view, std::int32_t id);
