#pragma once
// A window test: the headless screen (tests/support/headless_test.h) with a
// striped host window where the main window lies, the two resource libraries
// open and every class and shared image of the widget kit set up, as the
// program has them once its main window exists. The host stands in for the
// main window in the host table (widgets/window_host.h), so a window the main
// window would open (an exercise, Review, Add Word) can be opened alone on it;
// what the window asks of the main window is recorded in hostCalls(). A test
// puts controls or a window on the host, drives them and checks what they show.
#include <cstdint>
#include <string>
#include <vector>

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

    // What the windows asked of the main window through the host table since
    // the test began.
    struct HostCalls {
        std::vector<int> openExercise;  // setOpenExercise arguments, in order
        int sequenceSteps = 0;          // runExerciseSequence calls
        int refreshes = 0;              // refreshMainScreen calls
        int statisticsRepaints = 0;     // repaintStatistics calls
        std::vector<std::int32_t> appendedRows;  // appendCharacterRow ids
    };
    static HostCalls& hostCalls();

private:
    BitmapLibrary* skinLibrary_ = nullptr;
    BitmapLibrary* pictureLibrary_ = nullptr;
};
