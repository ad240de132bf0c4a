// penvesta-script: the program on the headless backend, driven by a script.
//   penvesta-script [--dir PROGRAM_DIR] [--screen WxH] [--no-cjk-font] SCRIPT
#include "platform/backends/headless/script_host.h"
#include "shell/program.h"

namespace {

int runProgram(const Backend* backend, Size screen, const std::string& programDirectory) {
    ProgramOptions options;
    options.backend = backend;
    options.screen = screen;
    options.programDirectory = programDirectory;
    return runPenvesta(options);
}

}  // namespace

int main(int argc, char** argv) { return runScriptHost(argc, argv, "penvesta-script", PENV_APP_DIR, runProgram); }
