#pragma once
// The headless screen of the test host with a window class that records
// every message it gets.
#include <string>
#include <vector>

#include "tests/support/headless_test.h"

struct Logged {
    Window window;
    Msg msg;
    std::intptr_t a;
    std::intptr_t b;
};

class PlatformTest : public HeadlessTest {
protected:
    PlatformTest() { useScriptBackend = true; }
    void SetUp() override;
    void TearDown() override;

    // A visible window of the recording class.
    Window makeWindow(unsigned style, int x, int y, int width, int height, Window parent = Window::None,
                      std::intptr_t id = 0);
    // The recorded messages of one kind, in order.
    std::vector<Logged> logged(Msg msg) const;
    std::vector<Logged> loggedFor(Window w) const;
    void clearLog();
};

// The record, shared with procedures the tests install themselves.
std::vector<Logged>& messageLog();
std::intptr_t recordingProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b);
constexpr char kRecordingClass[] = "TestRecorder";
