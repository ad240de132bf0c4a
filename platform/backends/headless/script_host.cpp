/*
 * Turns a command line into one scripted run on the headless backend. Arguments are parsed first,
 * then the script is opened, and only then is a program directory copied if none was named, so a
 * wrong command line or unreadable script leaves nothing behind in /tmp. The copy's path is kept
 * in a file-wide variable because the cleanup handler, which takes no arguments, has to find it
 * when the script ends the process.
 */
#include "platform/backends/headless/script_host.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/backend.h"
#include "platform/backends/headless/script_driver.h"
#include "platform/learner_directory.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

// Empty unless this run made its own copy; a directory named on the command line is never stored
// here, so cleanup cannot delete it.
std::string gTemporaryDirectory;

void removeTemporaryDirectory() {
    if (gTemporaryDirectory.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(gTemporaryDirectory, ignored);
}

// The end of a script leaves the process at once, without the program's own
// end: let go of its single-instance claim (the lock and socket files), and
// remove the temporary program directory.
void endOfRun() {
    releaseSingleInstance();
    removeTemporaryDirectory();
}

int usage(const char* name) {
    std::fprintf(stderr,
                 "usage: %s [--dir DIR | [--program-dir DIR] [--data-dir DIR]] [--screen WxH] [--shot-scale N] "
                 "[--no-cjk-font] SCRIPT\n",
                 name);
    return 2;
}

// A fresh copy of the build's program directory, so runs never share files.
bool copyProgramDirectory(const char* name, const std::string& source, std::string& directory) {
    std::string pattern = std::string("/tmp/") + name + "-XXXXXX";
    if (!mkdtemp(pattern.data())) return false;
    // Recorded before copying starts, so that a copy that fails halfway can still be removed by
    // the caller.
    gTemporaryDirectory = pattern;
    std::error_code error;
    std::filesystem::copy(source, gTemporaryDirectory,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_symlinks,
                          error);
    if (error) return false;
    directory = gTemporaryDirectory + "/";
    return true;
}

}  // namespace

int runScriptHost(int argc, char** argv, const char* name, const std::string& defaultProgramDirectory,
                  ScriptHostProgram program) {
    Size screen{240, 320};
    std::string programDirectory;
    std::string learnerDirectory;
    bool learnerDirectoryOfTheDesktop = false;
    std::string script;
    bool hideChineseFont = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--dir" && i + 1 < argc) {
            programDirectory = argv[++i];
        } else if (arg == "--program-dir" && i + 1 < argc) {
            programDirectory = argv[++i];
            learnerDirectoryOfTheDesktop = true;
        } else if (arg == "--data-dir" && i + 1 < argc) {
            learnerDirectory = argv[++i];
        } else if (arg == "--screen" && i + 1 < argc) {
            int w = 0, h = 0;
            // Both numbers must be read and be at least 1: "240x320" passes, "240" yields one
            // number and "0x320" a zero width, and both end in the usage message.
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w < 1 || h < 1) return usage(name);
            screen = Size{w, h};
        } else if (arg == "--shot-scale" && i + 1 < argc) {
            int scale = shotScale(argv[++i]);
            if (scale == 0) return usage(name);
            keepScale(scale);
        } else if (arg == "--no-cjk-font") {
            // The first word that is not an option becomes the script. A second one, an unknown
            // option, or an option missing its value at the end falls through to usage.
            hideChineseFont = true;
        } else if (script.empty() && (arg == "-" || arg[0] != '-')) {
            script = arg;
        } else {
            return usage(name);
        }
    }
    if (script.empty()) return usage(name);
    // With --dir or a fresh copy the learner's directory stays empty, which tells the program to
    // keep those files beside its own.
    if (learnerDirectoryOfTheDesktop && learnerDirectory.empty()) {
        learnerDirectory = defaultLearnerDirectory();
        if (learnerDirectory.empty()) {
            std::fprintf(stderr, "%s: no home directory for the learner's files\n", name);
            return 1;
        }
    }
    std::string error;
    setScriptName(name);
    if (!openScript(script, error)) {
        std::fprintf(stderr, "%s: %s\n", name, error.c_str());
        return 1;
    }
    if (programDirectory.empty()) {
        if (!copyProgramDirectory(name, defaultProgramDirectory, programDirectory)) {
            std::fprintf(stderr, "%s: cannot copy the program directory %s\n", name,
                         defaultProgramDirectory.c_str());
            removeTemporaryDirectory();
            return 1;
        }
    }
    // Must be set before the program starts, since the script can end the process from inside it.
    setScriptCleanup(endOfRun);
    text::setChineseFontHidden(hideChineseFont);
    setAudioEnabled(false);
    int code = program(headlessBackend(), screen, programDirectory, learnerDirectory);
    // Does not return, so no return statement follows.
    scriptProgramEnded(code);
}
