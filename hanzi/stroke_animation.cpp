#include "hanzi/stroke_animation.h"

#include "hanzi/hanzi_drawing.h"
#include "widgets/controls/skin_button.h"
#include "widgets/look.h"

namespace {

constexpr int kExitCode = 18;
constexpr int kFirstPause = 150;
constexpr int kMarkerPause = 400;
constexpr int kArrowPause = 400;
constexpr int kCornerPause = 200;
constexpr int kPointPause = 12;
constexpr int kPenWidth = 8;
constexpr int kDotRadius = 4;

// What differs between the two animated views.
struct AnimationLook {
    int skeletonWidth;
    MarkerVariant marker;
    ArrowVariant arrow;
    Color ink;
    bool checkAfterArrow;  // the review view may stop between a stroke's arrow and its ink
};

AnimationLook lookOf(ViewKind kind) {
    if (kind == ViewKind::Practice)
        return AnimationLook{6, MarkerVariant::Practice, ArrowVariant::Practice, look::kPracticeAnimationInk, false};
    return AnimationLook{8, MarkerVariant::Review, ArrowVariant::Review, look::kReviewAnimationInk, true};
}

// The dot that begins a stroke's ink, and the pen position at its start. The
// ink's pen and brush stay selected for the segments that follow.
void beginStroke(Surface* s, const AnimationLook& look, ViewKind kind, Point p0) {
    if (kind == ViewKind::Practice) {
        selectBrush(s, solidBrush(look.ink));
        selectPen(s, solidPen(1, look.ink));
        drawEllipse(s, p0.x - kDotRadius, p0.y - kDotRadius, p0.x + kDotRadius + 1, p0.y + kDotRadius + 1);
        moveTo(s, p0.x, p0.y);
        return;
    }
    selectPen(s, solidPen(kPenWidth, look.ink));
    selectBrush(s, solidBrush(look.ink));
    moveTo(s, p0.x, p0.y);
    selectPen(s, solidPen(1, look.ink));
    drawDot(s, p0, kDotRadius);
}

// Returns false when the animation was told to stop.
bool animateStroke(HanziView& view, const AnimationLook& look, int stroke) {
    Surface* s = view.surface;
    const int n = pointCount(view.buffer, stroke);
    if (n <= 0) return true;
    const StrokePoint* points = strokePoints(view.buffer, stroke);
    const Point p0{points[0].x, points[0].y};

    drawMarker(s, look.marker, p0, stroke + 1, look::kAnimatedMarkerOutline);
    repaintView(view);
    sleepMs(kMarkerPause);
    const int t = arrowTargetIndex(n, ArrowRule::Animation);
    drawArrow(s, p0, Point{points[t].x, points[t].y}, look.arrow);
    repaintView(view);
    sleepMs(kArrowPause);
    if (look.checkAfterArrow && !view.animation.running) return false;

    beginStroke(s, look, view.kind, p0);
    for (int j = 1; j < n; ++j) {
        if (!view.animation.running) return false;
        drawInkSegment(s, Point{points[j].x, points[j].y}, look.ink, kPenWidth, kDotRadius);
        repaintView(view);
        sleepMs(points[j].turn == 1 ? kCornerPause : kPointPause);
    }
    repaintView(view);
    return true;
}

int animationThread(void* argument) {
    HanziView& view = *static_cast<HanziView*>(argument);
    const AnimationLook look = lookOf(view.kind);
    drawSkeleton(view, look::kSkeleton, look.skeletonWidth, 0, 0, 1, 1, -1);
    sleepMs(kFirstPause);
    for (int i = 0; i < view.buffer.strokeCount; ++i)
        if (!animateStroke(view, look, i)) break;
    selectPen(view.surface, stockPen(StockPen::Black));
    selectBrush(view.surface, stockBrush(StockBrush::Black));
    view.animation.running = 0;
    // Buttons and threads belong to the user-interface thread: its window
    // joins this thread and releases the button.
    postMessage(view.window, animationEndedMessage());
    return kExitCode;
}

// Joins the thread and releases the button: once per animation, whichever of
// stopAnimation and the ended message comes first.
void endAnimation(HanziView& view) {
    StrokeAnimation& animation = view.animation;
    joinThread(animation.thread);
    animation.thread = nullptr;
    SkinButton* button = animation.button;
    animation.button = nullptr;
    if (button) setHeld(*button, 0);
}

}  // namespace

Msg animationEndedMessage() { return userMessage(0x4A1); }

void startAnimation(HanziView& view, SkinButton* button) {
    StrokeAnimation& animation = view.animation;
    // The review view's held button cannot ask twice; the practice view's
    // Animate button may, and is ignored while an animation runs.
    if (animation.running) return;
    // A thread that ended by itself but was not collected yet.
    if (animation.thread) endAnimation(view);
    // The buffer already holds the shown character: the view filled it when
    // the character was shown, on this thread, and nothing else writes it.
    animation.button = button;
    if (button) setHeld(*button, -1);
    // The animation's picture cannot be drawn again at another scale.
    view.redraw = nullptr;
    animation.running = 1;
    animation.thread = startThread(animationThread, &view);
}

void stopAnimation(HanziView& view) {
    if (!view.animation.thread) return;
    view.animation.running = 0;
    endAnimation(view);
}

void finishEndedAnimation(HanziView& view) {
    if (view.animation.thread && threadFinished(view.animation.thread)) endAnimation(view);
}
