/*
 * Runs a script in a separate process through the shell, with its output and errors sent to files
 * that are read back afterwards.
 */
#include "run_program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string slurp(const std::string& path) {
    // A file that cannot be opened gives an empty string.
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::string scratchDirectory() {
    char pattern[] = "/tmp/penv-script-test-XXXXXX";
    if (!mkdtemp(pattern)) return "/tmp/";
    return std::string(pattern) + "/";
}

ProgramRun runScript(const std::string& script, const std::string& arguments) {
    std::string dir = scratchDirectory();
    // The temporary stream closes at the end of this statement, so the script is completely
    // written before the program starts.
    std::ofstream(dir + "script.txt") << script;
    std::string command = std::string(PENV_SCRIPT_PROGRAM) + " " + arguments + " " + dir + "script.txt >" + dir +
                          "out.txt 2>" + dir + "err.txt";
    int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = slurp(dir + "out.txt");
    run.err = slurp(dir + "err.txt");
    std::system(("rm -rf " + dir).c_str());
    return run;
}
