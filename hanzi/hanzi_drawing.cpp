/*
 * Draws a character onto its view's surface: as a font glyph, as a skeleton of stroke lines and
 * dots, or as the stroke order exercise's skeleton. All skeletons trace their strokes through one
 * helper, which relies on the brush, and for thick dots also the pen, that its caller selected.
 * Pen, brush and current position stay on the surface from one step to the next, so the order of
 * selections matters. Lines come first, then arrows and numbered discs, so the markers lie on top.
 * Only drawSkeleton can repaint the view itself.
 */
#include "hanzi/hanzi_drawing.h"

#include <string>

#include "platform/text.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"

namespace {

constexpr int kPanelStyle = 1;
constexpr int kGlyphHeight = 99;        // 0.9 x 110
constexpr Point kGlyphOrigin{1, 0};

struct MarkerLook {
    int discBefore;   // the disc's box runs from `at - discBefore` ...
    int discAfter;    // ... to `at + discAfter`
    int numberTop;    // the number's cell starts this far above `at`
    int fontHeight;
    int fontWeight;
};

// The sizes are pixels around the marker's point: a Practice disc spans 5 + 6 = 11 pixels, and its
// 8-pixel number starts 4 above the point.
MarkerLook lookOf(MarkerVariant variant) {
    switch (variant) {
        case MarkerVariant::Review: return MarkerLook{4, 5, 4, 7, 700};
        case MarkerVariant::Practice: return MarkerLook{5, 6, 4, 8, 700};
        case MarkerVariant::StrokeOrder: return MarkerLook{7, 7, 7, 10, 400};
    }
    return MarkerLook{};
}

Point moved(Point p, Point by) { return Point{p.x + by.x, p.y + by.y}; }

// The lines of one stroke with a dot at each point, as the two still forms
// draw them. `startDot`: the review form dots point 0 too and switches to a
// 1-pixel pen for its dots; the practice form dots with the thick pen.
void drawStrokeLines(Surface* s, const StrokeBuffer& buffer, int stroke, Color c, int w, int dotRadius,
                     bool thinDots) {
    const int n = pointCount(buffer, stroke);
    // A stroke without points has no p[0] to start from.
    if (n <= 0) return;
    const StrokePoint* p = strokePoints(buffer, stroke);
    if (thinDots) selectPen(s, solidPen(w, c));
    moveTo(s, p[0].x, p[0].y);
    if (thinDots) {
        selectPen(s, solidPen(1, c));
        drawDot(s, Point{p[0].x, p[0].y}, dotRadius);
    }
    for (int j = 1; j < n; ++j) {
        const Point to{p[j].x, p[j].y};
        if (thinDots) {
            drawInkSegment(s, to, c, w, dotRadius);
        } else {
            // Continues from the point before, with the pen the caller selected; the dot must
            // leave the current position alone.
            lineTo(s, to.x, to.y);
            drawDot(s, to, dotRadius);
        }
    }
}

// A count below 0 or above the buffer's means all strokes: of 5 strokes, -1 and 9 give 5, 3 gives
// 3 and 0 gives none.
int strokesToLine(const StrokeBuffer& buffer, int count) {
    return count < 0 || count > buffer.strokeCount ? buffer.strokeCount : count;
}

// Puts black stock tools in place of the skeleton's colours. With repaint 0 only the surface has
// changed.
void endSkeleton(HanziView& view, int repaint) {
    selectPen(view.surface, stockPen(StockPen::Black));
    selectBrush(view.surface, stockBrush(StockBrush::Black));
    if (repaint) repaintView(view);
}

void drawReviewSkeleton(HanziView& view, Color c, int w, int clear, int repaint, int count) {
    Surface* s = view.surface;
    if (clear) drawPanel(s, view.size, view.size, kPanelStyle);
    selectBrush(s, solidBrush(c));
    const int lined = strokesToLine(view.buffer, count);
    for (int i = 0; i < lined; ++i) drawStrokeLines(s, view.buffer, i, c, w, 4, true);
    endSkeleton(view, repaint);
}

void drawPracticeSkeleton(HanziView& view, Color c, int w, int numbers, int arrows, int clear, int repaint,
                          int count) {
    Surface* s = view.surface;
    const StrokeBuffer& buffer = view.buffer;
    if (clear) drawPanel(s, view.size, view.size, kPanelStyle);
    selectPen(s, solidPen(w, c));
    selectBrush(s, solidBrush(c));
    const int lined = strokesToLine(buffer, count);
    // The dot radius is halved in whole numbers, so a pen of 7 gives 3.
    for (int i = 0; i < lined; ++i) drawStrokeLines(s, buffer, i, c, w, w / 2, false);

    Point starts[kPracticeStrokes];
    for (int i = 0; i < buffer.strokeCount; ++i) {
        const int n = pointCount(buffer, i);
        // A stroke without points still takes an entry, so the index in starts stays the stroke's
        // index.
        starts[i] = n > 0 ? pointAt(buffer, i, 0) : Point{};
    }
    // Runs over the whole buffer, not just the lined strokes: with count 2 of 5 strokes, two are
    // lined but all five can get arrows and numbers. An empty stroke is skipped without
    // renumbering the later ones.
    for (int i = 0; i < buffer.strokeCount; ++i) {
        const int n = pointCount(buffer, i);
        if (n <= 0) continue;
        const Point offset = markerOffset(MarkerVariant::Practice, starts, i, thirdPointOf(buffer, i), w);
        if (arrows) {
            const int t = arrowTargetIndex(n, ArrowRule::StaticPractice);
            // Both ends move by the same offset, so the arrow keeps its direction and stays beside
            // its number.
            drawArrow(s, moved(starts[i], offset), moved(pointAt(buffer, i, t), offset), ArrowVariant::Practice);
        }
        if (numbers) drawMarker(s, MarkerVariant::Practice, moved(starts[i], offset), i + 1, look::kMarkerOutline);
    }
    endSkeleton(view, repaint);
}

}  // namespace

