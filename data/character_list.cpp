#include "data/character_list.h"

#include <algorithm>

#include "data/learner_file.h"
#include "data/little_endian.h"

namespace {

void saveCharacterList();
std::int32_t gCharacterCount = 0;
std::int32_t gCompletedCount = 0;
std::vector<std::int32_t> gPositions;
LearnerFile gFile{"clist.dat", saveCharacterList};

// The counts, then `entries` identity entries 0, 1, ..., entries - 1.
bool writeList(std::int32_t characters, std::int32_t completed, std::int32_t entries) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(8 + 4 * static_cast<std::size_t>(entries));
    appendInt32(bytes, characters);
    appendInt32(bytes, completed);
    for (std::int32_t k = 0; k < entries; ++k) appendInt32(bytes, k);
    return writeLearnerFile(gFile, bytes.data(), bytes.size());
}

// The retry of a failed write: the update file of what memory holds.
void saveCharacterList() { writeList(gCharacterCount, gCompletedCount, gCharacterCount); }

void useIdentityTable() {
    gPositions.resize(static_cast<std::size_t>(gCharacterCount) + 1);
    for (std::int32_t k = 0; k <= gCharacterCount; ++k) gPositions[static_cast<std::size_t>(k)] = k;
}

// Reads what the file holds and mends the rest. The character count is the
// database's: a file naming another count is damaged, and the Learning List
// must not lose the ids above a wrong count. The completed count is kept,
// within 0 to the character count. Table entries are kept where they name a
// character; a missing or wrong entry is the identity entry the program
// writes. Both the default file (count + 1 entries) and the update (count
// entries) are whole files; anything else marks the file as damaged.
void parseList(const std::vector<std::uint8_t>& bytes) {
    bool damaged = bytes.size() < 8 || (bytes.size() - 8) % 4 != 0;
    gCharacterCount = clist::kDatabaseCharacters;
    useIdentityTable();
    gCompletedCount = 0;
    if (bytes.size() >= 4 && readInt32(bytes.data()) != gCharacterCount) damaged = true;
    if (bytes.size() >= 8) {
        std::int32_t completed = readInt32(bytes.data() + 4);
        gCompletedCount = std::clamp(completed, 0, gCharacterCount);
        if (completed != gCompletedCount) damaged = true;
    }
    const std::size_t held = bytes.size() >= 8 ? (bytes.size() - 8) / 4 : 0;
    const std::size_t entries = static_cast<std::size_t>(gCharacterCount);
    if (held != entries && held != entries + 1) damaged = true;
    for (std::size_t k = 0; k < std::min(held, entries + 1); ++k) {
        std::int32_t id = readInt32(bytes.data() + 8 + 4 * k);
        // Entries index the score table and the database.
        if (id < 0 || id > gCharacterCount) {
            damaged = true;
            continue;
        }
        gPositions[k] = id;
    }
    // The update file does not hold the last entry.
    gPositions[entries] = gCharacterCount;
    gFile.readAsDamaged = damaged;
}

}  // namespace

namespace clist {

void loadCharacterList() {
    std::vector<std::uint8_t> bytes;
    switch (readLearnerFile(gFile, bytes)) {
        case LearnerRead::Missing:
            // The default file holds the identity table: no need to read it back.
            writeDefaultCharacterList();
            useIdentityTable();
            return;
        case LearnerRead::Unreadable:
            // The defaults in memory only: the file is not overwritten.
            gCharacterCount = kDatabaseCharacters;
            gCompletedCount = 0;
            useIdentityTable();
            return;
        case LearnerRead::Read: break;
    }
    parseList(bytes);
}

void writeDefaultCharacterList() {
    gCharacterCount = kDatabaseCharacters;
    gCompletedCount = 0;
    writeList(kDatabaseCharacters, 0, kDatabaseCharacters + 1);
}

std::int32_t characterCount() { return gCharacterCount; }

std::int32_t completedCount() { return gCompletedCount; }

std::int32_t characterAtPosition(int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= gPositions.size()) return 0;
    return gPositions[static_cast<std::size_t>(position)];
}

const std::vector<std::int32_t>& positionTable() { return gPositions; }

void changeCompletedCount(int delta) {
    // Never more completed characters than there are, nor fewer than none
    // (and no overflow, whatever the file said before).
    gCompletedCount = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t(gCompletedCount) + delta, 0, gCharacterCount));
    saveCharacterList();
}

}  // namespace clist
