#include "platform/learner_migration.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/learner_directory.h"
#include "platform/program_files.h"

const char* const kCopyCompleteMark = "copy.complete";

namespace {

// The learner's files and their damaged copies, each with the size limit
// of its format.
std::vector<LearnerFileLimit> namesToCopy(const std::vector<LearnerFileLimit>& files) {
    std::vector<LearnerFileLimit> names;
    for (const LearnerFileLimit& file : files) {
        names.push_back(file);
        names.push_back(LearnerFileLimit{file.name + ".damaged", file.maxSize});
    }
    return names;
}

bool holdsAnyLearnerFile(const std::string& directory, const std::vector<LearnerFileLimit>& files) {
    for (const LearnerFileLimit& file : files)
        if (fileExists(directory + file.name)) return true;
    return false;
}

void removeTemporaryCopies(const std::string& learner, const std::vector<LearnerFileLimit>& names) {
    for (const LearnerFileLimit& file : names) ::unlink((learner + copyingNameOf(file.name)).c_str());
}

// The second half: every temporary copy to its own name, then the mark goes.
// Run again from the start after a kill, it finishes what is left.
bool finishCopy(const std::string& learner, const std::vector<LearnerFileLimit>& names, EarlierProgress& progress) {
    for (const LearnerFileLimit& file : names) {
        const std::string from = learner + copyingNameOf(file.name);
        if (!fileExists(from)) {
            if (fileExists(learner + file.name)) progress.copied.push_back(file.name);
            continue;
        }
        if (::rename(from.c_str(), (learner + file.name).c_str()) != 0) {
            progress.failure = from + ": " + describeFileError(errno);
            return false;
        }
        progress.copied.push_back(file.name);
    }
    flushDirectory(learner);
    if (::unlink((learner + kCopyCompleteMark).c_str()) != 0 && errno != ENOENT) {
        progress.failure = learner + kCopyCompleteMark + ": " + describeFileError(errno);
        return false;
    }
    flushDirectory(learner);
    return true;
}

}  // namespace

std::string copyingNameOf(const std::string& name) { return name + ".copy"; }

EarlierProgress copyEarlierLearnerFiles(const std::string& earlierDirectory, const std::string& learnerDirectory,
                                        const std::vector<LearnerFileLimit>& files) {
    EarlierProgress progress;
    const std::vector<LearnerFileLimit> names = namesToCopy(files);
    // A copy whose every file was in place: finish it, whatever else is here.
    if (fileExists(learnerDirectory + kCopyCompleteMark)) {
        finishCopy(learnerDirectory, names, progress);
        return progress;
    }
    // Temporary copies without the mark are an unfinished first half.
    removeTemporaryCopies(learnerDirectory, names);
    // Once the learner directory holds a file of its own it is the learner's
    // progress; an earlier build's files never overwrite it.
    if (sameDirectory(earlierDirectory, learnerDirectory) || holdsAnyLearnerFile(learnerDirectory, files))
        return progress;
    bool any = false;
    for (const LearnerFileLimit& file : names) {
        std::vector<std::uint8_t> bytes;
        std::string reason;
        const std::string from = earlierDirectory + file.name;
        FileRead read = readBoundedFile(from, file.maxSize, bytes, reason);
        if (read == FileRead::Missing) continue;
        if (read == FileRead::Unreadable) {
            progress.failure = from + ": " + reason;
        } else if (int error = replaceFileReporting(learnerDirectory + copyingNameOf(file.name), bytes.data(),
                                                    bytes.size())) {
            progress.failure = from + ": cannot be copied to " + learnerDirectory + ": " + describeFileError(error);
        }
        if (!progress.failure.empty()) {
            removeTemporaryCopies(learnerDirectory, names);
            return progress;
        }
        any = true;
    }
    if (!any) return progress;
    const std::string mark = learnerDirectory + kCopyCompleteMark;
    if (int error = replaceFileReporting(mark, "", 0)) {
        progress.failure = mark + ": " + describeFileError(error);
        removeTemporaryCopies(learnerDirectory, names);
        return progress;
    }
    finishCopy(learnerDirectory, names, progress);
    return progress;
}
