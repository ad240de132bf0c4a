// The edit box: its frame and font, typing and the editing keys, the caret,
// sideways scrolling, change reports and the read limit.
#include <functional>
#include <string>
#include <vector>

#include "platform/inspect.h"
#include "platform/surface.h"
#include "tests/support/window_test.h"
#include "widgets/controls/edit_box.h"

namespace {

// Drives an edit box inside the test host window with focus changes, keys, typed text and taps,
// then checks its text, caret, selection, scroll and pixels. make() creates the box with
// recordLength as its change action, so reported lengths gather in gReported, which SetUp empties
// before each test. Tests call settle() before they look at pixels or shown texts. The fixture
// holds a single box, so a test that needs several destroys each one before making the next.
std::vector<int> gReported;  // every length the change action was given
void recordLength(int* length) { gReported.push_back(*length); }

// Where the host puts the box: (21, 80) of its client area, i.e. (21, 106)
// on the screen; the text input lies at (1, 2) inside.
constexpr int kBoxX = 21, kBoxY = 80, kScreenTop = 26;

class EditBoxTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        gReported.clear();
    }
    void TearDown() override {
        // Some tests destroy their box themselves; the check keeps it from being destroyed a
        // second time.
        if (box.frame != Window::None) destroy(box);
        WindowTest::TearDown();
    }
    // The width stays 130, which the pixel positions and the 127-pixel text field in the tests
    // count on.
    void make(int height = 21, int fontHeight = 12, unsigned styles = EditAutoScroll) {
        create(box, host, kBoxX, kBoxY, 130, height, fontHeight, styles, 0, recordLength);
        settle();
    }
    std::u16string fieldText() { return textFieldText(box.edit); }
    int caret() { return textFieldCaret(box.edit); }
    // Caret and anchor are the two ends of the selection; when they are equal nothing is selected.
    int anchor() { return textFieldAnchor(box.edit); }
    // Measures in the box's own font, so expected positions follow the font instead of fixed
    // numbers. The box must exist already.
    int widthOf(std::u16string_view text) { return text::textExtent(box.font, text).cx; }
    // Takes screen coordinates, not the box's. The screen is stored row by row, 240 pixels to a
    // row, so (21, 106) is element 106 * 240 + 21 = 25461.
    Color screenPixel(int x, int y) { return composeScreen()[y * 240 + x]; }

    EditBox box;
};

TEST_F(EditBoxTest, FrameAndFontFollowTheArguments) {
    struct Case {
        int height, fontHeight;
        int frameHeight, characterHeight;
    };
    // A height of 0 lets the box choose its own: 8 more than the font height asked for, so 12
    // gives 20 and 20 gives 28. Font heights 12 and 14 come out two larger, 15 and 20 unchanged.
    for (Case c : {Case{21, 12, 21, 14}, Case{0, 12, 20, 14}, Case{21, 14, 21, 16}, Case{21, 15, 21, 15},
                   Case{0, 20, 28, 20}}) {
        SCOPED_TRACE(c.fontHeight);
        make(c.height, c.fontHeight);
        Rect frame = windowRect(box.frame);
        EXPECT_TRUE(rectsEqual(frame, Rect{kBoxX, kScreenTop + kBoxY, kBoxX + 130, kScreenTop + kBoxY + c.frameHeight}));
        Rect edit = windowRect(box.edit);
        // The frame keeps 1 pixel on the left and 2 on the right, 130 - 3 = 127, and 2 each above
        // and below, so a height of 21 leaves 17.
        EXPECT_TRUE(rectsEqual(edit, rectFromSize(frame.left + 1, frame.top + 2, 127, c.frameHeight - 4)));
        EXPECT_EQ(windowClassName(box.frame), "MyEdit");
        const text::FontDescription& font = text::fontDescription(box.font);
        EXPECT_EQ(font.face, "MS Gothic");
        EXPECT_EQ(font.weight, 700);
        EXPECT_EQ(font.charset, text::ShiftJisCharset);
        EXPECT_EQ(font.height, c.characterHeight);
        destroy(box);
    }
}

