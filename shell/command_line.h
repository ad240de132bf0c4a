#pragma once
// The desktop program's command line:
//   penvesta-chinese [--data-dir DIR] [--help] [--version]
#include <cstdio>
#include <string>
#include <vector>

enum class CommandLineAction { Run, Help, Version, Wrong };

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    std::string dataDirectory;  // --data-dir: the learner's files go there
    std::string error;          // what is wrong, for CommandLineAction::Wrong
};

CommandLine readCommandLine(const std::vector<std::string>& arguments);  // without the program name

// What --help and --version print. The help names the directories a run
// with this command line would use.
void printHelp(std::FILE* out, const CommandLine& line);
void printVersion(std::FILE* out);

// Reads the command line and answers --help, --version and a wrong command
// line. Returns true when the program is to run; otherwise sets `exitCode`
// (0 after --help or --version, 2 for a wrong command line).
bool runsAfterCommandLine(int argc, char** argv, CommandLine& line, int& exitCode);
