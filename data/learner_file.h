#pragma once
// A file of the learner's state ("llist.dat", "clist.dat", "scores.dat",
// "penv.opt"). A loader that finds the file damaged keeps what it could read
// and marks the file; the first rewrite afterwards first keeps a copy of the
// damaged file beside it ("llist.dat.damaged"), so nothing the learner had is
// lost to the repair.
#include <cstddef>
#include <cstdint>
#include <vector>

struct LearnerFile {
    const char* name;            // relative to the learner directory
    bool readAsDamaged = false;
};

// Reads the whole file afresh: it is not damaged until its loader finds it
// so. Returns false when the file cannot be opened (missing).
bool readLearnerFile(LearnerFile& file, std::vector<std::uint8_t>& bytes);

// Replaces the whole file (atomically), keeping the damaged copy first when
// the file was read as damaged. Returns false when the file could not be written.
bool writeLearnerFile(LearnerFile& file, const void* bytes, std::size_t size);
