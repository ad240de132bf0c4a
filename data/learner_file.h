#pragma once
// A file of the learner's state ("llist.dat", "clist.dat", "scores.dat",
// "penv.opt"). A loader that finds the file damaged keeps what it could read
// and marks the file; the first rewrite afterwards first keeps a copy of the
// damaged file beside it ("llist.dat.damaged"), so nothing the learner had is
// lost to the repair.
#include <cstddef>

struct LearnerFile {
    const char* name;            // relative to the program directory
    bool readAsDamaged = false;
};

// Replaces the whole file (atomically), keeping the damaged copy first when
// the file was read as damaged. Returns false when the file could not be written.
bool writeLearnerFile(LearnerFile& file, const void* bytes, std::size_t size);