void drawDot(Surface* surface, Point p, int r) { drawEllipse(surface, p.x - r, p.y - r, p.x + r, p.y + r); }

// Draws from the current position, so the caller must have moved to the segment's start and
// selected the dot's brush. It leaves the 1-pixel pen selected, which is why the wide one is
// selected anew for each segment.
void drawInkSegment(Surface* surface, Point to, Color ink, int width, int dotRadius) {
    selectPen(surface, solidPen(width, ink));
    lineTo(surface, to.x, to.y);
    selectPen(surface, solidPen(1, ink));
    drawDot(surface, to, dotRadius);
}

void drawGlyph(HanziView& view) {
    Surface* s = view.surface;
    drawPanel(s, view.size, view.size, kPanelStyle);
    // Character 0 leaves the panel without a glyph; the numbers below can still be drawn.
    if (view.character.character != 0) {
        text::FontDescription description;
        description.face = "MingLiU";
        description.height = kGlyphHeight;
        description.charset = text::Big5Charset;
        description.antialiased = true;
        SelectedFont font(s, text::createFont(description));
        setTextColor(s, look::kGlyph);
        setBackgroundMode(s, BackgroundMode::Transparent);
        const char16_t hanzi = static_cast<char16_t>(view.character.character);
        // The view is given its length of 1, as the single unit has no terminating zero.
        textOut(s, kGlyphOrigin.x, kGlyphOrigin.y, std::u16string_view(&hanzi, 1));
    }
    if (view.showNumbers != 1) return;
    const StartList& starts = view.starts;
    for (int i = 0; i < starts.count; ++i) {
        const Point offset = markerOffset(MarkerVariant::Review, starts.entries, i, starts.thirdPoints[i]);
        drawMarker(s, MarkerVariant::Review, moved(starts.entries[i], offset), i + 1, look::kMarkerOutline);
    }
}

