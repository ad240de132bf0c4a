// The list control itself: scrolling by the scroll bar and the keys.
#include "lists_fixture.h"
#include "widgets/lists/list_control.h"

namespace {

std::intptr_t gNotifications = 0;

// A parent that numbers its rows.
std::intptr_t parentProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    if (msg == Msg::Notify) {
        static const char16_t* const kTexts[] = {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9",
                                                 u"10", u"11", u"12", u"13", u"14", u"15", u"16", u"17", u"18", u"19"};
        auto* n = reinterpret_cast<ListNotification*>(b);
        if (n->code == ListNotify::GetText) n->text = kTexts[n->row % 20];
        ++gNotifications;
        return 0;
    }
    return defaultWindowProc(window, msg, a, b);
}

class ListControlTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        registerWindowClass(WindowClass{"ListParent", parentProc, Cursor::Arrow, 0, true, 0xFFFFFF});
        parent = createWindow("ListParent", u"", StyleChild | StyleVisible, 20, 20, 100, 120, host);
        // 100 pixels high, rows of 20: five rows a page.
        list = createListControl(parent, 0, 0, 100, 100, 7, ListStyleMultipleSelection);
        setListRowHeight(list, 20);
        insertListColumn(list, 0, 100);
        for (int i = 0; i < 20; ++i) insertListItem(list, i);
        pump();
    }
    Point bar(int y) { return onScreen(list, 100 - verticalScrollBarWidth() / 2 - 1, y); }

    Window parent = Window::None;
    Window list = Window::None;
};

TEST_F(ListControlTest, ArrowsOfTheScrollBarMoveOneRowAndRepeatWhileHeld) {
    ASSERT_TRUE(listHasScrollBar(list));
    EXPECT_EQ(listRowsPerPage(list), 5);
    Point down = bar(95);
    tap(down.x, down.y);
    EXPECT_EQ(listTopIndex(list), 1);
    // Held: after 400 ms, then every 100 ms.
    this->down(down.x, down.y);
    EXPECT_EQ(listTopIndex(list), 2);
    advance(399);
    EXPECT_EQ(listTopIndex(list), 2);
    advance(250);  // repeats at 400, 500 and 600 ms
    EXPECT_EQ(listTopIndex(list), 5);
    up(down.x, down.y);
    advance(1000);
    EXPECT_EQ(listTopIndex(list), 5);
    Point upArrow = bar(3);
    tap(upArrow.x, upArrow.y);
    EXPECT_EQ(listTopIndex(list), 4);
    // Taps on the scroll bar neither select nor take the focus.
    EXPECT_EQ(selectedListItemCount(list), 0);
    EXPECT_NE(focusWindow(), list);
}

TEST_F(ListControlTest, TheThumbFollowsTheStylus) {
    // Track 74 pixels (100 - two 13-pixel arrows), thumb 74 * 5 / 20 = 18.
    Point thumb = bar(13 + 5);
    down(thumb.x, thumb.y);
    move(thumb.x, thumb.y + 28);  // half the travel of 56
    EXPECT_EQ(listTopIndex(list), 8);
    move(thumb.x, thumb.y + 200);
    EXPECT_EQ(listTopIndex(list), 15);
    move(thumb.x, thumb.y - 200);
    EXPECT_EQ(listTopIndex(list), 0);
    up(thumb.x, thumb.y - 200);
    // Paging: a tap on the track below the thumb moves a page.
    Point track = bar(80);
    tap(track.x, track.y);
    EXPECT_EQ(listTopIndex(list), 5);
}

TEST_F(ListControlTest, KeysScrollTheFocusedRowIntoView) {
    setFocus(list);
    key(KeyEnd);
    EXPECT_EQ(nextListItem(list, -1, ListItemSelected), 19);
    EXPECT_EQ(listTopIndex(list), 15);
    key(KeyHome);
    EXPECT_EQ(listTopIndex(list), 0);
    key(KeyPageDown);
    EXPECT_EQ(nextListItem(list, -1, ListItemFocused), 4);
    key(KeyPageDown, ModShift);
    EXPECT_EQ(selectedListItemCount(list), 5);  // rows 4 to 8
    EXPECT_EQ(listTopIndex(list), 4);
    // Deleting rows keeps the top within range.
    for (int i = 0; i < 17; ++i) deleteListItem(list, 0);
    EXPECT_EQ(listTopIndex(list), 0);
    EXPECT_FALSE(listHasScrollBar(list));
}

TEST_F(ListControlTest, TapsReachTheParentAsNotifications) {
    gNotifications = 0;
    Point p = onScreen(list, 10, 30);
    tap(p.x, p.y);
    EXPECT_GT(gNotifications, 0);
    EXPECT_EQ(listItemState(list, 1), unsigned(ListItemSelected | ListItemFocused));
    expectHostMatchesGolden("list_control");
}

}  // namespace