TEST_F(EditBoxTest, GreyOutlineWhiteInsideBlueText) {
    make();
    takeFocus(box);
    typeText(u"abc");
    settle();
    int left = kBoxX, top = kScreenTop + kBoxY;
    // In a 130 by 21 box the last column is 129 and the last row 20. The grey checks take two
    // opposite corners and the top edge, the white ones the pixels diagonally inside those
    // corners.
    EXPECT_EQ(screenPixel(left, top), 0xC0C0C0u);
    EXPECT_EQ(screenPixel(left + 129, top + 20), 0xC0C0C0u);
    EXPECT_EQ(screenPixel(left + 64, top), 0xC0C0C0u);
    EXPECT_EQ(screenPixel(left + 1, top + 1), 0xFFFFFFu);
    EXPECT_EQ(screenPixel(left + 128, top + 19), 0xFFFFFFu);
    std::vector<ShownText> texts = shownTexts(box.edit);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, u"abc");
    EXPECT_EQ(texts[0].color, 0x0000FFu);
    EXPECT_EQ(texts[0].rect.left, 1);  // the left margin
    EXPECT_EQ(texts[0].rect.top, 0);
}

TEST_F(EditBoxTest, ReportsEveryChangeAndTheFocus) {
    make();
    EXPECT_TRUE(gReported.empty());
    takeFocus(box);
    EXPECT_EQ(gReported, std::vector<int>{0});
    typeText(u"abc");
    EXPECT_EQ(gReported, (std::vector<int>{0, 1, 2, 3}));
    key(KeyLeft);
    key(KeyHome);
    // Still the one report from the focus and the three from the letters.
    EXPECT_EQ(gReported.size(), 4u);  // moving the caret is no change
    key(KeyDelete);
    EXPECT_EQ(gReported.back(), 2);
    // Home put the caret before the "a", so Delete takes that letter.
    EXPECT_EQ(textLength(box), 2);
    EXPECT_EQ(getText(box), u"bc");
}

// Getting the focus selects everything and drops the selection again, so
// the caret stands at the end with nothing selected.
TEST_F(EditBoxTest, FocusPutsTheCaretAtTheEnd) {
    make();
    takeFocus(box);
    typeText(u"hello");
    key(KeyHome);
    EXPECT_EQ(caret(), 0);
    // The focus has to leave first, so that takeFocus is a real change of focus. Clearing the list
    // then shows that the return makes exactly one report, although the selection changes on the
    // way.
    setFocus(host);
    gReported.clear();
    takeFocus(box);
    EXPECT_EQ(caret(), 5);
    EXPECT_EQ(anchor(), 5);
    EXPECT_EQ(gReported, std::vector<int>{5});
}

