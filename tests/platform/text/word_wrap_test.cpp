// Word wrapping for formatted text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/text.h"

namespace {

// Releases the font when its FontPtr goes out of scope, which keeps the tests free of explicit
// deleteFont calls.
struct FontDeleter {
    void operator()(text::Font* font) const { text::deleteFont(font); }
};
using FontPtr = std::unique_ptr<text::Font, FontDeleter>;

FontPtr tahomaBold11() {
    text::FontDescription d;
    d.face = "Tahoma";
    d.height = 11;
    d.weight = 700;
    return FontPtr(text::createFont(d));
}

// Turns the start and length of each wrapped line back into text, copying it so that the result
// does not depend on the lifetime of s. Along the way it checks that each reported width is that
// of the text kept, so blanks dropped at a wrap must not be counted.
std::vector<std::u16string> wrappedLines(const text::Font* font, std::u16string_view s, int maxWidth) {
    std::vector<std::u16string> lines;
    for (const text::TextLine& line : text::wrapText(font, s, maxWidth)) {
        lines.emplace_back(s.substr(static_cast<std::size_t>(line.start), static_cast<std::size_t>(line.length)));
        EXPECT_EQ(line.width, text::textExtent(font, lines.back()).cx);
    }
    return lines;
}

// The width is given as a text to measure and not as a number of pixels, so a case states its
// intent, such as "exactly this fits", without knowing the glyph widths.
struct WrapCase {
    const char* name;
    std::u16string text;
    std::u16string widthOf;  // the line width is this text's width ...
    int extra;               // ... plus this many pixels
    std::vector<std::u16string> lines;
};

TEST(WordWrap, TableOfCases) {
    FontPtr font = tahomaBold11();
    // A few cases traced: ten m at the width of four break into 4, 4 and 2. At width 0 each line
    // still takes one character, so "ab c" gives a, b and c, with the blank dropped. "aa bb" plus
    // 2 pixels has no room for another word, so cc starts the next line. A newline ends a line and
    // does not open one, so "\n" alone gives one empty line and "one\n" just one line.
    const WrapCase cases[] = {
        {"empty text has no line", u"", u"wide enough", 0, {}},
        {"one word", u"hello", u"hello", 0, {u"hello"}},
        {"fits exactly", u"hello world", u"hello world", 0, {u"hello world"}},
        {"one pixel short", u"hello world", u"hello world", -1, {u"hello", u"world"}},
        {"blanks at a wrap are dropped", u"hello    world", u"hello wo", 0, {u"hello", u"world"}},
        {"trailing blanks are not drawn", u"hello   ", u"hello   ", 50, {u"hello"}},
        {"leading blanks of a paragraph stay", u"  hello", u"  hello", 0, {u"  hello"}},
        {"newline", u"one\ntwo", u"one two three", 0, {u"one", u"two"}},
        {"carriage return and newline", u"one\r\ntwo", u"one two three", 0, {u"one", u"two"}},
        {"blank line", u"one\n\ntwo", u"one two three", 0, {u"one", u"", u"two"}},
        {"final newline adds no line", u"one\n", u"one two three", 0, {u"one"}},
        {"only a newline", u"\n", u"x", 0, {u""}},
        {"long word broken between characters", u"mmmmmmmmmm", u"mmmm", 0, {u"mmmm", u"mmmm", u"mm"}},
        {"long word after a short one", u"a mmmmmmmm", u"mmmm", 0, {u"a", u"mmmm", u"mmmm"}},
        {"zero width keeps one character a line", u"ab c", u"", 0, {u"a", u"b", u"c"}},
        {"greedy fill", u"aa bb cc dd", u"aa bb", 2, {u"aa bb", u"cc dd"}},
        {"hanzi break anywhere", u"\u4E2D\u6587\u5B78\u7FD2", u"\u4E2D\u6587", 0, {u"\u4E2D\u6587", u"\u5B78\u7FD2"}},
        {"hanzi after a latin word", u"to eat \u5403\u98EF", u"to eat \u5403", 0, {u"to eat \u5403", u"\u98EF"}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // For the case that is one pixel short, extra is -1: the whole text no longer fits and the
        // break falls at the blank.
        int width = text::textExtent(font.get(), c.widthOf).cx + c.extra;
        EXPECT_EQ(wrappedLines(font.get(), c.text, width), c.lines);
    }
}

// The message box measures its text in bold Tahoma 11 wrapped to 120 pixels
// (lines and widths checked by eye against the rendered box).
TEST(WordWrap, MessageBoxTextAtWidth120) {
    FontPtr font = tahomaBold11();
    std::u16string message =
        u"Are you sure you would like to reset the learning list and set all word scores to zero?";
    // Wrapped here once more, beside wrappedLines, because the widths and the line count are
    // needed as well as the texts.
    std::vector<text::TextLine> lines = text::wrapText(font.get(), message, 120);
    EXPECT_EQ(wrappedLines(font.get(), message, 120),
              (std::vector<std::u16string>{u"Are you sure you", u"would like to reset", u"the learning list and",
                                           u"set all word scores", u"to zero?"}));
    std::vector<int> widths;
    for (const text::TextLine& line : lines) widths.push_back(line.width);
    // Each width excludes the blank at which the line was broken, and the widest, 112, stays
    // within the 120 allowed.
    EXPECT_EQ(widths, (std::vector<int>{94, 105, 112, 106, 46}));
    // Five lines of 13 pixels: the box is 65 + 62 pixels high.
    EXPECT_EQ(static_cast<int>(lines.size()) * text::fontMetrics(font.get()).height, 65);

    std::u16string screenWarning =
        u"Penvesta Chinese is designed to run on a device with a 240x320 pixel screen!\n\nClick 'Yes' to "
        u"start Penvesta Chinese anyway. Click 'No' to exit.";
    // The first of the two newlines ends "screen!" and the second ends an empty line, which is
    // kept so that the paragraphs stay apart.
    EXPECT_EQ(wrappedLines(font.get(), screenWarning, 120),
              (std::vector<std::u16string>{u"Penvesta Chinese is", u"designed to run on a", u"device with a",
                                           u"240x320 pixel", u"screen!", u"", u"Click 'Yes' to start",
                                           u"Penvesta Chinese", u"anyway. Click 'No' to", u"exit."}));
}

TEST(WordWrap, AboutTextKeepsItsBlankLines) {
    FontPtr font = tahomaBold11();
    std::u16string about = u"First paragraph of text.\r\n\r\nSecond paragraph.\r\n\r\n";
    auto lines = wrappedLines(font.get(), about, 192);
    // Each carriage return and newline pair ends one line and leaves no character behind. The four
    // pairs therefore give four lines: the last one closes the second blank line and adds nothing
    // after it.
    EXPECT_EQ(lines, (std::vector<std::u16string>{u"First paragraph of text.", u"", u"Second paragraph.", u""}));
}

}  // namespace
