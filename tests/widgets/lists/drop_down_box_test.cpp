// DropDownBox: the tone selectors of the tones exercise.
#include <vector>

#include "lists_fixture.h"
#include "platform/inspect.h"
#include "widgets/lists/drop_down_box.h"
#include "widgets/look.h"

namespace {

// Drives drop-down boxes with simulated stylus and key input and checks their state, windows,
// pixels and reported picks. The fixture makes boxes on the host window and gives them onPick as
// callback, which appends to the global gPicked; the tests read that list to tell a real pick from
// a mere opening, closing or highlight. Opening a box creates a separate popup window that holds
// the capture, and closing sets box.popup back to Window::None. Tables of cases cover the second
// click, the keys on an open list and the keys on a focused box.
struct Picked {
    int selected;
    int ownerValue;
};
std::vector<Picked> gPicked;

void onPick(int selected, int ownerValue) { gPicked.push_back(Picked{selected, ownerValue}); }

class DropDownBoxTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        // gPicked outlives a single test, so picks of an earlier one must be dropped.
        gPicked.clear();
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a failed ASSERT, so boxes are cleaned up here and
        // not at the end of each test. They go before the base teardown, while the host window is
        // still there.
        for (DropDownBox* box : boxes) {
            destroy(*box);
            delete box;
        }
        ListsTest::TearDown();
    }
    // As the tones exercise makes its boxes: 28 x 22, tones "1" to "5".
    DropDownBox& make(int x, int y, int selected = 0, int ownerValue = 0, int items = 5) {
        // Boxes live on the heap and the vector holds pointers, so a reference returned earlier
        // stays valid when a later call makes the vector grow.
        auto* box = new DropDownBox;
        boxes.push_back(box);
        // The choice is handed over before the box has items, so an index such as 2 must survive
        // until its item is added.
        create(*box, host, x, y, 28, 22, onPick, selected, ownerValue);
        setEnabled(*box, 1);
        static const char16_t* const kTones[] = {u"1", u"2", u"3", u"4", u"5"};
        // items must not exceed 5, the length of kTones.
        for (int i = 0; i < items; ++i) addItem(*box, kTones[i]);
        setEnabled(*box, 1);
        pump();
        return *box;
    }
    // A point of the box, or of its list (list rows start 2 pixels down).
    Point inBox(const DropDownBox& box) { return onScreen(box.window, 8, 10); }
    // Needs an open list, since it measures from box.popup. Rows are 15 pixels high and the 7 aims
    // at the middle: item 3 gives y = 2 + 45 + 7 = 54, inside its row from 47 to 61.
    Point onItem(const DropDownBox& box, int item) { return onScreen(box.popup, 8, 2 + 15 * item + 7); }

    std::vector<DropDownBox*> boxes;
};

TEST_F(DropDownBoxTest, ATapOpensTheListAndLeavesItOpenWithTheChoiceKept) {
    DropDownBox& box = make(20, 20);
    Point p = inBox(box);
    down(p.x, p.y);
    ASSERT_NE(box.popup, Window::None);
    // The list takes the capture, so stylus events outside its window reach it too.
    EXPECT_EQ(captureWindow(), box.popup);
    EXPECT_EQ(box.hotItem, 0);
    EXPECT_EQ(box.arrowFrame, DropDownArrowActive);
    up(p.x, p.y);
    // Click, then click: the list waits open for the click that picks.
    EXPECT_NE(box.popup, Window::None);
    EXPECT_EQ(captureWindow(), box.popup);
    EXPECT_EQ(box.hotItem, 0);
    // Lifting over the box is not a pick: the callback stays silent and the focus is on the box,
    // not on its list.
    EXPECT_TRUE(gPicked.empty());
    EXPECT_EQ(selection(box), 0);
    EXPECT_TRUE(windowShowsText(box.window, u"1"));
    EXPECT_EQ(focusWindow(), box.window);
}

