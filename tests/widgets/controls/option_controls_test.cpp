// Check box and radio button: taps and actions, caption wrapping, the ruled
// or copied background.
#include <string>
#include <utility>
#include <vector>

#include "tests/support/window_test.h"
#include "widgets/controls/option_controls.h"
#include "widgets/drawing/drawing_helpers.h"

namespace {

std::vector<std::pair<int, int>> gActions;
void recordAction(int a, int b) { gActions.emplace_back(a, b); }

class OptionControlsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        gActions.clear();
    }
    // Taps the control's window at (x, y) of its client area.
    void tapControl(Window w, int x = 6, int y = 6) {
        Point p = clientToScreen(w, Point{x, y});
        tap(p.x, p.y);
    }
};

TEST_F(OptionControlsTest, CheckBoxTappedTwiceSetsThenClearsAndReportsBoth) {
    CheckBox box;
    create(box, host, nullptr, u"Stroke Nums", 8, 114, 500, 0, 0, recordAction, 7);
    pump();
    EXPECT_EQ(box.control.state, OptionClear);
    Point p = clientToScreen(window(box), Point{6, 6});
    down(p.x, p.y);
    EXPECT_EQ(box.control.state, OptionClearPressed);
    EXPECT_EQ(focusWindow(), window(box));
    EXPECT_EQ(windowPixel(window(box), 6, 6), 0xC0C0C0u);  // the pressed square
    up(p.x, p.y);
    EXPECT_EQ(box.control.state, OptionSet);
    tapControl(window(box));
    EXPECT_EQ(box.control.state, OptionClear);
    EXPECT_EQ(gActions, (std::vector<std::pair<int, int>>{{7, 1}, {7, 0}}));
    destroy(box);
}

TEST_F(OptionControlsTest, RadioButtonActsOnlyWhenItBecomesSelected) {
    RadioButton meaning, pinyin;
    create(meaning, host, nullptr, u"Meaning", 17, 61, -1, 1, 1, recordAction, 0);
    create(pinyin, host, nullptr, u"Pinyin", 85, 61, -1, 0, 1, recordAction, 1);
    pump();
    tapControl(window(pinyin));
    EXPECT_EQ(pinyin.control.state, OptionSet);
    EXPECT_EQ(gActions, (std::vector<std::pair<int, int>>{{1, 1}}));
    // The buttons do not know each other: the owner clears the other one.
    EXPECT_EQ(meaning.control.state, OptionSet);
    setSelected(meaning, 0);
    EXPECT_EQ(meaning.control.state, OptionClear);

    // Tapped again (and again): no action, and it still looks selected.
    tapControl(window(pinyin));
    tapControl(window(pinyin));
    EXPECT_EQ(gActions.size(), 1u);
    EXPECT_EQ(pinyin.control.state, OptionSetPressed);
    EXPECT_EQ(windowPixel(window(pinyin), 7, 7), 0x6464C0u);
    paintPendingWindows();
    std::vector<ShownText> shown = shownTexts(window(pinyin));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].color, 0x000080u);
    // A cleared button shows its caption grey and an empty circle.
    EXPECT_EQ(windowPixel(window(meaning), 7, 7), 0xFFFFFFu);
    shown = shownTexts(window(meaning));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].color, 0x808080u);
    destroy(meaning);
    destroy(pinyin);
}

TEST_F(OptionControlsTest, CaptionsWrapAtTheLastSpaceBeforeTheOverflow) {
    text::Font* arial = createControlFont("Arial", 12, 400);
    const std::u16string caption = u"Do not show this warning again.";
    const int maximum = 20 + text::textExtent(arial, u"Do not show this").cx + 3;
    CheckBox box;
    create(box, host, nullptr, caption.c_str(), 10, 10, maximum, 0, 0, nullptr, 0);
    EXPECT_EQ(box.control.width, maximum);
    EXPECT_EQ(box.control.height, 30);
    EXPECT_EQ(caption.substr(0, std::size_t(box.control.breakPosition)), u"Do not show this");
    paintPendingWindows();
    EXPECT_TRUE(windowShowsText(window(box), u"Do not show this"));
    EXPECT_TRUE(windowShowsText(window(box), u"warning again."));

    // Without a space before the overflow: one clipped line, two lines' height.
    RadioButton radio;
    create(radio, host, nullptr, u"Radicalnumber", 10, 60, 40, 0, 1, nullptr, 0);
    EXPECT_EQ(radio.control.width, 40);
    EXPECT_EQ(radio.control.height, 26);
    EXPECT_EQ(radio.control.breakPosition, 0);
    paintPendingWindows();
    std::vector<ShownText> shown = shownTexts(window(radio));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, u"Radicalnumber");

    // Wide enough: one line, sized by the caption.
    CheckBox plain;
    create(plain, host, nullptr, u"Stroke Nums", 10, 100, 500, 0, 0, nullptr, 0);
    EXPECT_EQ(plain.control.width, text::textExtent(arial, u"Stroke Nums").cx + 22);
    EXPECT_EQ(plain.control.height, 16);
    CheckBox bare;
    create(bare, host, nullptr, nullptr, 10, 130, -1, 0, 0, nullptr, 0);
    EXPECT_EQ(bare.control.width, 14);
    EXPECT_EQ(bare.control.height, 14);
    destroy(box);
    destroy(radio);
    destroy(plain);
    destroy(bare);
    text::deleteFont(arial);
}

TEST_F(OptionControlsTest, BackgroundIsRuledOrCopiedFromTheParent) {
    struct Case {
        bool checkBox;
        int firstRow;   // check box: first ruled row; radio: ruled flag
        int ruledRow;   // a row with a line, -1 for none
        int plainRow;   // a row without
    };
    for (Case c : {Case{true, 0, 0, 1}, Case{true, 1, 1, 2}, Case{false, 1, 1, 0}, Case{false, 0, -1, 1}}) {
        CheckBox box;
        RadioButton radio;
        Window w;
        if (c.checkBox) {
            create(box, host, nullptr, u"Box", 10, 10, -1, c.firstRow, 0, nullptr, 0);
            w = window(box);
        } else {
            create(radio, host, nullptr, u"Radio", 10, 10, -1, 0, c.firstRow, nullptr, 0);
            w = window(radio);
        }
        if (c.ruledRow >= 0) {
            EXPECT_EQ(windowPixel(w, 0, c.ruledRow), 0xDCDCDCu);
        }
        EXPECT_EQ(windowPixel(w, 0, c.plainRow), 0xFFFFFFu);
        EXPECT_EQ(windowPixel(w, 0, c.plainRow + 2), 0xFFFFFFu);
        if (c.checkBox) destroy(box);
        else destroy(radio);
    }

    // A background source is copied from the control's own place in it.
    Surface* source = createSurface(240, 294);
    fillRect(source, Rect{0, 0, 240, 294}, 0x00FF00);
    fillRect(source, Rect{50, 40, 60, 41}, 0xFF0000);
    CheckBox box;
    create(box, host, source, u"Copied", 50, 40, -1, 0, 0, nullptr, 0);
    deleteSurface(source);  // the control keeps its own copy
    EXPECT_EQ(windowPixel(window(box), 0, 0), 0xFF0000u);
    EXPECT_EQ(windowPixel(window(box), 0, 1), 0x00FF00u);
    EXPECT_EQ(windowPixel(window(box), 12, 0), 0x00FF00u);
    destroy(box);
}

}  // namespace
