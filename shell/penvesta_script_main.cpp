// penvesta-script: the program on the headless backend, driven by a script.
//   penvesta-script [--dir PROGRAM_DIR] [--screen WxH] [--no-cjk-font] SCRIPT
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/backends/headless/script_driver.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "shell/program.h"

namespace {

std::string gTemporaryDirectory;

void removeTemporaryDirectory() {
    if (gTemporaryDirectory.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(gTemporaryDirectory, ignored);
}

int usage() {
    std::fprintf(stderr, "usage: penvesta-script [--dir PROGRAM_DIR] [--screen WxH] [--no-cjk-font] SCRIPT\n");
    return 2;
}

// A fresh copy of the build's program directory, so runs never share files.
bool copyProgramDirectory(std::string& directory) {
    char pattern[] = "/tmp/penvesta-script-XXXXXX";
    if (!mkdtemp(pattern)) return false;
    gTemporaryDirectory = pattern;
    std::error_code error;
    std::filesystem::copy(PENV_APP_DIR, gTemporaryDirectory,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_symlinks,
                          error);
    if (error) return false;
    directory = gTemporaryDirectory + "/";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    ProgramOptions options;
    options.backend = headlessBackend();
    std::string script;
    bool hideChineseFont = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--dir" && i + 1 < argc) {
            options.programDirectory = argv[++i];
        } else if (arg == "--screen" && i + 1 < argc) {
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w < 1 || h < 1) return usage();
            options.screen = Size{w, h};
        } else if (arg == "--no-cjk-font") {
            hideChineseFont = true;
        } else if (script.empty() && (arg == "-" || arg[0] != '-')) {
            script = arg;
        } else {
            return usage();
        }
    }
    if (script.empty()) return usage();
    std::string error;
    if (!openScript(script, error)) {
        std::fprintf(stderr, "penvesta-script: %s\n", error.c_str());
        return 1;
    }
    if (options.programDirectory.empty()) {
        if (!copyProgramDirectory(options.programDirectory)) {
            std::fprintf(stderr, "penvesta-script: cannot copy the program directory %s\n", PENV_APP_DIR);
            removeTemporaryDirectory();
            return 1;
        }
        setScriptCleanup(removeTemporaryDirectory);
    }
    text::setChineseFontHidden(hideChineseFont);
    setAudioEnabled(false);
    int code = runPenvesta(options);
    scriptProgramEnded(code);
}
