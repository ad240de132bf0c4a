/*
 * Answers what a window really shows, from the text runs recorded on its surface and the part of
 * it that is not covered. shownTexts cuts each run down to the window's visible region and drops
 * those with nothing left; windowShowsText searches that result, comparing texts with their blanks
 * evened out. Window handles are looked up afresh in each query, and one that is not found gives
 * an empty answer.
 */
#include "platform/inspect.h"

#include <algorithm>

#include "platform/core/window_internal.h"

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Among equal areas the first wins; an empty region gives an empty rectangle.
Rect largestPiece(const Region& region) {
    Rect best{};
    long area = -1;
    for (const Rect& r : region.rects) {
        long a = long(rectWidth(r)) * rectHeight(r);
        if (a > area) {
            area = a;
            best = r;
        }
    }
    return best;
}

// Children go in before their parent, since they lie in front of it: a window A with children B
// and C gives B, C, A.
void collect(const std::vector<Window>& list, std::vector<Window>& out) {
    for (Window w : list) {
        if (WindowData* d = window_system::find(w)) collect(d->children, out);
        out.push_back(w);
    }
}

}  // namespace

std::u16string normaliseText(std::u16string_view text) {
    std::u16string out;
    bool pendingBlank = false;
    for (char16_t c : text) {
        if (isBlank(c)) {
            // A blank is held back until another character follows, so leading and trailing ones
            // vanish: "  a \n b " becomes "a b".
            pendingBlank = !out.empty();
            continue;
        }
        if (pendingBlank) out.push_back(u' ');
        pendingBlank = false;
        out.push_back(c);
    }
    return out;
}

Region visibleScreenRegion(Window window) {
    WindowData* d = window_system::find(window);
    return d ? window_system::visibleRegion(d) : Region{};
}

std::vector<ShownText> shownTexts(Window window) {
    std::vector<ShownText> out;
    WindowData* d = window_system::find(window);
    if (!d) return out;
    Region visible = window_system::visibleRegion(d);
    if (regionIsEmpty(visible)) return out;
    Rect origin = window_system::screenRect(d);
    std::vector<TextRun> runs = surfaceTextRuns(d->surface);
    for (const TextRun& run : runs) {
        // Runs are recorded in window coordinates and the visible region is in screen coordinates,
        // so the run is moved by the window's origin. Below, rect stays in window coordinates
        // while visibleRect is on the screen.
        Region piece = regionIntersectRect(visible, rectOffset(run.rect, origin.left, origin.top));
        if (regionIsEmpty(piece)) continue;
        ShownText shown;
        shown.rect = run.rect;
        shown.visibleRect = largestPiece(piece);
        shown.text = run.text;
        shown.color = run.color;
        shown.cut = run.cut;
        if (run.paragraph) {
            shown.paragraph = *run.paragraph;
            // Counts over the whole surface, covered lines included, so paragraphWhole says that
            // no line has been lost from the surface, not that every line can be seen.
            int present = int(std::count_if(runs.begin(), runs.end(),
                                            [&](const TextRun& r) { return r.paragraphId == run.paragraphId; }));
            shown.paragraphWhole = present >= run.paragraphLines;
        }
        out.push_back(std::move(shown));
    }
    return out;
}

bool windowShowsText(Window window, std::u16string_view text, Rect* where) {
    std::u16string wanted = normaliseText(text);
    if (wanted.empty()) return false;
    for (const ShownText& shown : shownTexts(window)) {
        // The second test finds a text that was wrapped over several lines; the place returned is
        // then that of the first matching line still visible.
        bool match = normaliseText(shown.text) == wanted ||
                     (shown.paragraphWhole && !shown.paragraph.empty() && normaliseText(shown.paragraph) == wanted);
        if (match) {
            if (where) *where = shown.visibleRect;
            return true;
        }
    }
    return false;
}

std::vector<Window> windowsFrontToBack() {
    std::vector<Window> out;
    collect(window_system::topLevels(), out);
    return out;
}
