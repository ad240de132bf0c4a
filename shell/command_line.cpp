/*
 * Turns the program's arguments into a CommandLine and answers those that do not start the
 * program. runsAfterCommandLine has readCommandLine parse everything first, then prints the help,
 * the version or the error and sets the exit code. Parsing itself prints nothing.
 */
#include "shell/command_line.h"

#include "shell/program_directories.h"

#ifndef PENV_VERSION
// Stands in when the build defines no version.
#define PENV_VERSION "unknown"
#endif

CommandLine readCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    // Returns a copy of the line as filled so far, with the action set to Wrong.
    auto wrong = [&line](const std::string& error) {
        line.action = CommandLineAction::Wrong;
        line.error = error;
        return line;
    };
    // Only noted during the loop, so that a wrong argument further on still wins: "--help --foo"
    // ends as Wrong.
    bool help = false, version = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--data-dir") {
            // The next argument is taken as it stands, even if it begins with dashes. When the
            // option is repeated, the last directory counts.
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) return wrong("--data-dir needs a directory");
            line.dataDirectory = arguments[++i];
        } else if (argument.rfind("--data-dir=", 0) == 0) {
            // 11 is the length of "--data-dir=", so "--data-dir=/tmp/x" gives "/tmp/x".
            line.dataDirectory = argument.substr(11);
            if (line.dataDirectory.empty()) return wrong("--data-dir needs a directory");
        } else {
            return wrong("unknown argument '" + argument + "'");
        }
    }
    // Help goes before version, whatever their order in the arguments.
    if (help) line.action = CommandLineAction::Help;
    else if (version) line.action = CommandLineAction::Version;
    return line;
}

void printHelp(std::FILE* out, const CommandLine& line) {
    // Uses the parsed directory, so "--data-dir DIR --help" reports the directories for DIR.
    ProgramDirectories directories = chooseDirectories("", line.dataDirectory);
    std::fprintf(out,
                 "Usage: penvesta-chinese [--data-dir DIR]\n"
                 "Learn 1000 common Chinese characters (hanzi): meaning, pinyin with tones\n"
                 "and stroke order, through a Learning List, five exercises and stroke practice.\n"
                 "\n"
                 "  --data-dir DIR  keep the learner's files (Learning List, scores, settings)\n"
                 "                  in DIR instead of $XDG_DATA_HOME/penvesta-chinese\n"
                 "  --help          show this help and exit\n"
                 "  --version       show the version and exit\n"
                 "\n"
                 "Environment:\n"
                 "  PENVESTA_DEBUG=1  write the program's debug lines (\"AuditLearningList >>> ...\")\n"
                 "                    to standard error\n"
                 "\n"
                 "Exit status: 0 when the program ran (or brought an already running copy\n"
                 "forward), 1 when it could not start; the reason is on standard error.\n"
                 "\n"
                 "Program files:   %s\n"
                 "Learner's files: %s\n",
                 directories.program.c_str(), directories.learner.c_str());
}

void printVersion(std::FILE* out) { std::fprintf(out, "penvesta-chinese %s\n", PENV_VERSION); }

bool runsAfterCommandLine(int argc, char** argv, CommandLine& line, int& exitCode) {
    // Skips the program name, and so needs argc to be at least 1.
    line = readCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case CommandLineAction::Run:
            // exitCode stays untouched here; the caller may read it only after false.
            return true;
        case CommandLineAction::Help:
            printHelp(stdout, line);
            exitCode = 0;
            return false;
        case CommandLineAction::Version:
            printVersion(stdout);
            exitCode = 0;
            return false;
        case CommandLineAction::Wrong:
            std::fprintf(stderr, "penvesta-chinese: %s\nTry 'penvesta-chinese --help'.\n", line.error.c_str());
            exitCode = 2;
            return false;
    }
    return false;
}
