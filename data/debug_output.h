#pragma once
// The system's debug output: one line of text per call. The shell routes it
// to the platform (standard error, or the script driver's `debug` lines).

using DebugOutputHandler = void (*)(const char* text);

void debugOutput(const char* text);
void setDebugOutputHandler(DebugOutputHandler handler);  // null restores standard error
