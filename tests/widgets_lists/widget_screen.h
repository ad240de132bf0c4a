#pragma once
// A headless device screen with one host window (the main window's place,
// striped like the main screen) for the controls under test, input helpers
// and golden screenshots.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/bitmap_library.h"
#include "platform/input.h"
#include "platform/window.h"

class WidgetScreen : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Delivers everything waiting, as the message loop would.
    void pump();
    // Stylus and keys at device screen coordinates; each delivers at once.
    void down(int x, int y);
    void move(int x, int y);
    void up(int x, int y);
    void tap(int x, int y);
    void key(int code, int modifiers = 0);
    void keyDown(int code, int modifiers = 0);
    void keyUp(int code, int modifiers = 0);
    // Moves the virtual clock on, delivering due timers.
    void advance(int milliseconds);

    // The composed screen after every pending paint.
    Color screenPixel(int x, int y);
    // Compares the screen rectangle with golden/NAME.png: a missing golden
    // image is written (review and commit it), a mismatch leaves NAME_err.png.
    void expectGolden(const std::string& name, const Rect& screenRect);

    Window host = Window::None;  // (0, 26, 240, 294), like the main window
    BitmapLibrary* skins = nullptr;
};

// Screen coordinates of a point in a window's client area.
Point onScreen(Window window, int x, int y);
