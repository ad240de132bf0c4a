#pragma once
// The system's debug output: one line of text per call. The shell routes it
// to the platform (the script driver's `debug` lines, and standard error when
// the learner asks for it with PENVESTA_DEBUG=1). Without a handler the lines
// go nowhere: a program run from a terminal stays quiet.

using DebugOutputHandler = void (*)(const char* text);

void debugOutput(const char* text);
void setDebugOutputHandler(DebugOutputHandler handler);  // null: the lines go nowhere
