#pragma once
// The script that drives a headless run (see docs/platform.md for the format).
// The headless backend takes the next command whenever the program waits for
// input: in its message loop and in the sleeps of modal wait loops.
#include <string>

// Opens the script: a file, or "-" for standard input (read one command at a
// time, every answer flushed before the next is read). False with a message
// when the file cannot be read.
bool openScript(const std::string& path, std::string& error);
// The host's name, in front of the message of a command that fails.
void setScriptName(const std::string& name);
// Something to run when the run ends (removing the temporary program directory).
void setScriptCleanup(void (*cleanup)());
// How the run ends: by default the process exits with the code. Tests give a
// handler that leaves by throwing; a handler that returns is followed by the exit.
void setScriptEndHandler(void (*handler)(int exitCode));

// Runs commands until one gives the program something to do (input, time)
// or the script ends, which ends the process.
void runScriptStep();

// The program ended by itself (its message loop returned). Ends the process:
// 0 when no command of the script is left, 1 with a message naming the first
// command that could not run.
[[noreturn]] void scriptProgramEnded(int programExitCode);

// The scale a word names for "shot FILE SCALE" (or --shot-scale); 0 when the
// word is not a whole number from 1 to the largest scale.
int shotScale(const std::string& word);

// Prints "KIND TEXT" as one line of the run's output.
void printScriptEvent(const std::string& kind, const std::string& text);
