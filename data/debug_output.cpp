/*
 * Forwards each text to one process-wide handler, dropping it while null.
 */
#include "data/debug_output.h"

namespace {
DebugOutputHandler gHandler = nullptr;
}

void debugOutput(const char* text) {
    if (gHandler) gHandler(text);
}

void setDebugOutputHandler(DebugOutputHandler handler) { gHandler = handler; }
