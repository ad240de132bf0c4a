/*
 * Adds the list view and drop-down classes to the base fixture and pumps after each key event, so
 * a press is fully handled before its release is queued.
 */
#include "lists_fixture.h"

#include "widgets/drop_down_box.h"
#include "widgets/list_view.h"

void ListsTest::SetUp() {
    // The base comes first because it creates the host and opens the skins passed on below.
    WidgetTest::SetUp();
    setUpListViewClasses(host, skins());
    setUpDropDownClasses(host, skins());
    pump();
}

void ListsTest::TearDown() {
    // Released before the base fixture closes the skin library.
    releaseListViewClasses();
    releaseDropDownClasses();
    WidgetTest::TearDown();
}

void ListsTest::key(int code, int modifiers) {
    keyDown(code, modifiers);
    keyUp(code, modifiers);
}

void ListsTest::keyDown(int code, int modifiers) {
    inputKey(Msg::KeyDown, code, modifiers);
    pump();
}

void ListsTest::keyUp(int code, int modifiers) {
    inputKey(Msg::KeyUp, code, modifiers);
    pump();
}

Point onScreen(Window window, int x, int y) { return clientToScreen(window, Point{x, y}); }
