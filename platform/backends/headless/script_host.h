#pragma once
// The front of every program run by a script on the headless backend: the
// real program (penvesta-script) and the test hosts that show single windows.
//   NAME [--dir DIR | [--program-dir DIR] [--data-dir DIR]] [--screen WxH] [--no-cjk-font] SCRIPT
#include <string>

#include "platform/backend.h"

// Runs the program on the headless backend and returns its exit code.
// `learnerDirectory` empty: the learner's files are in the program directory.
using ScriptHostProgram = int (*)(const Backend* backend, Size screen, const std::string& programDirectory,
                                  const std::string& learnerDirectory);

// Reads the command line, opens the script, hides the Chinese font on
// --no-cjk-font, silences audio and runs `program` on these directories:
//   --dir DIR          everything in DIR (program files and learner's files);
//   --program-dir DIR  the program files of DIR as they are (not copied), the
//                      learner's files where the desktop program keeps them
//                      ($XDG_DATA_HOME/NAME/ of the installed identity) or in --data-dir;
//   --data-dir DIR     the learner's files in DIR;
//   none of them       everything in a fresh copy of `defaultProgramDirectory`
//                      (also the program files of a run with --data-dir alone).
// Never returns when the program runs (the script
// decides the exit code); returns 1 or 2 when the command line or the script
// is wrong.
int runScriptHost(int argc, char** argv, const char* name, const std::string& defaultProgramDirectory,
                  ScriptHostProgram program);
