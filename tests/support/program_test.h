#pragma once
// The whole program in the test's own process: the real main window started
// on the headless screen of the test host (tests/support/headless_test.h) and
// a fresh program directory. The fixture writes the files it needs into
// `dir`, then calls startProgram(); the test drives the program with the
// host's stylus, keys and clock and calls its functions directly.
#include "tests/support/headless_test.h"
#include "tests/support/temp_directory.h"

class ProgramTest : public HeadlessTest {
protected:
    void SetUp() override {}  // the program starts the platform itself
    void TearDown() override;

    // Runs the start-up up to the shown main window (None when it ended early).
    Window startProgram();

    TempProgramDirectory dir;
    Window main = Window::None;
};
