#pragma once
// The widget tests' headless screen and striped host window
// (tests/widgets_controls/widget_fixture.h) with the list view and drop-down
// classes declared, and the keys the lists react to.
#include "tests/widgets_controls/widget_fixture.h"

class ListsTest : public WidgetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Key down and up (to the focus window), each delivered at once.
    void key(int code, int modifiers = 0);
    void keyDown(int code, int modifiers = 0);
    void keyUp(int code, int modifiers = 0);
};

// Screen coordinates of a point in a window's client area.
Point onScreen(Window window, int x, int y);