TEST_F(EditBoxTest, EditingKeys) {
    // Each row's keys start from "abcdef" with the caret at 6, the end. The anchor differs from
    // the caret only where a selection is expected to remain: Shift+Home leaves caret 0 and anchor
    // 6.
    struct Case {
        const char* name;
        std::function<void(EditBoxTest&)> keys;
        std::u16string text;
        int caret;
        int anchor;
    };
    // Two traces: Left twice moves from 6 to 4, and Backspace then removes the "d", leaving caret
    // 3. After Shift+Left has selected the "f", a plain Left stops at the selection's left end, 5,
    // and does not go on to 4.
    const std::vector<Case> cases = {
        {"HomeDelete", [](EditBoxTest& t) { t.key(KeyHome); t.key(KeyDelete); }, u"bcdef", 0, 0},
        {"LeftLeftBackspace",
         [](EditBoxTest& t) { t.key(KeyLeft); t.key(KeyLeft); t.typeText(u"\b"); }, u"abcef", 3, 3},
        {"InsertInTheMiddle",
         [](EditBoxTest& t) { t.key(KeyHome); t.key(KeyRight); t.key(KeyRight); t.typeText(u"X"); }, u"abXcdef", 3,
         3},
        {"EndBackspaceTwice", [](EditBoxTest& t) { t.key(KeyEnd); t.typeText(u"\b\b"); }, u"abcd", 4, 4},
        {"DeleteAtTheEnd", [](EditBoxTest& t) { t.key(KeyDelete); }, u"abcdef", 6, 6},
        {"BackspaceAtTheStart", [](EditBoxTest& t) { t.key(KeyHome); t.typeText(u"\b"); }, u"abcdef", 0, 0},
        {"LeftStopsAtTheStart", [](EditBoxTest& t) { for (int i = 0; i < 9; ++i) t.key(KeyLeft); }, u"abcdef", 0, 0},
        {"RightStopsAtTheEnd", [](EditBoxTest& t) { t.key(KeyRight); }, u"abcdef", 6, 6},
        {"ShiftHomeSelects", [](EditBoxTest& t) { t.key(KeyHome, ModShift); }, u"abcdef", 0, 6},
        {"TypingReplacesTheSelection", [](EditBoxTest& t) { t.key(KeyHome, ModShift); t.typeText(u"Z"); }, u"Z", 1,
         1},
        {"DeleteRemovesTheSelection",
         [](EditBoxTest& t) { t.key(KeyLeft, ModShift); t.key(KeyLeft, ModShift); t.key(KeyDelete); }, u"abcd", 4, 4},
        {"LeftCollapsesTheSelection", [](EditBoxTest& t) { t.key(KeyLeft, ModShift); t.key(KeyLeft); }, u"abcdef", 5,
         5},
        {"ControlCodesAreNoText", [](EditBoxTest& t) { t.typeText(u"\r\t\x1b\x01"); }, u"abcdef", 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh box for each row, so no text, caret or selection carries over.
        make();
        takeFocus(box);
        typeText(u"abcdef");
        c.keys(*this);
        EXPECT_EQ(fieldText(), c.text);
        EXPECT_EQ(caret(), c.caret);
        EXPECT_EQ(anchor(), c.anchor);
        EXPECT_EQ(textLength(box), int(c.text.size()));
        destroy(box);
    }
}

// A tap takes the focus (caret to the end) and then puts the caret at the
// character boundary nearest to it.
TEST_F(EditBoxTest, TapPlacesTheCaret) {
    make();
    takeFocus(box);
    typeText(u"abcdef");
    // Without the focus, the first tap has to take it as well as place the caret.
    setFocus(host);
    int fieldLeft = kBoxX + 1, fieldTop = kScreenTop + kBoxY + 2;
    int boundary = widthOf(u"ab");
    // Field edge, 1 pixel of margin, the width of "ab", then 1 pixel more: just right of the
    // boundary between "b" and "c", so the nearest position is 2. The second tap lands far right
    // of the text and gives the end, 6.
    tap(fieldLeft + 1 + boundary + 1, fieldTop + 5);
    EXPECT_EQ(focusWindow(), box.edit);
    EXPECT_EQ(caret(), 2);
    EXPECT_EQ(anchor(), 2);
    tap(fieldLeft + 120, fieldTop + 5);
    EXPECT_EQ(caret(), 6);
}

TEST_F(EditBoxTest, CaretIsDrawnWhileFocused) {
    make();
    takeFocus(box);
    typeText(u"ab");
    settle();
    // The caret's column follows the box edge, the field's offset of 1, the margin of 1 and the
    // text. The same pixel is read again without the focus: turning white shows that the black was
    // the caret and not part of a letter.
    int x = kBoxX + 1 + 1 + widthOf(u"ab");
    int y = kScreenTop + kBoxY + 2 + 3;
    EXPECT_EQ(screenPixel(x, y), 0x000000u);
    setFocus(host);
    settle();
    EXPECT_EQ(screenPixel(x, y), 0xFFFFFFu);
}

// Sideways scrolling keeps the caret in view: at the right edge while
// typing, back to the start with Home, and no empty room once text is gone.
TEST_F(EditBoxTest, ScrollsToKeepTheCaretInView) {
    make();
    takeFocus(box);
    std::u16string longText(40, u'W');
    typeText(longText);
    settle();
    const int visible = 127 - 1;
    int scroll = textFieldScroll(box.edit);
    // The caret needs one column after the text. With letters 7 pixels wide, 40 of them would give
    // 280 + 1 - 126 = 155.
    EXPECT_EQ(scroll, widthOf(longText) + 1 - visible);
    std::vector<ShownText> texts = shownTexts(box.edit);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, longText);
    EXPECT_EQ(texts[0].rect.left, 1);  // cut at the margin
    EXPECT_EQ(texts[0].rect.right, 126);  // the caret takes the last column

    key(KeyHome);
    EXPECT_EQ(textFieldScroll(box.edit), 0);
    key(KeyEnd);
    EXPECT_EQ(textFieldScroll(box.edit), scroll);
    for (int i = 0; i < 40; ++i) typeText(u"\b");
    EXPECT_EQ(textFieldScroll(box.edit), 0);
    EXPECT_EQ(textLength(box), 0);
    // Nine rounds of five letters, up to 45, pass from text that fits to text that must scroll.
    // position + 5 is the length after the round's typing, and the caret has to stay within
    // columns 0 to 125.
    for (int position = 0; position <= 40; position += 5) {
        SCOPED_TRACE(position);
        typeText(std::u16string(5, u'W'));
        int caretX = widthOf(std::u16string(std::size_t(position + 5), u'W')) - textFieldScroll(box.edit);
        EXPECT_GE(caretX, 0);
        EXPECT_LT(caretX, visible);
    }
}

