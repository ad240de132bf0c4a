// Every list and drop-down state on one screen: the Learning List where the
// main screen has it, the Add Word result list where that window has it,
// and tone boxes as the tones exercise lays them out.
#include "lists_fixture.h"
#include "widgets/lists/drop_down_box.h"
#include "widgets/lists/pair_list.h"
#include "widgets/lists/text_list.h"

namespace {

void ignoreList(int, const char16_t*) {}
void ignorePick(int, int) {}

TEST_F(ListsTest, Gallery) {
    TextList learning;
    create(learning, host, 8, 8, 55, 177, ignoreList);
    watchKeys(learning);
    addColour(learning, 0xFF0000);
    for (const char16_t* hanzi : {u"人", u"大", u"學", u"中", u"食", u"小", u"山", u"水", u"火", u"木"})
        addItem(learning, hanzi, 0);

    PairList results;
    create(results, host, 73, 8, 160, 63, ignoreList);
    addColour(results, 0xA5A5A5);
    addColour(results, 0x000080);
    addColour(results, 0x0000DC);
    watchKeys(results);
    setRedraw(results, 0);
    addItem(results, u"人", u"person", 3);
    addItem(results, u"大", u"big, great", 0);
    addItem(results, u"學", u"to study, learn", 1);
    addItem(results, u"中", u"middle, centre", 0);
    setRedraw(results, 1);

    DropDownBox tones[4];
    const int selected[4] = {0, 2, 1, -1};
    for (int i = 0; i < 4; ++i) {
        create(tones[i], host, 80 + 38 * i, 90, 28, 22, ignorePick, selected[i], 0);
        for (const char16_t* tone : {u"1", u"2", u"3", u"4", u"5"}) addItem(tones[i], tone);
    }
    setEnabled(tones[2], 0);
    DropDownBox open;
    create(open, host, 80, 130, 28, 22, ignorePick, 3, 0);
    for (const char16_t* tone : {u"1", u"2", u"3", u"4", u"5"}) addItem(open, tone);
    pump();

    // The Learning List keeps row 2 selected without the focus; the results
    // have the focus with two rows selected; one tone box is open.
    Point p = onScreen(learning.list, 10, listItemRect(learning.list, 7).top + 10);
    tap(p.x, p.y);
    p = onScreen(results.list, 60, 8);
    tap(p.x, p.y);
    keyDown(KeyControl, ModControl);
    p = onScreen(results.list, 60, 40);
    tap(p.x, p.y);
    keyUp(KeyControl, 0);
    p = onScreen(tones[1].window, 8, 8);
    move(p.x, p.y);
    p = onScreen(open.window, 8, 8);
    down(p.x, p.y);
    p = onScreen(open.popup, 8, 2 + 15 * 1 + 7);
    move(p.x, p.y);
    expectHostMatchesGolden("lists_gallery");
    up(p.x, p.y);

    for (DropDownBox& box : tones) destroy(box);
    destroy(open);
    destroy(results);
    destroy(learning);
}

}  // namespace
