#include "data/learning_list.h"

#include <vector>

#include "data/character_list.h"
#include "data/learner_file.h"
#include "data/little_endian.h"
#include "data/list_containers.h"

namespace {

IntList gList;
LearnerFile gFile{"llist.dat", llist::saveLearningList};

constexpr std::int32_t kDefaultIds = 10;

bool writeIds(const std::vector<std::int32_t>& ids) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(4 + 4 * ids.size());
    appendInt32(bytes, static_cast<std::int32_t>(ids.size()));
    for (std::int32_t id : ids) appendInt32(bytes, id);
    return writeLearnerFile(gFile, bytes.data(), bytes.size());
}

void appendDefaultIds() {
    for (std::int32_t id = 1; id <= kDefaultIds; ++id) appendValue(gList, id);
}

// Takes every id the file really holds. A count that disagrees with the ids
// behind it, a torn last word or an id outside the character list mark the
// file as damaged: it is read as far as it goes, and its first rewrite keeps
// a copy of it. A damaged file without a single usable id gives the default
// list, as a missing file does.
void appendReadableIds(const std::vector<std::uint8_t>& bytes) {
    const std::int32_t n = bytes.size() >= 4 ? readInt32(bytes.data()) : -1;
    const std::size_t held = bytes.size() >= 4 ? (bytes.size() - 4) / 4 : 0;
    bool damaged = bytes.size() < 4 || (bytes.size() - 4) % 4 != 0 || n < 0 || static_cast<std::size_t>(n) != held;
    const std::size_t taken = n >= 0 && static_cast<std::size_t>(n) < held ? static_cast<std::size_t>(n) : held;
    const std::int32_t characters = clist::characterCount();
    for (std::size_t i = 0; i < taken; ++i) {
        std::int32_t id = readInt32(bytes.data() + 4 + 4 * i);
        if (id >= 0 && id <= characters) {
            appendValue(gList, id);
        } else {
            damaged = true;
        }
    }
    if (damaged && gList.count == 0) appendDefaultIds();
    gFile.readAsDamaged = damaged;
}

}  // namespace

namespace llist {

int count() { return gList.count; }

std::int32_t at(int position) {
    if (position < 0) return position;
    if (position >= gList.count) return -1;
    return valueAt(gList, position);
}

int isEmpty() { return gList.count == 0 ? 1 : 0; }

int isOnLearningList(std::int32_t id) { return findValue(gList, id) ? 1 : 0; }

void appendToLearningList(std::int32_t id) {
    appendValue(gList, id);
    saveLearningList();
}

void removeFromLearningList(int position) {
    if (gList.count == 0 || position < 0 || position > gList.count - 1) return;
    removeAt(gList, position);
    saveLearningList();
}

void removeWithoutSaving(int position) { removeAt(gList, position); }

void loadLearningList() {
    releaseAll(gList);
    std::vector<std::uint8_t> bytes;
    LearnerRead read = readLearnerFile(gFile, bytes);
    if (read == LearnerRead::Missing) {
        writeDefaultLearningList();
        read = readLearnerFile(gFile, bytes);
    }
    // Storage that cannot keep the default file, or a file that cannot be
    // read (never overwritten): the default list in memory only.
    if (read != LearnerRead::Read) {
        appendDefaultIds();
        return;
    }
    appendReadableIds(bytes);
}

void saveLearningList() {
    std::vector<std::int32_t> ids;
    ids.reserve(static_cast<std::size_t>(gList.count));
    for (IntListNode* node = gList.count ? gList.first : nullptr; node; node = node->next)
        ids.push_back(node->value);
    writeIds(ids);
}

void writeDefaultLearningList() {
    std::vector<std::int32_t> ids;
    for (std::int32_t id = 1; id <= kDefaultIds; ++id) ids.push_back(id);
    writeIds(ids);
}

void releaseLearningList() { releaseAll(gList); }

}  // namespace llist
