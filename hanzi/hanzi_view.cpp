/*
 * Gives the three kinds of hanzi view their window, surface and stroke data. Opening builds the
 * surface, loading turns a character's block into view pixels, and drawing changes only the
 * surface. The window procedure then copies it to the screen, first redrawing a still picture
 * whose scales are out of date, and collects an animation thread that has ended.
 */
#include "hanzi/hanzi_view.h"

#include "hanzi/stroke_animation.h"
#include "hanzi/view_transforms.h"
#include "widgets/widget_handle.h"

namespace {

std::intptr_t viewProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    HanziView* view = widgetOf<HanziView>(window);
    if (!view) return defaultWindowProc(window, msg, a, b);
    switch (msg) {
        case Msg::Paint: {
            // The user-interface thread draws into the view only while no
            // animation runs (a redraw is forgotten when one starts).
            if (view->redraw && !view->animation.running && view->drawnScales != planeScalesGeneration())
                drawViewPicture(*view, view->redraw);
            PaintInfo paint = beginPaint(window);
            blit(paint.surface, 0, 0, view->size, view->size, view->surface, 0, 0);
            endPaint(window);
            return 0;
        }
        case Msg::StylusDown:
        case Msg::StylusUp:
        case Msg::StylusMove:
            if (view->stylus) view->stylus(msg, stylusX(b), stylusY(b));
            return 0;
        default:
            // The number comes from a function call, so it cannot be a case label.
            if (msg == animationEndedMessage()) {
                finishEndedAnimation(*view);
                return 0;
            }
            return defaultWindowProc(window, msg, a, b);
    }
}

ViewTransform transformOf(ViewKind kind) {
    switch (kind) {
        case ViewKind::Review: return toReviewPixels;
        case ViewKind::Practice: return toPracticePixels;
        case ViewKind::StrokeOrder: return toOrderPixels;
    }
    return toReviewPixels;
}

}  // namespace

int viewSize(ViewKind kind) {
    switch (kind) {
        case ViewKind::Review: return 100;
        case ViewKind::Practice: return 130;
        case ViewKind::StrokeOrder: return 150;
    }
    return 0;
}

int viewStrokeCapacity(ViewKind kind) {
    switch (kind) {
        case ViewKind::Review: return kReviewStrokes;
        case ViewKind::Practice: return kPracticeStrokes;
        case ViewKind::StrokeOrder: return kOrderStrokes;
    }
    return 0;
}

void registerViewClass(const char* className, Cursor cursor) {
    registerWindowClass(WindowClass{className, viewProc, cursor, 0, false, 0});
}

// The surface is made before the window that copies from it. The view is attached last; a message
// without an attached view goes to the default procedure.
void openHanziView(HanziView& view, ViewKind kind, const char* className, Window parent, int x, int y) {
    view.kind = kind;
    view.size = viewSize(kind);
    view.buffer = makeStrokeBuffer(viewStrokeCapacity(kind));
    view.starts = StartList{};
    view.surface = createSurface(view.size, view.size);
    setBackgroundMode(view.surface, BackgroundMode::Transparent);
    view.window = createWindow(className, u"", StyleChild, x, y, view.size, view.size, parent);
    attachWidget(view.window, view);
}

// The thread is joined first, because it draws into the surface and posts to the window. The null
// surface then marks the view as closed.
void closeHanziView(HanziView& view) {
    stopAnimation(view);
    destroyWidgetWindow<HanziView>(view.window);
    deleteSurface(view.surface);
    view.surface = nullptr;
    view.buffer = StrokeBuffer{};
    view.redraw = nullptr;
}

void repaintView(const HanziView& view) { invalidateWindow(view.window); }

void drawViewPicture(HanziView& view, ViewRedraw redraw) {
    redraw(view);
    view.redraw = redraw;
    view.drawnScales = planeScalesGeneration();
}

void loadViewStrokes(HanziView& view, std::int32_t id) {
    const ViewTransform transform = transformOf(view.kind);
    const std::int32_t* block = chars::load(id);  // without its length word
    const std::int32_t length = chars::strokeBlockLength();
    // The length counts bytes, including the 4-byte length word that the block pointer skips: 44
    // gives (44 - 4) / 4 = 10 words. A length of 4 or less gives 0 words, which leaves the view
    // without strokes.
    const std::size_t words = length > 4 ? static_cast<std::size_t>(length - 4) / 4 : 0;
    fillStrokeBuffer(view.buffer, block, words, transform);
    if (view.kind != ViewKind::Practice) fillStartList(view.starts, block, words, transform);
}
