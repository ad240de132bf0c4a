#pragma once
// What a hanzi view shows: the glyph, the stroke skeleton as thick
// polylines, numbered stroke markers and white direction arrows. Everything
// is drawn into the view's surface; `repaint` asks for the copy to the screen.
// The review view's skeleton is drawn only by its animation thread; every
// other drawing happens on the user-interface thread with no animation running.
#include "hanzi/hanzi_view.h"
#include "hanzi/stroke_geometry.h"
#include "platform/surface.h"

// The review view's glyph: the panel, the hanzi in MingLiU 99 pixels at (1, 0)
// and, with show numbers on, every stroke's numbered marker, moved off the
// starts of earlier strokes.
void drawGlyph(HanziView& view);

// The strokes as thick polylines in colour c, pen width w, over a fresh
// panel when `clear`. count -1 draws every stroke; otherwise only the first
// `count` strokes get their lines, while arrows and markers (practice view,
// when asked for) are drawn for all strokes.
// Review view: a 1-pixel dot of radius 4 at every point. Practice view: a dot
// of radius w / 2 with the thick pen at every point after the first, then the
// arrows and numbers, moved off the starts of earlier strokes.
void drawSkeleton(HanziView& view, Color c, int w, int numbers, int arrows, int clear, int repaint, int count);

// The stroke-order view: the strokes in blue, pen 7, and the numbered
// markers of the first `selected` strokes.
void drawOrderSkeleton(HanziView& view, int selected);

// A stroke marker: a white disc with an outline and the stroke number in
// dark red; numbers of two digits start 2 pixels further left. Like the other
// steps here it hands the view's surface on in a known state instead of
// restoring it: the white pen and brush stay selected.
void drawMarker(Surface* surface, MarkerVariant variant, Point at, int number, Color outline);

// A white arrow on the first segment of a stroke, from `start` towards
// `target`; the arrow's pen stays selected (the stock black pen after a
// review arrow).
void drawArrow(Surface* surface, Point start, Point target, ArrowVariant variant);

// A filled dot: the ellipse in the box (P - r, P + r) with the current pen and brush.
void drawDot(Surface* surface, Point p, int r);

// One piece of ink: a line in `ink` `width` pixels wide from the current
// position to `to`, then a dot of radius `dotRadius` drawn with a 1-pixel pen
// and the current brush, so the joints come out round.
void drawInkSegment(Surface* surface, Point to, Color ink, int width, int dotRadius);
