#pragma once
// A headless window system with the skin libraries loaded and a striped host
// window, for in-process tests of single controls.
#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/bitmap_library.h"
#include "platform/input.h"
#include "platform/window.h"

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Delivers everything that is waiting, as a message loop would.
    void pump();
    void tap(int screenX, int screenY);
    void typeText(std::u16string_view text);
    void key(int code, int modifiers = 0);
    // Paints what needs painting.
    void settle();

    Window host = Window::None;  // (0, 26, 240, 268), striped
    BitmapLibrary* skins = nullptr;
};
