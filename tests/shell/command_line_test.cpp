// The desktop program's command line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "shell/program_identity.h"

namespace {

// Checks how the program's arguments are read into an action, a data directory and an error, and
// what the help and version printers write. The table goes through readCommandLine alone. The
// printer test feeds its result to printHelp and captures the output in memory through a small
// helper.
TEST(CommandLine, Readings) {
    using A = CommandLineAction;
    struct Case {
        std::vector<std::string> arguments;
        A action;
        std::string dataDirectory;
    };
    const Case cases[] = {
        {{}, A::Run, ""},
        {{"--data-dir", "/p"}, A::Run, "/p"},
        {{"--data-dir=/p"}, A::Run, "/p"},
        {{"--help"}, A::Help, ""},
        {{"-h"}, A::Help, ""},
        {{"--version"}, A::Version, ""},
        {{"--version", "--help"}, A::Help, ""},
        {{"--data-dir", "/p", "--help"}, A::Help, "/p"},  // the help names that directory
        {{"--data-dir"}, A::Wrong, ""},
        {{"--data-dir="}, A::Wrong, ""},
        {{"--frobnicate"}, A::Wrong, ""},
        {{"file.txt"}, A::Wrong, ""},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.arguments) shown += a + " ";
        CommandLine line = readCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.dataDirectory, c.dataDirectory) << shown;
        // An error text must be present exactly when the action is Wrong, so both a missing
        // message and a stray one fail.
        EXPECT_EQ(line.error.empty(), c.action != A::Wrong) << shown;
    }
}

std::string printed(void (*print)(std::FILE*)) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    print(out);
    // The stream must be closed before text and size are read, since open_memstream brings them up
    // to date on a flush or close. The buffer then belongs to the caller, hence the free after
    // copying.
    std::fclose(out);
    std::string s(text, size);
    std::free(text);
    return s;
}

TEST(CommandLine, HelpNamesTheDirectoriesAndVersionTheVersion) {
    installProgramIdentity();  // as main() does first
    std::string help = printed([](std::FILE* out) { printHelp(out, readCommandLine({"--data-dir", "/keep/here"})); });
    EXPECT_NE(help.find("Usage: penvesta-chinese [--data-dir DIR]"), std::string::npos) << help;
    EXPECT_NE(help.find("Learner's files: /keep/here/\n"), std::string::npos) << help;
    // The program directory depends on the machine, so the check goes no further than its leading
    // slash.
    EXPECT_NE(help.find("Program files:   /"), std::string::npos) << help;
    EXPECT_EQ(printed(printVersion), "penvesta-chinese " PENV_VERSION "\n");
}

}  // namespace