// Without sideways scrolling the field takes no more than it can show.
TEST_F(EditBoxTest, WithoutScrollingTypingStopsAtTheEdge) {
    // Style 0 leaves out EditAutoScroll; the other two values are the defaults, repeated to reach
    // the third argument.
    make(21, 12, 0);
    takeFocus(box);
    typeText(std::u16string(40, u'W'));
    int length = textLength(box);
    EXPECT_GT(length, 0);
    EXPECT_LT(length, 40);
    // Together the two checks pin the exact stopping point: the text fits with its margin, and one
    // more letter would not. With 7-pixel letters that is 17, as 119 + 1 fits in 126 and 126 + 1
    // does not.
    EXPECT_LE(widthOf(fieldText()) + 1, 126);
    EXPECT_GT(widthOf(fieldText() + u"W") + 1, 126);
    EXPECT_EQ(textFieldScroll(box.edit), 0);
}

TEST_F(EditBoxTest, ReadLimitCutsWhatGetTextHandsOut) {
    make();
    EXPECT_EQ(getText(box), u"");
    takeFocus(box);
    typeText(std::u16string(300, u'x'));
    struct Case {
        int limit;
        std::size_t handedOut;
    };
    // The limit counts one place more than it hands out, so 100 gives 99, and both 1 and 0 give
    // nothing. -1 acts like 256, and 1000 exceeds the text, so all 300 letters come back. That
    // last row also shows that the smaller limits cut only the returned copy, not the field's
    // text.
    for (Case c : {Case{-1, 255}, Case{100, 99}, Case{5, 4}, Case{1, 0}, Case{0, 0}, Case{1000, 300}}) {
        SCOPED_TRACE(c.limit);
        setReadLimit(box, c.limit);
        EXPECT_EQ(getText(box), std::u16string(c.handedOut, u'x'));
    }
    // The caret is still at the end after typing, so Shift+Home selects all 300 letters and one
    // Backspace empties the field.
    key(KeyHome, ModShift);
    typeText(u"\b");
    EXPECT_EQ(textLength(box), 0);
    EXPECT_EQ(getText(box), u"");
}

}  // namespace
