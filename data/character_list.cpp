#include "data/character_list.h"

#include <algorithm>

#include "data/little_endian.h"
#include "platform/program_files.h"

namespace {

std::int32_t gCharacterCount = 0;
std::int32_t gCompletedCount = 0;
std::vector<std::int32_t> gPositions;

constexpr std::int32_t kDefaultCharacterCount = 1000;

// The counts, then `entries` identity entries 0, 1, ..., entries - 1.
bool writeList(std::int32_t characters, std::int32_t completed, std::int32_t entries) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(8 + 4 * static_cast<std::size_t>(entries));
    appendInt32(bytes, characters);
    appendInt32(bytes, completed);
    for (std::int32_t k = 0; k < entries; ++k) appendInt32(bytes, k);
    return replaceFile(programFile("clist.dat"), bytes.data(), bytes.size());
}

void useDefaultList() {
    gCharacterCount = kDefaultCharacterCount;
    gCompletedCount = 0;
    gPositions.resize(static_cast<std::size_t>(gCharacterCount) + 1);
    for (std::int32_t k = 0; k <= gCharacterCount; ++k) gPositions[static_cast<std::size_t>(k)] = k;
}

// Reads the file; false when it is not a list this program can use. Both the
// default file (count + 1 entries) and the update (count entries) are accepted.
bool parseList(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 8) return false;
    std::int32_t characters = readInt32(bytes.data());
    std::int32_t completed = readInt32(bytes.data() + 4);
    if (characters < 0 || characters > clist::kMaxCharacters) return false;
    std::size_t held = (bytes.size() - 8) / 4;
    if (held < static_cast<std::size_t>(characters)) return false;
    std::vector<std::int32_t> positions(static_cast<std::size_t>(characters) + 1);
    std::size_t read = std::min(held, positions.size());
    for (std::size_t k = 0; k < read; ++k) {
        std::int32_t id = readInt32(bytes.data() + 8 + 4 * k);
        // Entries index the score table and the database.
        if (id < 0 || id > characters) return false;
        positions[k] = id;
    }
    positions[static_cast<std::size_t>(characters)] = characters;
    gCharacterCount = characters;
    gCompletedCount = completed;
    gPositions = std::move(positions);
    return true;
}

}  // namespace

namespace clist {

void loadCharacterList() {
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(programFile("clist.dat"), bytes)) {
        writeDefaultCharacterList();
        if (!readWholeFile(programFile("clist.dat"), bytes)) {
            useDefaultList();
            return;
        }
    }
    // A damaged file is left as it is (the next change rewrites it) and the
    // default list is used meanwhile.
    if (!parseList(bytes)) useDefaultList();
}

void writeDefaultCharacterList() {
    gCharacterCount = kDefaultCharacterCount;
    gCompletedCount = 0;
    writeList(kDefaultCharacterCount, 0, kDefaultCharacterCount + 1);
}

std::int32_t characterCount() { return gCharacterCount; }

std::int32_t completedCount() { return gCompletedCount; }

std::int32_t characterAtPosition(int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= gPositions.size()) return 0;
    return gPositions[static_cast<std::size_t>(position)];
}

const std::vector<std::int32_t>& positionTable() { return gPositions; }

void changeCompletedCount(int delta) {
    gCompletedCount += delta;
    writeList(gCharacterCount, gCompletedCount, gCharacterCount);
}

}  // namespace clist