// What the second click does with the list that the first left open.
struct SecondClick {
    const char* name;
    // OnTheBox and Elsewhere differ in where the closing tap lands, but both must leave the choice
    // as it was.
    enum Where { OnItem3, OnTheBox, Elsewhere, EscapeKey } where;
    int selected;  // afterwards
    bool picked;
};

class DropDownSecondClick : public DropDownBoxTest, public ::testing::WithParamInterface<SecondClick> {};

TEST_P(DropDownSecondClick, ClosesTheList) {
    const SecondClick& c = GetParam();
    // Choice 1 differs from item 3, so a pick is visible, and the owner value 5 must come back
    // unchanged in the callback.
    DropDownBox& box = make(20, 20, 1, 5);
    Point p = inBox(box);
    tap(p.x, p.y);
    ASSERT_NE(box.popup, Window::None);
    // Kept because closing resets box.popup; the old handle is needed to prove that the window
    // itself is gone.
    Window popup = box.popup;
    switch (c.where) {
        case SecondClick::OnItem3: {
            Point item = onItem(box, 3);
            tap(item.x, item.y);
            break;
        }
        case SecondClick::OnTheBox: tap(p.x, p.y); break;
        case SecondClick::Elsewhere: tap(200, 200); break;
        case SecondClick::EscapeKey: key(KeyEscape); break;
    }
    EXPECT_FALSE(isWindow(popup));
    EXPECT_EQ(box.popup, Window::None);
    EXPECT_NE(captureWindow(), popup);
    EXPECT_EQ(selection(box), c.selected);
    // Closing without a pick must not call the callback, not even with the old choice.
    EXPECT_EQ(gPicked.size(), c.picked ? 1u : 0u);
    if (c.picked) {
        EXPECT_EQ(gPicked[0].selected, c.selected);
        EXPECT_EQ(gPicked[0].ownerValue, 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DropDownSecondClick,
                         ::testing::Values(SecondClick{"OnAnItemPicksIt", SecondClick::OnItem3, 3, true},
                                           SecondClick{"OnTheBoxKeepsTheChoice", SecondClick::OnTheBox, 1, false},
                                           SecondClick{"ElsewhereKeepsTheChoice", SecondClick::Elsewhere, 1, false},
                                           SecondClick{"EscapeKeepsTheChoice", SecondClick::EscapeKey, 1, false}),
                         [](const ::testing::TestParamInfo<SecondClick>& info) { return info.param.name; });

// Keys on the open list: each moves the highlight or picks, nothing else.
struct ListKey {
    const char* name;
    // Sent in order to one open list, so a case can move the highlight first and pick afterwards.
    std::vector<int> keys;
    int hot;       // -1: the list closed
    int selected;  // afterwards
};

class DropDownListKeys : public DropDownBoxTest, public ::testing::WithParamInterface<ListKey> {};

TEST_P(DropDownListKeys, MoveOrPick) {
    const ListKey& c = GetParam();
    // The list opens with the current choice highlighted, so the keys start from item 2. Down then
    // Enter moves to 3 and picks it; the digit '5' picks index 4 directly, and '7' would be index
    // 6, past the five items.
    DropDownBox& box = make(20, 20, 2);
    Point p = inBox(box);
    tap(p.x, p.y);
    for (int k : c.keys) key(k);
    EXPECT_EQ(box.hotItem, c.hot);
    // Checks both directions: a closed list has hot item -1, and an open one has a highlighted
    // row.
    EXPECT_EQ(box.popup == Window::None, c.hot == -1);
    EXPECT_EQ(selection(box), c.selected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DropDownListKeys,
                         ::testing::Values(ListKey{"DownMoves", {KeyDown}, 3, 2}, ListKey{"UpMoves", {KeyUp}, 1, 2},
                                           ListKey{"EndAndDownStayOnTheLast", {KeyEnd, KeyDown}, 4, 2},
                                           ListKey{"HomeGoesToTheFirst", {KeyHome}, 0, 2},
                                           ListKey{"EnterPicks", {KeyDown, KeyEnter}, -1, 3},
                                           ListKey{"SpacePicks", {KeyUp, KeySpace}, -1, 1},
                                           ListKey{"ADigitPicksThatItem", {'5'}, -1, 4},
                                           ListKey{"ADigitPastTheItemsDoesNothing", {'7'}, 2, 2},
                                           ListKey{"EscapeKeepsTheChoice", {KeyDown, KeyEscape}, -1, 2}),
                         [](const ::testing::TestParamInfo<ListKey>& info) { return info.param.name; });

// Keys on the focused box (tapped, then its list closed): the choice steps
// or is set; Tab and the side arrows move the focus to the next box.
struct BoxKey {
    const char* name;
    int key;
    int modifiers;
    int selected;     // of the first box afterwards
    int focusedBox;   // 0 or 1 (the box right of it), -1: the list is open instead
};

class DropDownBoxKeys : public DropDownBoxTest, public ::testing::WithParamInterface<BoxKey> {};

// Two boxes are enough to show wrapping: Shift+Tab on the first has no box before it and so lands
// on the second, just as Tab does.
TEST_P(DropDownBoxKeys, OnTheFocusedBox) {
    const BoxKey& c = GetParam();
    DropDownBox& first = make(20, 20, 2);
    DropDownBox& second = make(60, 20, 0);
    Point p = inBox(first);
    tap(p.x, p.y);
    // Escape closes the list but leaves the focus on the box, which is the state these keys are
    // meant for.
    key(KeyEscape);
    ASSERT_EQ(first.popup, Window::None);
    ASSERT_EQ(focusWindow(), first.window);
    gPicked.clear();
    key(c.key, c.modifiers);
    EXPECT_EQ(selection(first), c.selected);
    EXPECT_EQ(selection(second), 0);
    // The first box starts at 2, so any other choice means that the key changed it, and that must
    // be reported exactly once, as a pick from the list is.
    EXPECT_EQ(gPicked.size(), c.selected != 2 ? 1u : 0u);
    if (c.focusedBox == -1) {
        EXPECT_NE(first.popup, Window::None);
    } else {
        EXPECT_EQ(first.popup, Window::None);
        EXPECT_EQ(focusWindow(), (c.focusedBox == 0 ? first : second).window);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DropDownBoxKeys,
                         ::testing::Values(BoxKey{"UpSteps", KeyUp, 0, 1, 0}, BoxKey{"DownSteps", KeyDown, 0, 3, 0},
                                           BoxKey{"ADigitSets", '5', 0, 4, 0},
                                           BoxKey{"ADigitPastTheItemsDoesNothing", '8', 0, 2, 0},
                                           BoxKey{"TabMovesOn", KeyTab, 0, 2, 1},
                                           BoxKey{"ShiftTabWrapsBack", KeyTab, ModShift, 2, 1},
                                           BoxKey{"RightMovesOn", KeyRight, 0, 2, 1},
                                           BoxKey{"SpaceOpensTheList", KeySpace, 0, 2, -1},
                                           BoxKey{"AltDownOpensTheList", KeyDown, ModAlt, 2, -1}),
                         [](const ::testing::TestParamInfo<BoxKey>& info) { return info.param.name; });

TEST_F(DropDownBoxTest, ABoxFocusedByAKeyShowsTheHotOutline) {
    DropDownBox& first = make(20, 20, 0);
    // Reached by Tab alone, so its outline shows the effect of keyboard focus with no tap
    // involved.
    DropDownBox& second = make(60, 20, 0);
    Point p = inBox(first);
    tap(p.x, p.y);
    key(KeyEscape);
    settle();
    // Tapped: the outline stays as at rest.
    EXPECT_EQ(windowPixel(first.window, 0, 10), look::kOutline);
    // Moving on must also give the first box its resting outline, which the last check confirms.
    key(KeyTab);
    settle();
    EXPECT_EQ(windowPixel(second.window, 0, 10), look::kNavy);
    EXPECT_EQ(windowPixel(first.window, 0, 10), look::kOutline);
}

TEST_F(DropDownBoxTest, DraggingOntoAnItemPicksItOnLifting) {
    DropDownBox& box = make(20, 20, 0, 7);
    Point p = inBox(box);
    down(p.x, p.y);
    // Saved while the list is open, as lifting over an item closes it.
    Window popup = box.popup;
    // The list opens right below the box, overlapping its bottom edge.
    EXPECT_EQ(windowRect(popup).top, windowRect(box.window).bottom - 1);
    // Five rows of 15 pixels plus 2 pixels above and 2 below make 79.
    EXPECT_EQ(rectHeight(windowRect(popup)), 5 * 15 + 4);
    Point item = onItem(box, 3);
    // The move sets the highlight and the lift picks what is highlighted, so both are needed.
    move(item.x, item.y);
    EXPECT_EQ(box.hotItem, 3);
    up(item.x, item.y);
    EXPECT_FALSE(isWindow(popup));
    ASSERT_EQ(gPicked.size(), 1u);
    EXPECT_EQ(gPicked[0].selected, 3);
    EXPECT_EQ(gPicked[0].ownerValue, 7);
    EXPECT_EQ(selection(box), 3);
    EXPECT_TRUE(windowShowsText(box.window, u"4"));
}

TEST_F(DropDownBoxTest, OpensUpwardsNearTheBottomOfTheWorkArea) {
    // Screen top 256: below it the list would end at 277 + 79 > 294.
    DropDownBox& low = make(20, 230);
    Point p = inBox(low);
    down(p.x, p.y);
    ASSERT_NE(low.popup, Window::None);
    Rect box = windowRect(low.window);
    Rect list = windowRect(low.popup);
    // With the box top at 256 the list starts at 256 - 79 + 1 = 178 and ends at 257.
    EXPECT_EQ(list.top, box.top - (5 * 15 + 4) + 1);
    EXPECT_EQ(list.bottom, box.top + 1);  // overlaps the box's top edge by one pixel
    EXPECT_EQ(list.left, box.left);
    Point item = onItem(low, 1);
    // Opening upwards does not reverse the rows: item 1 is still the second from the top of the
    // list.
    move(item.x, item.y);
    up(item.x, item.y);
    EXPECT_EQ(selection(low), 1);
    // One pixel higher up, it just fits below.
    DropDownBox& high = make(80, 294 - 26 - (5 * 15 + 4) - 22 + 1);
    // The box is at y 168 in the host, 194 on the screen, and ends at 216. The list starts one
    // pixel before that, at 215, and 215 + 79 is exactly 294, the end of the work area.
    p = inBox(high);
    down(p.x, p.y);
    EXPECT_EQ(windowRect(high.popup).bottom, 294);
    up(p.x, p.y);
}

TEST_F(DropDownBoxTest, TheRowsPastTheLastItemNeverBecomeTheHotItem) {
    DropDownBox& box = make(20, 20);
    Point p = inBox(box);
    down(p.x, p.y);
    Point item = onItem(box, 2);
    move(item.x, item.y);
    // y = 15 x 5 + 2 and + 3 lie below the last item.
    Point past = onScreen(box.popup, 8, 5 * 15 + 2);
    // The list is 79 pixels high, so these are its last two pixel rows, 77 and 78. Dividing by the
    // row height would give item 5 there, which does not exist.
    move(past.x, past.y);
    EXPECT_EQ(box.hotItem, 2);
    move(past.x, past.y + 1);
    EXPECT_EQ(box.hotItem, 2);
    // Lifting below the rows still picks the last item that was highlighted.
    up(past.x, past.y + 1);
    EXPECT_EQ(selection(box), 2);
    ASSERT_EQ(gPicked.size(), 1u);
    EXPECT_EQ(gPicked[0].selected, 2);
}

TEST_F(DropDownBoxTest, LeavingListAndBoxClosesTheListAndResetsTheBox) {
    DropDownBox& box = make(20, 20);
    Point p = inBox(box);
    move(p.x, p.y);  // the stylus passes over the box: hot
    EXPECT_EQ(box.look, DropDownHot);
    EXPECT_EQ(box.arrowFrame, DropDownArrowActive);
    down(p.x, p.y);
    // Over the box itself the list stays as it is.
    move(p.x, p.y - 5);
    // The move stayed inside the box, 5 pixels down from its top, so the list must survive it.
    ASSERT_NE(box.popup, Window::None);
    EXPECT_EQ(box.hotItem, 0);
    // This point is outside both windows, so the list closes while the stylus is still down.
    move(200, 200);
    EXPECT_EQ(box.popup, Window::None);
    EXPECT_EQ(box.look, DropDownNormal);
    EXPECT_EQ(box.arrowFrame, DropDownArrowNormal);
    EXPECT_EQ(captureWindow(), Window::None);
    // The stylus is lifted after the list has gone, which must not count as a pick.
    up(200, 200);
    EXPECT_TRUE(gPicked.empty());
}

TEST_F(DropDownBoxTest, ADisabledBoxIgnoresTheStylusAndIsPale) {
    DropDownBox& box = make(20, 20, 2);
    // make leaves the box enabled, so it is switched off afterwards; the choice is kept and still
    // drawn, just in the pale colour.
    setEnabled(box, 0);
    EXPECT_EQ(box.look, DropDownDisabledLook);
    Point p = inBox(box);
    move(p.x, p.y);
    tap(p.x, p.y);
    EXPECT_EQ(box.popup, Window::None);
    EXPECT_EQ(box.look, DropDownDisabledLook);
    EXPECT_EQ(windowPixel(box.window, 0, 0), 0xE6E6E6u);
    std::vector<ShownText> texts = shownTexts(box.window);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, u"3");
    EXPECT_EQ(texts[0].color, 0xE6E6E6u);
    setEnabled(box, 1);
    // Enabling brings back the resting look, not the hot one, although the last tap was on the
    // box.
    EXPECT_EQ(box.look, DropDownNormal);
    EXPECT_EQ(windowPixel(box.window, 0, 0), 0xC0C0C0u);
}

TEST_F(DropDownBoxTest, NoChoiceOrNoItemsShowAnEmptyBox) {
    DropDownBox& none = make(20, 20, -1);
    // Choice 0 with no items: the index points at nothing, so the face must stay blank.
    DropDownBox& empty = make(60, 20, 0, 0, 0);
    paintPendingWindows();
    EXPECT_TRUE(shownTexts(none.window).empty());
    EXPECT_TRUE(shownTexts(empty.window).empty());
    // An empty list opens as a frame of 4 pixels; nothing can be picked.
    Point p = inBox(empty);
    down(p.x, p.y);
    ASSERT_NE(empty.popup, Window::None);
    // No rows are left, just the 2 pixels above and 2 below.
    EXPECT_EQ(rectHeight(windowRect(empty.popup)), 4);
    Point inside = onScreen(empty.popup, 5, 2);
    move(inside.x, inside.y);
    up(inside.x, inside.y);
    EXPECT_TRUE(gPicked.empty());
    // The index given at creation stays as it was, even with no item behind it.
    EXPECT_EQ(selection(empty), 0);
}

TEST_F(DropDownBoxTest, FaceAndListPixels) {
    DropDownBox& box = make(20, 20, 1);
    Point p = inBox(box);
    down(p.x, p.y);
    Point item = onItem(box, 3);
    move(item.x, item.y);
    // The face: white, outlined 0xC0C0C0, arrow frame 1 (active) at (width - 17, 2).
    EXPECT_EQ(windowPixel(box.window, 27, 10), 0xC0C0C0u);
    EXPECT_EQ(windowPixel(box.window, 1, 20), 0xFFFFFFu);
    LibraryBitmap arrows;
    ASSERT_TRUE(loadLibraryBitmap(skins(), 7200, arrows));
    // The arrow starts at column 28 - 17 = 11. Frames are 16 pixels wide in the image, so frame 1
    // starts at column 16; the mask drops the top byte, which is not part of the compared colour.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(windowPixel(box.window, 11 + x, 2 + y), arrows.pixels[y * arrows.width + 16 + x] & 0xFFFFFF)
                << x << "," << y;
    // The list: outlined 0x0000C0; the hot row (2, 47, 26, 62) navy inside a 0x0000C0 outline.
    EXPECT_EQ(windowPixel(box.popup, 0, 40), 0x0000C0u);
    // The list is 28 by 79, so this is its bottom right pixel.
    EXPECT_EQ(windowPixel(box.popup, 27, 78), 0x0000C0u);
    EXPECT_EQ(windowPixel(box.popup, 1, 50), 0xFFFFFFu);
    EXPECT_EQ(windowPixel(box.popup, 2, 47), 0x0000C0u);
    // The row's right and bottom edges are exclusive: (25, 61) is the last pixel of its outline,
    // and (25, 62) below it is white again.
    EXPECT_EQ(windowPixel(box.popup, 25, 61), 0x0000C0u);
    EXPECT_EQ(windowPixel(box.popup, 24, 48), 0x000080u);
    EXPECT_EQ(windowPixel(box.popup, 25, 62), 0xFFFFFFu);
    std::vector<ShownText> texts = shownTexts(box.popup);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[3].text, u"4");
    // The highlighted row has white text; the others stay navy, as row 1 shows.
    EXPECT_EQ(texts[3].color, 0xFFFFFFu);
    EXPECT_EQ(texts[3].rect.left, 3);
    EXPECT_EQ(texts[3].rect.top, 47);
    EXPECT_EQ(texts[1].color, 0x000080u);
    up(item.x, item.y);
}

TEST_F(DropDownBoxTest, TheListOpensInFrontOfTheWindowHoldingTheBox) {
    // The tones exercise: a pop-up window over the main window holds the boxes.
    Window exercise = createWindow("WidgetTestHost", u"", StylePopup | StyleVisible, 0, 26, 240, 268, host);
    // Built by hand because make puts boxes on the host. It still joins boxes, so TearDown frees
    // it if an ASSERT ends the test early.
    auto* box = new DropDownBox;
    boxes.push_back(box);
    create(*box, exercise, 60, 100, 28, 22, onPick, 0, 0);
    for (const char16_t* tone : {u"1", u"2", u"3", u"4", u"5"}) addItem(*box, tone);
    pump();
    Point p = inBox(*box);
    down(p.x, p.y);
    ASSERT_NE(box->popup, Window::None);
    // The list is owned by the host, not by the exercise window, so its place in front has to be
    // checked by asking which window lies under the item.
    EXPECT_EQ(ownerWindow(box->popup), host);
    Point item = onItem(*box, 4);
    EXPECT_EQ(windowFromPoint(item), box->popup);
    move(item.x, item.y);
    up(item.x, item.y);
    EXPECT_EQ(selection(*box), 4);
    // The exercise closes with its boxes.
    destroy(*box);
    // Taken off the list before the delete, or TearDown would destroy and free the same box again.
    // It is the last entry, being the only one here.
    boxes.pop_back();
    delete box;
    destroyWindow(exercise);
}

TEST_F(DropDownBoxTest, Golden) {
    DropDownBox& normal = make(10, 10);
    DropDownBox& hot = make(50, 10, 2);
    DropDownBox& off = make(90, 10, 1);
    DropDownBox& none = make(130, 10, -1);
    // Close enough to the bottom of the work area that its list opens upwards in the last picture.
    DropDownBox& low = make(10, 235, 4);
    setEnabled(off, 0);
    Point p = inBox(hot);
    move(p.x, p.y);
    expectHostMatchesGolden("drop_down_faces");
    (void)none;
    p = inBox(normal);
    down(p.x, p.y);
    Point item = onItem(normal, 2);
    move(item.x, item.y);
    expectHostMatchesGolden("drop_down_open_down");
    // This lift picks item 2, so the last picture shows the first box with the new choice.
    up(item.x, item.y);
    p = inBox(low);
    down(p.x, p.y);
    expectHostMatchesGolden("drop_down_open_up");
    // Lifting over the box leaves the list open; TearDown destroys the box with it.
    up(p.x, p.y);
}

}  // namespace