// The numbers and arrows arguments only matter for a Practice view; the other form ignores them.
// With clear 0 the strokes go over what the surface already shows.
void drawSkeleton(HanziView& view, Color c, int w, int numbers, int arrows, int clear, int repaint, int count) {
    if (view.kind == ViewKind::Practice)
        drawPracticeSkeleton(view, c, w, numbers, arrows, clear, repaint, count);
    else
        drawReviewSkeleton(view, c, w, clear, repaint, count);
}

// Lines every stroke but numbers only the first `selected` starts: 3 of 8 shows discs 1 to 3. The
// caller has to repaint the view.
void drawOrderSkeleton(HanziView& view, int selected) {
    constexpr int kPenWidth = 7;
    Surface* s = view.surface;
    drawPanel(s, view.size, view.size, kPanelStyle);
    selectPen(s, solidPen(kPenWidth, look::kStrokeOrderInk));
    selectBrush(s, solidBrush(look::kStrokeOrderInk));
    for (int i = 0; i < view.buffer.strokeCount; ++i)
        drawStrokeLines(s, view.buffer, i, look::kStrokeOrderInk, kPenWidth, 3, false);
    const StartList& starts = view.starts;
    const int numbered = selected < starts.count ? selected : starts.count;
    for (int i = 0; i < numbered; ++i) {
        const Point offset = markerOffset(MarkerVariant::StrokeOrder, starts.entries, i, starts.thirdPoints[i]);
        drawMarker(s, MarkerVariant::StrokeOrder, moved(starts.entries[i], offset), i + 1, look::kMarkerOutline);
    }
    selectPen(s, stockPen(StockPen::Black));
    selectBrush(s, stockBrush(StockBrush::Black));
}

// Selects its own pen, brush and font, and leaves a white pen and white brush on the surface, so
// whoever draws next must select theirs.
void drawMarker(Surface* surface, MarkerVariant variant, Point at, int number, Color outline) {
    const MarkerLook look = lookOf(variant);
    selectPen(surface, solidPen(1, outline));
    selectBrush(surface, stockBrush(StockBrush::White));
    drawEllipse(surface, at.x - look.discBefore, at.y - look.discBefore, at.x + look.discAfter, at.y + look.discAfter);

    // Smoothed on every variant: the review numbers are only 7 pixels high,
    // and drawn without antialiasing our rasteriser turns a bold "3" into a
    // "J" and "10" into "LL".
    SelectedFont font(surface, createControlFont("Arial", look.fontHeight, look.fontWeight));
    setTextColor(surface, look::kMarkerNumber);
    setBackgroundMode(surface, BackgroundMode::Transparent);
    // Two digits start 2 pixels further left to stay about centred: at x 50, "9" starts at 48 and
    // "10" at 46.
    const int x = number > 9 ? at.x - 4 : at.x - 2;
    std::string digits = std::to_string(number);
    // Decimal digits are ASCII, so widening each char gives the right UTF-16 unit.
    textOut(surface, x, at.y - look.numberTop, std::u16string(digits.begin(), digits.end()));
    selectPen(surface, stockPen(StockPen::White));
}

void drawArrow(Surface* surface, Point start, Point target, ArrowVariant variant) {
    const ArrowShape arrow = directionArrow(start, target, variant);
    selectPen(surface, solidPen(1, look::kDirectionArrow));
    moveTo(surface, arrow.shaftStart.x, arrow.shaftStart.y);
    lineTo(surface, arrow.tip.x, arrow.tip.y);
    lineTo(surface, arrow.barb1.x, arrow.barb1.y);
    // The first barb ended away from the tip, so the position goes back there for the second.
    moveTo(surface, arrow.tip.x, arrow.tip.y);
    lineTo(surface, arrow.barb2.x, arrow.barb2.y);
    // Other variants leave the arrow's pen selected; in the practice skeleton the next marker or
    // endSkeleton replaces it.
    if (variant == ArrowVariant::Review) selectPen(surface, stockPen(StockPen::Black));
}
