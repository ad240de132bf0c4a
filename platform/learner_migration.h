#pragma once
// Bringing the learner's progress from an earlier build, which kept the
// learner's files beside the program, into the learner directory.
//
// The copy is one step that finishes or is redone, never half done: each
// file goes to a temporary name ("llist.dat.copy") first; only when every
// file is there is the mark "copy.complete" written, and only then are the
// temporary files renamed to their own names, after which the mark goes.
// A start that finds the mark finishes the renames; one that finds
// temporary files without the mark throws them away and copies again. So
// the learner directory never holds a part of the earlier build's files
// beside defaults or files of another build.
#include <cstddef>
#include <string>
#include <vector>

struct LearnerFileLimit {
    std::string name;     // "llist.dat"
    std::size_t maxSize;  // the largest file of its format (a larger one is not copied)
};

struct EarlierProgress {
    std::vector<std::string> copied;  // the names now in the learner directory (empty: nothing to do)
    // "PATH: reason" for a file that could not be copied (or a copy that
    // could not be finished). Then nothing was brought over and the
    // learner directory holds no file of the copy; the next start tries again.
    std::string failure;
};

// When `learnerDirectory` holds none of the learner's files (or an unfinished
// copy) and `earlierDirectory` (a different directory) holds some, copies
// them over, with their ".damaged" copies. The originals stay where they
// are: nothing is moved or deleted.
EarlierProgress copyEarlierLearnerFiles(const std::string& earlierDirectory, const std::string& learnerDirectory,
                                        const std::vector<LearnerFileLimit>& files);

// The names the copy uses in the learner directory.
std::string copyingNameOf(const std::string& name);  // name + ".copy"
extern const char* const kCopyCompleteMark;          // "copy.complete"
