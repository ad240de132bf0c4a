#pragma once
// A headless window system with the skin library loaded and the classes of
// the controls declared, a striped host window to put them in, and helpers to
// feed the stylus, move the virtual clock and compare golden screenshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bitmap_library.h"
#include "platform/backend.h"
#include "platform/input.h"
#include "platform/inspect.h"
#include "platform/surface.h"
#include "platform/window.h"

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Delivers everything that is waiting, as the message loop would.
    void pump();
    // Screen coordinates.
    void down(int x, int y);
    void move(int x, int y);
    void up(int x, int y);
    void tap(int x, int y);
    // The host's client coordinates.
    void tapHost(int x, int y) { tap(x, y + kHostTop); }
    // Moves the virtual clock on by `ms`, delivering every timer on its way.
    void advance(int ms);
    // The window's pixels as it shows them now, in its own coordinates.
    Color windowPixel(Window window, int x, int y);
    // Compares the host window's part of the screen with golden/NAME.png (made
    // when missing; NAME_err.png is left beside it on a mismatch).
    void expectHostMatchesGolden(const std::string& name);

    const BitmapLibrary* skins() const { return skinLibrary_; }

    static constexpr int kHostTop = 26;
    Window host = Window::None;

private:
    BitmapLibrary* skinLibrary_ = nullptr;
};

// Program events reported since the test began ("sound 2", ...).
std::vector<std::string>& reportedEvents();
// Sleeps of the user-interface thread since the test began, in milliseconds.
std::vector<int>& interfaceSleeps();
