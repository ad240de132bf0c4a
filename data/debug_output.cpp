#include "data/debug_output.h"

#include <cstdio>

namespace {
DebugOutputHandler gHandler = nullptr;
}

void debugOutput(const char* text) {
    if (gHandler) {
        gHandler(text);
        return;
    }
    std::fputs(text, stderr);
}

void setDebugOutputHandler(DebugOutputHandler handler) { gHandler = handler; }
