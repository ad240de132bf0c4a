// TextList: the Learning List column of the main screen.
#include <string>
#include <vector>

#include "lists_fixture.h"
#include "platform/inspect.h"
#include "widgets/lists/text_list.h"

namespace {

struct Heard {
    int item;
    std::u16string text;
    bool hasText;
};
std::vector<Heard> gHeard;

void onAction(int item, const char16_t* text) { gHeard.push_back(Heard{item, text ? text : u"", text != nullptr}); }

const char16_t* const kHanzi[] = {u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九", u"十"};

class TextListTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        gHeard.clear();
        create(list, host, 8, 8, 55, 177, onAction);
        watchKeys(list);
        addColour(list, 0xFF0000);
    }
    void TearDown() override {
        destroy(list);
        ListsTest::TearDown();
    }
    void fill(int count) {
        for (int i = 0; i < count; ++i) addItem(list, kHanzi[i], 0);
        pump();
    }
    // The middle of a row as it is shown now, on the screen.
    Point row(int index) {
        Rect r = listItemRect(list.list, index);
        return onScreen(list.list, 10, (r.top + r.bottom) / 2);
    }
    void tapRow(int index) {
        Point p = row(index);
        tap(p.x, p.y);
    }
    std::vector<std::int32_t> selected() {
        std::vector<std::int32_t> items{99, 98, 97};  // the call resizes whatever it gets
        selectedItems(list, items);
        return items;
    }
    // The colours of the texts the list shows, from the top.
    std::vector<Color> shownColours() {
        std::vector<Color> colours;
        for (const ShownText& t : shownTexts(list.list)) colours.push_back(t.color);
        return colours;
    }

    TextList list;
};

TEST_F(TextListTest, TapOnARowSelectsItAndTellsTheOwner) {
    fill(3);
    tapRow(1);
    ASSERT_EQ(gHeard.size(), 1u);
    EXPECT_EQ(gHeard[0].item, 1);
    EXPECT_EQ(gHeard[0].text, u"二");
    EXPECT_EQ(selection(list), 1);
    std::vector<std::int32_t> items{7, 7, 7};
    EXPECT_EQ(selectedItems(list, items), 1);
    EXPECT_EQ(items, std::vector<std::int32_t>{1});
    EXPECT_EQ(hasMultipleSelection(list), 0);
}

TEST_F(TextListTest, TapBelowTheLastRowHitsNothing) {
    fill(3);
    tapRow(2);
    gHeard.clear();
    Point below = onScreen(list.list, 10, 3 * kTextListRowHeight + 10);
    tap(below.x, below.y);
    ASSERT_EQ(gHeard.size(), 1u);
    EXPECT_EQ(gHeard[0].item, kListNoItem);
    EXPECT_FALSE(gHeard[0].hasText);
    EXPECT_EQ(selection(list), -1);
    EXPECT_TRUE(selected().empty());
}

TEST_F(TextListTest, FocusingAnEmptyListLeavesItUnfocused) {
    setFocus(list.list);
    pump();
    EXPECT_NE(focusWindow(), list.list);
    EXPECT_EQ(selection(list), -1);
    // Taking the focus away again told the owner so.
    ASSERT_EQ(gHeard.size(), 1u);
    EXPECT_EQ(gHeard[0].item, kListLostFocus);
    // A tap on the empty list: the focus goes on, the tap hits no row.
    gHeard.clear();
    Point p = onScreen(list.list, 10, 10);
    tap(p.x, p.y);
    EXPECT_NE(focusWindow(), list.list);
    ASSERT_FALSE(gHeard.empty());
    EXPECT_EQ(gHeard.back().item, kListNoItem);
    EXPECT_EQ(selection(list), -1);
}

