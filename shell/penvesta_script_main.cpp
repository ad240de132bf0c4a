// penvesta-script: the program on the headless backend, driven by a script.
//   penvesta-script [--dir DIR | [--program-dir DIR] [--data-dir DIR]] [--screen WxH] [--no-cjk-font] SCRIPT
#include "platform/backends/headless/script_host.h"
#include "shell/program.h"
#include "shell/program_identity.h"

namespace {

int runProgram(const Backend* backend, Size screen, const std::string& programDirectory,
               const std::string& learnerDirectory) {
    ProgramOptions options;
    options.backend = backend;
    options.screen = screen;
    options.programDirectory = programDirectory;
    options.learnerDirectory = learnerDirectory;
    return runPenvesta(options);
}

}  // namespace

int main(int argc, char** argv) {
    // Before the host reads the command line: --program-dir asks for the
    // learner directory named after the program.
    installProgramIdentity();
    return runScriptHost(argc, argv, "penvesta-script", PENV_APP_DIR, runProgram);
}
