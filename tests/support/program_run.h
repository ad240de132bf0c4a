#pragma once
// The whole-program side of the test host: the program (penvesta-script, or
// another script host such as the widget tests' dialogs_host) runs as a
// separate process on a script, on the virtual clock of its headless
// backend. Its output lines are the script's echoes and the program's events
// ("sound 1", "messagebox ...", "debug ..."); `tree FILE` and `shot FILE`
// leave the window tree and the screen behind (tests/support/window_tree.h,
// tests/support/golden_image.h).
#include <string>
#include <vector>

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// penvesta-script of this build.
extern const char* const kScriptProgram;

// Runs the script text (written to a file) with the given extra arguments.
ProgramRun runScript(const std::string& script, const std::string& arguments = "");
// The same with another script host.
ProgramRun runScriptOn(const std::string& program, const std::string& script, const std::string& arguments = "");
// A fresh temporary directory for output files, ending with "/".
std::string scratchDirectory();

// The output split into lines.
std::vector<std::string> outputLines(const std::string& out);
// The lines of the output that start with `kind` and a blank.
std::vector<std::string> eventLines(const std::string& out, const std::string& kind);

// penvesta-script reading its commands from a pipe ("-"), for talking to it.
struct InteractiveRun {
    explicit InteractiveRun(const std::string& arguments = "");
    ~InteractiveRun();
    InteractiveRun(const InteractiveRun&) = delete;
    InteractiveRun& operator=(const InteractiveRun&) = delete;

    void send(const std::string& lines);
    std::string receiveLine();  // empty at the end of the output
    // Runs script commands and returns the lines they printed, read up to an
    // echoed end marker, without line breaks. A command that fails ends the
    // program: that fails the test, sets `ended` and returns the lines so far.
    std::vector<std::string> exec(const std::string& commands);
    int finish();               // closes its input and returns the exit code

    int pid = -1;
    int input = -1;
    void* output = nullptr;  // FILE*
    bool ended = false;      // the program ended during exec()
};
