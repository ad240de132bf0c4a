// Word wrapping for formatted text.
#include "platform/text.h"
#include "platform/text/font_internal.h"

namespace text {
namespace {

bool isBlank(char16_t unit) { return unit == u' ' || unit == u'\t'; }
bool isLineBreak(char16_t unit) { return unit == u'\n' || unit == u'\r'; }

struct Wrapper {
    std::u16string_view text;
    std::vector<int> advances;
    int maxWidth = 0;
    std::vector<TextLine> lines;

    int widthOf(int start, int end) const {
        int width = 0;
        for (int i = start; i < end; ++i) width += advances[static_cast<std::size_t>(i)];
        return width;
    }

    int unitsAt(int index) const {
        int units = 1;
        codePointAt(text, static_cast<std::size_t>(index), units);
        return units;
    }

    bool startsCjk(int index) const {
        int units = 1;
        return isCjkCharacter(codePointAt(text, static_cast<std::size_t>(index), units));
    }

    // A word runs to the next blank; a CJK character is a word of its own, so
    // a line may break before or after any of them.
    int wordEnd(int start, int end) const {
        if (startsCjk(start)) return start + unitsAt(start);
        int i = start;
        while (i < end && !isBlank(text[static_cast<std::size_t>(i)]) && (i == start || !startsCjk(i))) {
            i += unitsAt(i);
        }
        return i;
    }

    void addLine(int start, int end) { lines.push_back(TextLine{start, end - start, widthOf(start, end)}); }

    // Fills one line from `start`; returns where the next line starts.
    int fillLine(int start, int end) {
        int width = 0;
        int fitEnd = -1;  // end of the last word that fits (trailing blanks excluded)
        int i = start;
        while (i < end) {
            if (isBlank(text[static_cast<std::size_t>(i)])) {
                width += advances[static_cast<std::size_t>(i)];
                ++i;
                continue;
            }
            int j = wordEnd(i, end);
            int through = width + widthOf(i, j);
            if (through <= maxWidth) {
                width = through;
                fitEnd = j;
                i = j;
                continue;
            }
            if (fitEnd >= 0) {  // the word goes to the next line
                addLine(start, fitEnd);
                return i;
            }
            // The first word is wider than the line: break it between
            // characters, keeping at least one character on the line.
            int k = i + unitsAt(i);
            width += widthOf(i, k);
            while (k < j && width + widthOf(k, k + unitsAt(k)) <= maxWidth) {
                width += widthOf(k, k + unitsAt(k));
                k += unitsAt(k);
            }
            addLine(start, k);
            return k;
        }
        addLine(start, fitEnd >= 0 ? fitEnd : start);
        return end;
    }

    void wrapParagraph(int start, int end) {
        if (start == end) {
            addLine(start, start);
            return;
        }
        int lineStart = start;
        while (true) {
            lineStart = fillLine(lineStart, end);
            // The blanks at a wrap point are dropped, not carried over.
            while (lineStart < end && isBlank(text[static_cast<std::size_t>(lineStart)])) ++lineStart;
            if (lineStart >= end) return;
        }
    }
};

}  // namespace

std::vector<TextLine> wrapText(const Font* font, std::u16string_view text, int maxWidth) {
    Wrapper wrapper;
    wrapper.text = text;
    wrapper.maxWidth = maxWidth;
    {
        std::lock_guard<std::mutex> lock(engineMutex());
        wrapper.advances = unitAdvances(font, text);
    }
    int size = static_cast<int>(text.size());
    int position = 0;
    while (position < size) {
        int end = position;
        while (end < size && !isLineBreak(text[static_cast<std::size_t>(end)])) ++end;
        wrapper.wrapParagraph(position, end);
        if (end < size) {  // "\r\n" is one break, as are a lone "\r" or "\n"
            bool pair = text[static_cast<std::size_t>(end)] == u'\r' && end + 1 < size &&
                        text[static_cast<std::size_t>(end) + 1] == u'\n';
            end += pair ? 2 : 1;
        }
        position = end;
    }
    return wrapper.lines;
}

}  // namespace text
