#pragma once
// The front of every program run by a script on the headless backend: the
// real program (penvesta-script) and the test hosts that show single windows.
//   NAME [--dir PROGRAM_DIR] [--screen WxH] [--no-cjk-font] SCRIPT
#include <string>

#include "platform/backend.h"

// Runs the program on the headless backend and returns its exit code.
using ScriptHostProgram = int (*)(const Backend* backend, Size screen, const std::string& programDirectory);

// Reads the command line, opens the script, makes a fresh copy of
// `defaultProgramDirectory` unless --dir names one, hides the Chinese font on
// --no-cjk-font, silences audio and runs `program`. Never returns when the
// program runs (the script decides the exit code); returns 1 or 2 when the
// command line or the script is wrong.
int runScriptHost(int argc, char** argv, const char* name, const std::string& defaultProgramDirectory,
                  ScriptHostProgram program);
