#pragma once
// A window test: the headless screen (tests/support/headless_test.h) with a
// striped host window where the main window lies, the two resource libraries
// open and every class and shared image of the widget kit set up, as the
// program has them once its main window exists. A test puts controls or a
// window of its own on the host, drives them and checks what they show.
#include <string>

#include "platform/bitmap_library.h"
#include "tests/support/headless_test.h"

class WindowTest : public HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // The host's client coordinates.
    void tapHost(int x, int y) { tap(x, y + kHostTop); }
    // Compares the host's part of the screen with golden/NAME.png.
    void expectHostMatchesGolden(const std::string& name) { expectWindowMatchesGolden(host, name); }

    const BitmapLibrary* skins() const { return skinLibrary_; }     // "ag.dll"
    const BitmapLibrary* pictures() const { return pictureLibrary_; }  // "picmain.dll"

    // Below the device's title bar, down to the bottom of the screen.
    static constexpr int kHostTop = 26;
    static constexpr int kHostHeight = 294;
    Window host = Window::None;

private:
    BitmapLibrary* skinLibrary_ = nullptr;
    BitmapLibrary* pictureLibrary_ = nullptr;
};
