// Text on surfaces, on top of the text engine (text.h), and the record of the
// text runs each surface shows.
#include <algorithm>

#include "platform/core/surface_internal.h"

using namespace surface_detail;

namespace {

const text::Font* currentFont(const Surface* s) { return s->font ? s->font : stockFont(); }

// Draws one line and records it as a run. The caller holds the lock.
void drawLine(Surface* s, int x, int y, std::u16string_view line, const Region& clip,
              const std::shared_ptr<const std::u16string>& paragraph, int paragraphId) {
    // The cell is the whole box of the line, while `shown` is the part inside the clip's bounds. A
    // clip with holes still records the full bounded box, because the bounds ignore the gaps
    // between its rectangles.
    const text::Font* font = currentFont(s);
    Size extent = text::textExtent(font, line);
    Rect cell = rectFromSize(x, y, extent.cx, extent.cy);
    Rect shown = rectIntersection(cell, regionBounds(clip));
    for (Plane& plane : s->planes) {
        const int k = plane.scale;
        if (s->backgroundMode == BackgroundMode::Opaque) {
            // The background goes down before any glyph, one clip rectangle at a time.
            // Intersection is done in logical pixels and scaled afterwards: a piece from x 10 to
            // 30 fills device columns 30 to 90 on a plane of scale 3.
            for (const Rect& c : clip.rects) {
                Rect r = scaledRect(rectIntersection(cell, c), k);
                if (!rectIsEmpty(r)) fillPixelRect(plane.pixels.data(), plane.width, r, s->backgroundColor);
            }
        }
        for (const Rect& c : clip.rects) {
            if (!rectsIntersect(cell, c)) continue;
            // The clip is handed over in device pixels, but x and y stay logical and the scale
            // travels with the target. The line is drawn once per clip rectangle it meets, each
            // time limited to that rectangle.
            text::PixelTarget target{plane.pixels.data(), plane.width, plane.height, plane.width, scaledRect(c, k), k};
            text::drawText(target, font, x, y, line, s->textColor);
        }
    }
    // An opaque cell hides older text, so those runs go. This must come before the new run is
    // added, or the line would forget itself. In transparent mode the older runs stay, since their
    // text still shows through.
    if (s->backgroundMode == BackgroundMode::Opaque)
        for (const Rect& c : clip.rects) forgetRunsUnder(s, rectIntersection(cell, c));
    if (rectIsEmpty(shown) || line.empty()) return;
    // The same text drawn again on the same spot is one run, not two.
    std::erase_if(s->runs, [&](const TextRun& run) {
        return rectsEqual(run.rect, shown) && run.text == line;
    });
    // A surface that keeps adding text without ever painting over it must
    // not grow without bound: the oldest runs go first.
    constexpr std::size_t kMostRuns = 4096;
    // Dropping a quarter at once (4096 runs become 3072) spares a shift of the whole vector for
    // every further line.
    if (s->runs.size() >= kMostRuns) s->runs.erase(s->runs.begin(), s->runs.begin() + kMostRuns / 4);
    TextRun run;
    run.rect = shown;
    run.cut = !rectsEqual(shown, cell);
    run.text = std::u16string(line);
    run.color = s->textColor;
    run.paragraph = paragraph;
    run.paragraphId = paragraphId;
    s->runs.push_back(std::move(run));
}

// The first id is 1, which leaves 0 for lines drawn without a paragraph. It is atomic because
// callers hold only their own surface's lock, and two surfaces may draw at the same time.
int nextParagraphId() {
    static std::atomic<int> id{0};
    return ++id;
}

struct Line {
    int start = 0;
    int length = 0;
    int width = 0;
};

// Splits at "\n" and "\r\n" without wrapping.
std::vector<Line> hardLines(const text::Font* font, std::u16string_view t) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = t.find(u'\n', start);
        std::size_t stop = end == std::u16string_view::npos ? t.size() : end;
        std::size_t len = stop - start;
        // The "\r" is left out of the length, but `start` still moves past the "\n": "a\r\nb"
        // gives lines at 0 and 3, each of length 1. Empty text gives one empty line, and a final
        // "\n" adds one.
        if (len > 0 && t[start + len - 1] == u'\r') --len;
        Line line{int(start), int(len), text::textExtent(font, t.substr(start, len)).cx};
        lines.push_back(line);
        if (end == std::u16string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

void textOut(Surface* s, int x, int y, std::u16string_view line) {
    std::lock_guard lock(s->mutex);
    drawLine(s, x, y, line, s->clip, nullptr, 0);
    markChanged(s);
}

Size textExtent(const Surface* s, std::u16string_view line) {
    std::lock_guard lock(s->mutex);
    return text::textExtent(currentFont(s), line);
}

text::FontMetrics textMetrics(const Surface* s) {
    std::lock_guard lock(s->mutex);
    return text::fontMetrics(currentFont(s));
}

// Lines are first measured as offsets into `t`, then either reported through `rect` or drawn with
// one shared paragraph. The lock is held throughout and is not recursive, so this calls drawLine
// and not textOut.
int drawFormattedText(Surface* s, std::u16string_view t, Rect& rect, unsigned format) {
    std::lock_guard lock(s->mutex);
    const text::Font* font = currentFont(s);
    int lineHeight = text::fontMetrics(font).height;
    std::vector<Line> lines;
    if (format & TextSingleLine) {
        // Each break character becomes exactly one space, so offsets and length still fit `t`. The
        // drawing loop repeats the replacement to match the width measured here.
        std::u16string flat(t);
        std::replace(flat.begin(), flat.end(), u'\r', u' ');
        std::replace(flat.begin(), flat.end(), u'\n', u' ');
        lines.push_back(Line{0, int(t.size()), text::textExtent(font, flat).cx});
    } else if (format & TextWordBreak) {
        for (const text::TextLine& l : text::wrapText(font, t, std::max(rectWidth(rect), 1)))
            lines.push_back(Line{l.start, l.length, l.width});
    } else {
        lines = hardLines(font, t);
    }
    int height = lineHeight * int(lines.size());
    if (format & TextCalcRect) {
        int widest = 0;
        for (const Line& l : lines) widest = std::max(widest, l.width);
        // Wrapped text keeps the given width unless a line is wider. In a rectangle 100 wide, a
        // widest line of 80 leaves the right edge alone when wrapping but pulls it in to left + 80
        // otherwise; 130 widens both.
        if ((format & TextWordBreak) == 0 || widest > rectWidth(rect)) rect.right = rect.left + widest;
        rect.bottom = rect.top + height;
        return height;
    }
    Region clip = (format & TextNoClip) ? s->clip : regionIntersectRect(s->clip, rect);
    auto paragraph = std::make_shared<const std::u16string>(t);
    int id = nextParagraphId();
    int y = rect.top;
    // A line of height 16 in a rectangle of height 30 starts 7 below the top. A line taller than
    // the rectangle starts above it.
    if ((format & TextSingleLine) && (format & TextVCenter)) y = rect.top + (rectHeight(rect) - lineHeight) / 2;
    for (const Line& l : lines) {
        int x = rect.left;
        if (format & TextCenter) x = rect.left + (rectWidth(rect) - l.width) / 2;
        else if (format & TextRight) x = rect.right - l.width;
        std::u16string line(t.substr(std::size_t(l.start), std::size_t(l.length)));
        if (format & TextSingleLine) {
            std::replace(line.begin(), line.end(), u'\r', u' ');
            std::replace(line.begin(), line.end(), u'\n', u' ');
        }
        drawLine(s, x, y, line, clip, paragraph, id);
        y += lineHeight;
    }
    // A later line may have painted over an earlier one (opaque): count what is left.
    int count = int(std::count_if(s->runs.begin(), s->runs.end(),
                                  [&](const TextRun& r) { return r.paragraphId == id; }));
    // The total is known only after the last line is drawn, so it is written back to every
    // surviving run. Lines wholly outside the clip left no run and are not counted.
    for (TextRun& r : s->runs)
        if (r.paragraphId == id) r.paragraphLines = count;
    markChanged(s);
    return height;
}
