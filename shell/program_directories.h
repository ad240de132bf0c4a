#pragma once
// The two directories a run of the program uses: the program's own files
// (read only) and the learner's files.
#include <string>
#include <vector>

#include "platform/learner_migration.h"

struct ProgramDirectories {
    std::string program;  // ends with "/"
    std::string learner;  // ends with "/"; may be the program directory
};

// `programDirectory` empty: the program files beside the executable, or
// under <prefix>/share/penvesta-chinese/ for an installed copy.
// `learnerDirectory` empty: the program directory when one was given (one
// directory holds everything), else the learner's data directory
// ($XDG_DATA_HOME/penvesta-chinese/).
ProgramDirectories chooseDirectories(const std::string& programDirectory, const std::string& learnerDirectory);

// Creates the learner directory (mode 0700) when it is missing. When it
// cannot be made, says so on standard error: the program still runs, on the
// defaults, and keeps nothing.
void makeLearnerDirectoryOrSay(const std::string& learnerDirectory);

// Copies the learner's files of an earlier build from the program directory
// into a learner directory that holds none yet (or finishes a copy cut
// short), and says so once on standard error. False when a file could not
// be copied: it is named among the unreadable learner files, nothing of the
// copy is in the learner directory, and the next start tries again.
bool bringEarlierProgress(const ProgramDirectories& directories, const std::vector<LearnerFileLimit>& files);

// 0 when the program may write into the learner directory, else the errno
// that stops it (EROFS, EACCES, ...).
int learnerDirectoryWriteError(const std::string& learnerDirectory);
