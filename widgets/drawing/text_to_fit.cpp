/*
 * Draws a text into a fixed box by trying font heights downwards until the wrapped text measures
 * inside it. If the smallest height fails too, the text is wrapped into separate lines, and the
 * last line with room is cut and ended with dots. Measuring and drawing share the font selected
 * for that attempt.
 */
#include "widgets/drawing/text_to_fit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text.h"
#include "widgets/drawing/drawing_helpers.h"

namespace {

constexpr std::u16string_view kEllipsis = u"..";

bool fitsWhole(Surface* surface, std::u16string_view text, const Rect& box) {
    // The measuring call writes its result into the rectangle, so it gets a copy and the box stays
    // available for the comparison.
    Rect measured = box;
    drawFormattedText(surface, text, measured, TextLeft | TextTop | TextWordBreak | TextCalcRect);
    return measured.bottom <= box.bottom && measured.right <= box.right;
}

// The lines that fit the box as wrapped at the selected font, the last one
// cut back until ".." fits behind it; one text with a line break after each.
std::u16string shortenedLines(Surface* surface, const text::Font* font, std::u16string_view text, const Rect& box) {
    const int width = std::max(rectWidth(box), 1);
    const int lineHeight = std::max(text::fontMetrics(font).height, 1);
    const std::vector<text::TextLine> lines = text::wrapText(font, text, width);
    // Only whole lines count: a box 50 high with 14-pixel lines holds 3. One line is kept even in
    // a lower box.
    const std::size_t fitting = std::size_t(std::max(rectHeight(box) / lineHeight, 1));
    std::u16string shown;
    for (std::size_t i = 0; i < fitting && i < lines.size(); ++i) {
        std::u16string line(text.substr(std::size_t(lines[i].start), std::size_t(lines[i].length)));
        // True only for the last line with room; if the wrap gives fewer lines, no dots are added.
        if (i + 1 == fitting) {
            auto tooWide = [&] { return textExtent(surface, line + std::u16string(kEllipsis)).cx > width; };
            while (!line.empty() && (tooWide() || line.back() == u' ')) line.pop_back();
            line += kEllipsis;
        } else {
            line += u'\n';
        }
        shown += line;
    }
    return shown;
}

}  // namespace

int drawWrappedToFit(Surface* surface, std::u16string_view text, const Rect& box, const char* face,
                     int characterHeight, int weight) {
    // A requested height below the limit is tried as it is: for 6 the loop makes one attempt, at
    // 6.
    const int smallest = std::min(characterHeight, kSmallestFittedHeight);
    for (int height = characterHeight;; --height) {
        SelectedFont font(surface, createControlFont(face, height, weight));
        const bool fits = fitsWhole(surface, text, box);
        if (!fits && height != smallest) continue;
        Rect drawn = box;
        if (fits) {
            drawFormattedText(surface, text, drawn, TextLeft | TextTop | TextWordBreak);
        } else {
            // No word break here, since the lines already carry their own breaks.
            drawFormattedText(surface, shortenedLines(surface, font.font, text, box), drawn, TextLeft | TextTop);
        }
        return height;
    }
}
