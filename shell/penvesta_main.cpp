// penvesta: the program on the desktop (installed as penvesta-chinese).
//   penvesta-chinese [--data-dir DIR] [--help] [--version]
#include "platform/learner_directory.h"
#include "shell/command_line.h"
#include "shell/program.h"
#include "shell/program_identity.h"

int main(int argc, char** argv) {
    // --help names the directories, which are named after the program.
    installProgramIdentity();
    CommandLine line;
    int exitCode = 0;
    if (!runsAfterCommandLine(argc, argv, line, exitCode)) return exitCode;
    ProgramOptions options;
    options.backend = sdlBackend();
    options.learnerDirectory = line.dataDirectory;
    const std::string cache = defaultCacheDirectory();
    if (!cache.empty()) options.glyphFile = cache + "glyphs";
    return runPenvesta(options);
}
