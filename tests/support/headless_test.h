#pragma once
// The in-process side of the test host: a 240x320 headless screen on the
// virtual clock for one test. The test makes its windows (or lets WindowTest
// make a host window with the widget kit ready, tests/support/window_test.h),
// feeds the stylus and keys, moves the clock and reads the pixels or compares
// them with a golden image. Nothing sleeps: time moves only in advance().
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/inspect.h"
#include "platform/surface.h"
#include "platform/window.h"

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Delivers everything that is waiting, as the message loop would (a quit
    // message ends the round and is left to no one).
    void pump();
    // The stylus, in screen coordinates; each event is delivered at once.
    void down(int x, int y);
    void move(int x, int y);
    void up(int x, int y);
    void tap(int x, int y);
    // Down at the first point, one move to the second, up there.
    void drag(int fromX, int fromY, int toX, int toY);
    // Keys go to the focus window; key() is a press and a release.
    void key(int code, int modifiers = 0);
    void keyDown(int code, int modifiers = 0);
    void keyUp(int code, int modifiers = 0);
    // The mouse wheel turned `notches` (positive: up) at a screen point.
    void wheel(int x, int y, int notches);
    // Each UTF-16 unit as a typed character.
    void typeText(std::u16string_view text);
    // Moves the virtual clock on by `ms`, delivering every timer and waking
    // every sleeping thread on its way.
    void advance(int ms);
    // Delivers what waits and paints what needs painting.
    void settle();
    // A point of a window's client area on the screen.
    static Point onScreen(Window window, int x, int y);
    // The window's pixel as the screen shows it now, in its client coordinates
    // (0 outside the screen).
    Color windowPixel(Window window, int x, int y);
    // The screen's pixels under the window's rectangle, compared with
    // golden/NAME.png (tests/support/golden_image.h).
    void expectWindowMatchesGolden(Window window, const std::string& name);

protected:
    // Set before SetUp runs (in the fixture's constructor) to let the program's
    // own headless backend print its events and take script steps when the
    // user-interface thread sleeps, as tests of the script driver need.
    bool useScriptBackend = false;
    // The backend the screen runs on, with the records above cleared; for a
    // fixture that starts the platform itself (ProgramTest).
    const Backend* testBackend();
};

// Program events reported since the test began ("sound 2", ...), and the
// sleeps of the user-interface thread in milliseconds (a modal wait or a
// short press: the test drives everything itself, so a sleep only leaves a
// trace here).
std::vector<std::string>& reportedEvents();
std::vector<int>& interfaceSleeps();