TEST_F(TextListTest, FocusSelectsTheFirstSelectedRowOrRowZero) {
    fill(4);
    setFocus(list.list);
    pump();
    EXPECT_EQ(focusWindow(), list.list);
    EXPECT_EQ(selection(list), 0);
    EXPECT_EQ(listItemState(list.list, 0), unsigned(ListItemSelected | ListItemFocused));

    // Rows 2 and 3 selected while the focus is elsewhere: the first of them
    // becomes the selection when the focus comes back.
    setFocus(Window::None);
    setListItemState(list.list, -1, 0, ListItemSelected);
    setListItemState(list.list, 3, ListItemSelected, ListItemSelected);
    setListItemState(list.list, 2, ListItemSelected, ListItemSelected);
    gHeard.clear();
    setFocus(list.list);
    pump();
    EXPECT_EQ(selection(list), 2);
    EXPECT_EQ(listItemState(list.list, 2), unsigned(ListItemSelected | ListItemFocused));
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{2, 3}));
    EXPECT_TRUE(gHeard.empty());
}

TEST_F(TextListTest, SevenRowsNarrowTheColumnAndSixDoNot) {
    // The list control is 165 pixels high: 6 rows take 150, 7 take 175.
    fill(6);
    EXPECT_EQ(listColumnWidth(list.list, 0), 43);
    EXPECT_FALSE(listHasScrollBar(list.list));
    addItem(list, kHanzi[6], 0);
    pump();
    EXPECT_EQ(listColumnWidth(list.list, 0), 43 - verticalScrollBarWidth());
    EXPECT_TRUE(listHasScrollBar(list.list));
    // The new row was scrolled into view.
    EXPECT_EQ(listTopIndex(list.list), 1);
    Point last = row(6);
    tap(last.x, last.y);
    EXPECT_EQ(gHeard.back().item, 6);
    EXPECT_EQ(gHeard.back().text, u"七");
}

TEST_F(TextListTest, RemoveItemKeepsTheColourOfEveryOtherRow) {
    addColour(list, 0x00A000);
    const int indices[] = {0, 1, 2, 0, 2};
    for (int i = 0; i < 5; ++i) addItem(list, kHanzi[i], indices[i]);
    pump();
    EXPECT_EQ(shownColours(), (std::vector<Color>{0x000080, 0xFF0000, 0x00A000, 0x000080, 0x00A000}));
    removeItem(list, 1);
    pump();
    paintPendingWindows();
    EXPECT_EQ(shownColours(), (std::vector<Color>{0x000080, 0x00A000, 0x000080, 0x00A000}));
    tapRow(1);
    EXPECT_EQ(gHeard.back().text, u"三");
}

TEST_F(TextListTest, ModifierTapsAndShiftArrowsSelectSeveralRows) {
    fill(6);
    tapRow(1);
    // Ctrl held: taps add rows and take them away again.
    keyDown(KeyControl, ModControl);
    tapRow(3);
    tapRow(4);
    tapRow(3);
    keyUp(KeyControl, 0);
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(hasMultipleSelection(list), 1);
    EXPECT_EQ(selection(list), 3);  // the last tapped row, even though it is no longer selected
    // Shift held: a range from the last row tapped with Ctrl.
    keyDown(KeyShift, ModShift);
    tapRow(1);
    keyUp(KeyShift, 0);
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{1, 2, 3}));
    // A plain tap leaves one row.
    tapRow(5);
    EXPECT_EQ(selected(), std::vector<std::int32_t>{5});
    // Shift with the arrow keys extends the selection upwards row by row.
    key(KeyUp, ModShift);
    key(KeyUp, ModShift);
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{3, 4, 5}));
    // Each lifted arrow key reported the first selected row.
    EXPECT_EQ(gHeard.back().item, 3);
    EXPECT_EQ(gHeard.back().text, u"四");
}

// A desktop reports the keys held with each click, even when the list never
// saw them go down (the focus was elsewhere when Ctrl was pressed).
TEST_F(TextListTest, KeysHeldDuringATapComeWithTheTap) {
    fill(6);
    tapRow(1);
    auto tapWith = [&](int index, int modifiers) {
        Point p = row(index);
        inputStylus(Msg::StylusDown, p, modifiers);
        inputStylus(Msg::StylusUp, p, modifiers);
        pump();
    };
    tapWith(3, ModControl);
    tapWith(4, ModControl);
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{1, 3, 4}));
    tapWith(2, 0);
    EXPECT_EQ(selected(), std::vector<std::int32_t>{2});
}

