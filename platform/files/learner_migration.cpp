#include "platform/learner_migration.h"

#include <cstdint>

#include "platform/learner_directory.h"
#include "platform/program_files.h"
#include "platform/program_identity.h"

namespace {

bool holdsAnyLearnerFile(const std::string& directory) {
    for (const char* name : programIdentity().learnerFiles)
        if (fileExists(directory + name)) return true;
    return false;
}

bool copyFile(const std::string& from, const std::string& to) {
    std::vector<std::uint8_t> bytes;
    return readWholeFile(from, bytes) && replaceFile(to, bytes.data(), bytes.size());
}

}  // namespace

std::vector<std::string> copyEarlierLearnerFiles(const std::string& earlierDirectory,
                                                 const std::string& learnerDirectory) {
    std::vector<std::string> copied;
    // Once the learner directory holds a file of its own it is the learner's
    // progress; an earlier build's files never overwrite it.
    if (sameDirectory(earlierDirectory, learnerDirectory) || holdsAnyLearnerFile(learnerDirectory)) return copied;
    for (const char* file : programIdentity().learnerFiles) {
        for (const std::string& name : {std::string(file), std::string(file) + ".damaged"}) {
            if (fileExists(earlierDirectory + name) && copyFile(earlierDirectory + name, learnerDirectory + name))
                copied.push_back(name);
        }
    }
    return copied;
}
