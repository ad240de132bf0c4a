/*
 * Runs the script program for tests, either once on a whole script or as a child process that
 * takes commands one at a time. A single run passes script, output and errors through files in a
 * scratch directory. An interactive run uses two pipes and marks the end of each answer with an
 * echoed line.
 */
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

const char* const kScriptProgram = PENV_SCRIPT_PROGRAM;

namespace {

// A file that cannot be opened reads as an empty string.
std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::string scratchDirectory() {
    // A writable array, because mkdtemp puts the chosen name in place of the X's.
    char pattern[] = "/tmp/penv-script-test-XXXXXX";
    if (!mkdtemp(pattern)) return "/tmp/";
    return std::string(pattern) + "/";
}

ProgramRun runScript(const std::string& script, const std::string& arguments) {
    return runScriptOn(kScriptProgram, script, arguments);
}

ProgramRun runScriptOn(const std::string& program, const std::string& script, const std::string& arguments) {
    std::string dir = scratchDirectory();
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the program starts.
    std::ofstream(dir + "script.txt") << script;
    // The shell splits the arguments, so one string can carry several options.
    std::string command = program + " " + arguments + " " + dir + "script.txt >" + dir +
                          "out.txt 2>" + dir + "err.txt";
    int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = slurp(dir + "out.txt");
    run.err = slurp(dir + "err.txt");
    std::system(("rm -rf " + dir).c_str());
    return run;
}

std::vector<std::string> outputLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> eventLines(const std::string& out, const std::string& kind) {
    std::vector<std::string> lines;
    // The space after the kind keeps "move" from matching "moved 1".
    for (const std::string& line : outputLines(out))
        if (line.rfind(kind + " ", 0) == 0) lines.push_back(line);
    return lines;
}

InteractiveRun::InteractiveRun(const std::string& arguments) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
    pid = fork();
    if (pid == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        // If the child kept this write end, its own input would never reach an end when the parent
        // closes.
        close(toChild[1]);
        close(fromChild[0]);
        // With exec the program replaces the shell, so pid and the exit status are the program's
        // own.
        std::string command = std::string("exec ") + kScriptProgram + " " + arguments + " -";
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toChild[0]);
    // The parent must let go of the child's write end, or reading would not see the end of output
    // after the child exits.
    close(fromChild[1]);
    input = toChild[1];
    output = fdopen(fromChild[0], "r");
}

InteractiveRun::~InteractiveRun() {
    if (pid > 0) finish();
}

void InteractiveRun::send(const std::string& lines) {
    if (input >= 0 && write(input, lines.data(), lines.size()) != ssize_t(lines.size())) close(input);
}

std::string InteractiveRun::receiveLine() {
    char buffer[1024] = {};
    // The newline is kept, so a blank line is "\n" and only the end of output gives an empty
    // string. A line over 1023 characters arrives in pieces.
    if (!output || !std::fgets(buffer, sizeof buffer, static_cast<FILE*>(output))) return std::string();
    return buffer;
}

std::vector<std::string> InteractiveRun::exec(const std::string& commands) {
    // The leading newline ends the last command, so the marker is a command of its own.
    send(commands + "\necho @@end\n");
    std::vector<std::string> lines;
    for (;;) {
        std::string line = receiveLine();
        if (line.empty()) {
            ended = true;
            ADD_FAILURE() << "the program ended during: " << commands;
            return lines;
        }
        while (!line.empty() && line.back() == '\n') line.pop_back();
        if (line == "@@end") return lines;
        lines.push_back(line);
    }
}

int InteractiveRun::finish() {
    // Closing the input first lets a program waiting for commands see their end; waiting for it
    // before that could block for good.
    if (input >= 0) close(input);
    input = -1;
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    pid = -1;
    if (output) std::fclose(static_cast<FILE*>(output));
    output = nullptr;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
