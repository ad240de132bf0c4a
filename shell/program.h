#pragma once
// The program's entry: start-up, the message loop and the end.
#include <string>

#include "platform/backend.h"

struct ProgramOptions {
    const Backend* backend = nullptr;
    Size screen{240, 320};
    // The directory the program's files are read from; empty = beside the
    // executable, or <prefix>/share/penvesta-chinese/ when installed.
    std::string programDirectory;
    // The directory of the learner's files; empty = the program directory
    // when one is given above (tests: one directory holds everything), else
    // the learner's data directory, $XDG_DATA_HOME/penvesta-chinese/.
    std::string learnerDirectory;
    // Where the glyphs a run renders are kept for the next start; empty:
    // none are kept (the script driver and the tests).
    std::string glyphFile;
};

// Runs the program; returns the exit code of the quit message, or, when the
// start-up ended early: 0 when another program of the same learner was
// brought forward or the learner chose to end at a start-up question, 1 for
// every failure (no window could be opened, the character database or a
// learner file cannot be read, a holder of the lock that does not answer),
// each said on standard error.
int runPenvesta(const ProgramOptions& options);

// The three stages of runPenvesta, for tests and benchmarks. startPenvesta
// runs the start-up up to the shown main window and returns it (None when
// the start-up ended early; then nothing needs stopping).
Window startPenvesta(const ProgramOptions& options);
int runMessageLoop(Window mainWindow);
void stopPenvesta();
