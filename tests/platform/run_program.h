#pragma once
// Runs penvesta-script as a separate process.
#include <string>
#include <vector>

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the script text (written to a file) with the given extra arguments.
ProgramRun runScript(const std::string& script, const std::string& arguments = "");
// A fresh temporary directory for output files, ending with "/".
std::string scratchDirectory();

// penvesta-script reading its commands from a pipe ("-"), for talking to it.
struct InteractiveRun {
    explicit InteractiveRun(const std::string& arguments = "");
    ~InteractiveRun();
    void send(const std::string& lines);
    std::string receiveLine();  // empty at the end of the output
    // Sends script commands and returns the event lines they printed, without
    // their line ends. A command that fails ends the program: then `ended`
    // is set and the lines so far are returned.
    std::vector<std::string> exec(const std::string& commands, bool& ended);
    int finish();               // closes its input and returns the exit code

    int pid = -1;
    int input = -1;
    void* output = nullptr;  // FILE*
};
