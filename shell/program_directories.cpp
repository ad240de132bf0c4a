#include "shell/program_directories.h"

#include <vector>

#include "platform/learner_directory.h"
#include "platform/learner_migration.h"
#include "platform/program_files.h"
#include "platform/program_identity.h"

ProgramDirectories chooseDirectories(const std::string& programDirectory, const std::string& learnerDirectory) {
    ProgramDirectories chosen;
    chosen.program = programDirectory.empty() ? programDirectoryFor(executableDirectory()) : asDirectory(programDirectory);
    if (!learnerDirectory.empty())
        chosen.learner = asDirectory(learnerDirectory);
    else if (!programDirectory.empty())
        chosen.learner = chosen.program;
    else
        chosen.learner = defaultLearnerDirectory();
    // Without any home the learner's files stay with the program's, as they
    // did before there was a learner directory.
    if (chosen.learner.empty()) chosen.learner = chosen.program;
    return chosen;
}

void makeLearnerDirectoryOrSay(const std::string& learnerDirectory) {
    std::string error;
    if (!makeLearnerDirectory(learnerDirectory, error))
        sayOnStandardError("cannot make the learner directory %s (%s): progress will not be kept",
                           learnerDirectory.c_str(), error.c_str());
}

void bringEarlierProgress(const ProgramDirectories& directories) {
    std::vector<std::string> copied = copyEarlierLearnerFiles(directories.program, directories.learner);
    if (copied.empty()) return;
    std::string names;
    for (const std::string& name : copied) names += (names.empty() ? "" : ", ") + name;
    sayOnStandardError("copied the learner's files of an earlier build (%s) from %s to %s; the originals stay where they are",
                       names.c_str(), directories.program.c_str(), directories.learner.c_str());
}
