#pragma once
// Bringing the learner's progress from an earlier build, which kept the
// learner's files beside the program, into the learner directory.
#include <string>
#include <vector>

// When `learnerDirectory` holds none of the learner's four files and
// `earlierDirectory` (a different directory) holds some, copies them over,
// with their ".damaged" copies. The originals stay where they are: nothing
// is moved or deleted. Returns the names of the files copied (empty when
// there was nothing to do).
std::vector<std::string> copyEarlierLearnerFiles(const std::string& earlierDirectory,
                                                 const std::string& learnerDirectory);
