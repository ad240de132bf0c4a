#pragma once
// A headless window system for one test, and a window class that records
// every message it gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/window.h"

struct Logged {
    Window window;
    Msg msg;
    std::intptr_t a;
    std::intptr_t b;
};

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Delivers everything that is waiting, as a message loop would.
    void pump();
    // A visible window of the recording class.
    Window makeWindow(unsigned style, int x, int y, int width, int height, Window parent = Window::None,
                      std::intptr_t id = 0);
    void tap(int x, int y);
    // The recorded messages of one kind, in order.
    std::vector<Logged> logged(Msg msg) const;
    std::vector<Logged> loggedFor(Window w) const;
    void clearLog();
};

// The record, shared with procedures the tests install themselves.
std::vector<Logged>& messageLog();
std::intptr_t recordingProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b);
constexpr char kRecordingClass[] = "TestRecorder";
