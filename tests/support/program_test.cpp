/*
 * Starts the program on a test's own directory and stops it again if a main window came up.
 */
#include "tests/support/program_test.h"

#include "shell/program.h"

Window ProgramTest::startProgram() {
    ProgramOptions options;
    options.backend = testBackend();
    options.programDirectory = dir.path;
    main = startPenvesta(options);
    return main;
}

void ProgramTest::TearDown() {
    if (main == Window::None) return;
    destroyWindow(main);
    stopPenvesta();
}
