#include "data/learner_file.h"

#include "platform/learner_directory.h"
#include "platform/program_files.h"

bool readLearnerFile(LearnerFile& file, std::vector<std::uint8_t>& bytes) {
    file.readAsDamaged = false;
    return readWholeFile(learnerFile(file.name), bytes);
}

bool writeLearnerFile(LearnerFile& file, const void* bytes, std::size_t size) {
    const std::string path = learnerFile(file.name);
    if (file.readAsDamaged) {
        keepDamagedCopy(path);
        file.readAsDamaged = false;
    }
    return replaceFile(path, bytes, size);
}
