/*
 * Settles where a run reads its program files and keeps the learner's, then readies the learner
 * directory. Start-up chooses the pair first and makes the learner directory before claiming the
 * lock inside it; the write test and the copy of earlier files follow. Failures go to standard
 * error, the unreadable-file note or the return value, and the caller decides what to skip.
 */
#include "shell/program_directories.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "data/learner_file.h"

#include "platform/learner_directory.h"
#include "platform/learner_migration.h"
#include "platform/program_files.h"
#include "platform/program_identity.h"

// The second case tests the argument, since chosen.program is filled in either way: "/t" as
// program directory with no learner directory gives "/t/" for both.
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

bool bringEarlierProgress(const ProgramDirectories& directories, const std::vector<LearnerFileLimit>& files) {
    EarlierProgress progress = copyEarlierLearnerFiles(directories.program, directories.learner, files);
    if (!progress.failure.empty()) {
        noteUnreadableLearnerFile(progress.failure + "; the learner's files of an earlier build were not copied");
        return false;
    }
    // Nothing was copied, as on an ordinary start, so nothing is said.
    if (progress.copied.empty()) return true;
    std::string names;
    for (const std::string& name : progress.copied) names += (names.empty() ? "" : ", ") + name;
    sayOnStandardError("copied the learner's files of an earlier build (%s) from %s to %s; the originals stay where they are",
                       names.c_str(), directories.program.c_str(), directories.learner.c_str());
    return true;
}

int learnerDirectoryWriteError(const std::string& learnerDirectory) {
    // Creating a file in a directory needs search permission (X_OK) as well as write permission.
    // errno is read only after a failed call, as success does not reset it.
    return ::access(learnerDirectory.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}
