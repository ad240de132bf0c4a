#pragma once
// Runs penvesta-script as a separate process.
#include <string>

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the script text (written to a file) with the given extra arguments.
ProgramRun runScript(const std::string& script, const std::string& arguments = "");
// A fresh temporary directory for output files, ending with "/".
std::string scratchDirectory();
