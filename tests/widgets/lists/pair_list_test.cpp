// PairList: the result list of the Add Word window.
#include <string>
#include <vector>

#include "lists_fixture.h"
#include "platform/inspect.h"
#include "widgets/lists/pair_list.h"

namespace {

struct Heard {
    int item;
    std::u16string text;
};
std::vector<Heard> gHeard;

void onAction(int item, const char16_t* text) { gHeard.push_back(Heard{item, text ? text : u"(none)"}); }

struct Row {
    const char16_t* hanzi;
    const char16_t* meaning;
    int colourIndex;
};
const Row kRows[] = {
    {u"一", u"one", 0},          {u"二", u"two", 3},         {u"三", u"three", 1},
    {u"四", u"four", 0},         {u"五", u"five", 2},        {u"六", u"six; a long meaning that does not fit", 0},
};

class PairListTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        gHeard.clear();
        // As the Add Word window makes its result list.
        create(list, host, 10, 94, 220, 63, onAction);
        addColour(list, 0xA5A5A5);
        addColour(list, 0x000080);
        addColour(list, 0x0000DC);
        watchKeys(list);
    }
    void TearDown() override {
        destroy(list);
        ListsTest::TearDown();
    }
    void fill(int count) {
        setRedraw(list, 0);
        for (int i = 0; i < count; ++i) addItem(list, kRows[i].hanzi, kRows[i].meaning, kRows[i].colourIndex);
        setRedraw(list, 1);
        pump();
    }
    Point row(int index, int x = 60) {
        Rect r = listItemRect(list.list, index);
        return onScreen(list.list, x, (r.top + r.bottom) / 2);
    }
    // (text, colour) of every text the list shows, from the top.
    std::vector<std::pair<std::u16string, Color>> shown() {
        paintPendingWindows();
        std::vector<std::pair<std::u16string, Color>> out;
        for (const ShownText& t : shownTexts(list.list)) out.emplace_back(t.text, t.color);
        return out;
    }

    PairList list;
};

TEST_F(PairListTest, ColumnsAndColours) {
    EXPECT_EQ(listColumnWidth(list.list, 0), 40);
    EXPECT_EQ(listColumnWidth(list.list, 1), 220 - verticalScrollBarWidth() - 40 - 12);
    fill(3);
    // Index 0 shows its meaning in grey; index 3 and 1 colour both columns.
    std::vector<std::pair<std::u16string, Color>> expected{
        {u"一", 0x000080}, {u"one", 0x808080}, {u"二", 0x0000DC},
        {u"two", 0x0000DC}, {u"三", 0xA5A5A5}, {u"three", 0xA5A5A5}};
    EXPECT_EQ(shown(), expected);
}

TEST_F(PairListTest, NothingIsDrawnWhileRedrawIsOff) {
    setRedraw(list, 0);
    addItem(list, u"一", u"one", 0);
    addItem(list, u"二", u"two", 0);
    pump();
    EXPECT_TRUE(shown().empty());
    setRedraw(list, 1);
    EXPECT_EQ(shown().size(), 4u);
    // With redraw on, every added row shows at once.
    addItem(list, u"三", u"three", 0);
    EXPECT_EQ(shown().size(), 6u);
}

TEST_F(PairListTest, TapsReportTheHanziAndDoubleTapsNothingMore) {
    fill(4);
    Point p = row(1);
    tap(p.x, p.y);
    tap(p.x, p.y);  // a double tap: only the first tap acts
    ASSERT_EQ(gHeard.size(), 1u);
    EXPECT_EQ(gHeard[0].item, 1);
    EXPECT_EQ(gHeard[0].text, u"二");
    EXPECT_EQ(selection(list), 1);
}

TEST_F(PairListTest, ScrollsWithoutMovingToTheNewRow) {
    fill(6);
    EXPECT_TRUE(listHasScrollBar(list.list));
    EXPECT_EQ(listTopIndex(list.list), 0);
    // The hanzi and meaning columns end where the scroll bar begins.
    EXPECT_EQ(listItemRect(list.list, 0).right, 220 - 12 - verticalScrollBarWidth());
}

TEST_F(PairListTest, Golden) {
    fill(6);
    expectHostMatchesGolden("pair_list_fresh");
    Point p = row(0);
    tap(p.x, p.y);
    keyDown(KeyControl, ModControl);
    p = row(2);
    tap(p.x, p.y);
    keyUp(KeyControl, 0);
    expectHostMatchesGolden("pair_list_focused");
    // The selection stays in sight without the focus.
    setFocus(host);
    expectHostMatchesGolden("pair_list_unfocused");
}

}  // namespace