TEST_F(TextListTest, ArrowKeysMoveTheSelectionAndReportOnLifting) {
    fill(8);
    // The last row added was scrolled into view: rows 2 to 7 are the whole ones shown.
    EXPECT_EQ(listTopIndex(list.list), 2);
    tapRow(2);
    gHeard.clear();
    key(KeyUp);
    key(KeyUp);
    EXPECT_EQ(listTopIndex(list.list), 0);
    for (int i = 0; i < 6; ++i) key(KeyDown);
    EXPECT_EQ(selected(), std::vector<std::int32_t>{6});
    ASSERT_EQ(gHeard.size(), 8u);
    EXPECT_EQ(gHeard[1].item, 0);
    EXPECT_EQ(gHeard.back().item, 6);
    EXPECT_EQ(gHeard.back().text, u"七");
    EXPECT_EQ(listTopIndex(list.list), 1);
    // The selection value follows taps and the focus only.
    EXPECT_EQ(selection(list), 2);
}

TEST_F(TextListTest, DoubleTapActsTwice) {
    fill(3);
    tapRow(2);
    tapRow(2);  // no time passes: the second tap is a double tap
    ASSERT_EQ(gHeard.size(), 2u);
    EXPECT_EQ(gHeard[1].item, 2);
}

TEST_F(TextListTest, LosingTheFocusTellsTheOwner) {
    fill(3);
    tapRow(0);
    gHeard.clear();
    setFocus(host);
    pump();
    ASSERT_EQ(gHeard.size(), 1u);
    EXPECT_EQ(gHeard[0].item, kListLostFocus);
    EXPECT_FALSE(gHeard[0].hasText);
}

TEST_F(TextListTest, ClearEmptiesTheListButKeepsTheColours) {
    addColour(list, 0x00A000);
    fill(3);
    clear(list);
    pump();
    EXPECT_EQ(listItemCount(list.list), 0);
    EXPECT_EQ(list.texts.count, 0);
    EXPECT_EQ(list.colours.count, 3);
    addItem(list, u"中", 2);
    pump();
    paintPendingWindows();
    EXPECT_EQ(shownColours(), std::vector<Color>{0x00A000});
}

TEST_F(TextListTest, FramePixels) {
    // The frame at (8, 8) of the host, 55 x 177: striped corners, a white
    // rounded frame outlined in 0xC0C0C0, the list control at (5, 6).
    auto at = [&](int x, int y) { return windowPixel(list.frame, x, y); };
    EXPECT_EQ(at(0, 0), 0xDCDCDCu);      // a stripe outside the rounded corner
    EXPECT_EQ(at(0, 1), 0xFFFFFFu);
    EXPECT_EQ(at(54, 176), 0xDCDCDCu);   // the bottom squares start at height - 15: rows 162, 164, ...
    EXPECT_EQ(at(54, 175), 0xFFFFFFu);
    EXPECT_EQ(at(27, 0), 0xC0C0C0u);     // the outline along the top
    EXPECT_EQ(at(0, 88), 0xC0C0C0u);
    EXPECT_EQ(at(54, 88), 0xC0C0C0u);
    EXPECT_EQ(at(27, 176), 0xC0C0C0u);
    EXPECT_EQ(at(27, 1), 0xFFFFFFu);
    Rect frame = windowRect(list.frame);
    EXPECT_TRUE(rectsEqual(windowRect(list.list), rectFromSize(frame.left + 5, frame.top + 6, 43, 165)));
}

TEST_F(TextListTest, Golden) {
    TextList full;
    create(full, host, 70, 8, 55, 177, onAction);
    watchKeys(full);
    addColour(full, 0xFF0000);
    for (int i = 0; i < 10; ++i) addItem(full, kHanzi[i], i == 4 ? 1 : 0);
    fill(6);
    pump();
    expectHostMatchesGolden("text_list_fresh");
    // The short list: a selected row without the focus; the long one: two
    // selected rows and the focus.
    tapRow(2);
    Point p = onScreen(full.list, 10, 30);
    tap(p.x, p.y);
    keyDown(KeyControl, ModControl);
    p = onScreen(full.list, 10, 80);
    tap(p.x, p.y);
    keyUp(KeyControl, 0);
    expectHostMatchesGolden("text_list_selected");
    destroy(full);
}

}  // namespace
