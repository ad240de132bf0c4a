#include "data/character_database.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/little_endian.h"
#include "platform/program_files.h"

namespace {

constexpr std::int64_t kRecordSize = sizeof(CharacterRecord);

CharacterRecord gRecord{};
// The current stroke block, length word included. Empty until the first load.
std::vector<std::int32_t> gBlock;
const std::int32_t kEmptyBlock[2] = {8, 0};

// The file the readers read: "chars.dat", or another database of the same
// ids (chars::useDatabaseFile).
std::string gFileName = "chars.dat";
bool gOpenTried = false;
ReadOnlyFile gFile;
// Whether the open file passed databaseIsUsable: -1 not checked yet.
int gUsable = -1;

void openIfNeeded() {
    if (gOpenTried) return;
    gOpenTried = true;  // a failed open is not retried
    openForReading(programFile(gFileName), gFile);
}

// The whole of chars.dat in memory, for the check of every record at once;
// null: read from the file.
using WholeFile = const std::vector<std::uint8_t>*;

// Reads from chars.dat, or from `whole` when it is given; false outside the
// file or when it is not open.
bool readAt(std::int64_t position, void* out, std::int64_t size, WholeFile whole = nullptr) {
    if (!whole) return ::readAt(gFile, position, out, size);
    if (position < 0 || size < 0 || position + size > static_cast<std::int64_t>(whole->size())) return false;
    std::memcpy(out, whole->data() + position, static_cast<std::size_t>(size));
    return true;
}

// The file offset of id's record, or -1 when the table or the offset points
// outside the file.
std::int64_t recordOffset(std::int32_t id, WholeFile whole = nullptr) {
    std::uint32_t offset = 0;
    if (!readAt(4 * static_cast<std::int64_t>(id), &offset, 4, whole)) return -1;
    if (static_cast<std::int64_t>(offset) + kRecordSize > gFile.size) return -1;
    return offset;
}

// Texts are drawn with their stored lengths, so those must stay inside the fields.
void keepTextsInsideFields(CharacterRecord& r) {
    if (r.meaningLength > kMeaningUnits - 1) r.meaningLength = kMeaningUnits - 1;
    if (r.pinyinLength > kPinyinUnits - 1) r.pinyinLength = kPinyinUnits - 1;
    r.meaning[kMeaningUnits - 1] = 0;
    r.pinyin[kPinyinUnits - 1] = 0;
}

// The whole block must add up: every count non-negative, every stroke within
// the views' point capacity, the strokes filling exactly the length word, and
// every point near the design box. (A point far outside it made every view
// that draws the character busy for minutes.)
bool blockIsConsistent(const std::vector<std::int32_t>& block) {
    const std::size_t words = block.size();
    if (words < 2 || block[0] != static_cast<std::int64_t>(words) * 4) return false;
    std::int32_t strokes = block[1];
    if (strokes < 0) return false;
    auto sane = [](std::int32_t v) { return v >= kLowestStrokeCoordinate && v <= kHighestStrokeCoordinate; };
    std::size_t at = 2;
    for (std::int32_t s = 0; s < strokes; ++s) {
        if (at >= words) return false;
        std::int32_t points = block[at];
        if (points < 0 || points > kMaxPointsPerStroke) return false;
        const std::size_t first = at + 1;
        at = first + 3 * static_cast<std::size_t>(points);
        if (at > words) return false;
        for (std::size_t p = first; p < at; p += 3)
            if (!sane(block[p]) || !sane(block[p + 1])) return false;
    }
    return at == words;
}

// The stroke block behind the record at `offset`, if it is whole and consistent.
bool readBlock(std::int64_t offset, std::vector<std::int32_t>& block, WholeFile whole = nullptr) {
    block.clear();
    std::int32_t length = 0;
    if (!readAt(offset + kRecordSize, &length, 4, whole) || length < 8 || length % 4 != 0 ||
        offset + kRecordSize + length > gFile.size)
        return false;
    block.resize(static_cast<std::size_t>(length) / 4);
    if (readAt(offset + kRecordSize, block.data(), length, whole) && blockIsConsistent(block)) return true;
    block.clear();
    return false;
}

// Every entry of the offset table leads behind the table to a whole record
// and an undamaged stroke block; the table runs up to the first record and
// holds at least ids 0 and 1. The file is read in one go, not entry by entry.
bool wholeFileIsUsable() {
    // The real file is 2.6 MB; a damaged one far larger is checked piece by
    // piece rather than held in memory.
    constexpr std::int64_t kWholeReadLimit = std::int64_t(64) << 20;
    std::vector<std::uint8_t> whole;
    WholeFile source = nullptr;
    if (gFile.size <= kWholeReadLimit) {
        whole.resize(static_cast<std::size_t>(gFile.size));
        if (!readAt(0, whole.data(), gFile.size)) return false;
        source = &whole;
    }
    std::int64_t tableEnd = gFile.size;
    std::int64_t entries = 0;
    std::vector<std::int32_t> block;
    for (; 4 * entries + 4 <= tableEnd; ++entries) {
        const std::int64_t offset = recordOffset(static_cast<std::int32_t>(entries), source);
        if (offset < 4 * (entries + 1) || !readBlock(offset, block, source)) return false;
        tableEnd = std::min(tableEnd, offset);
    }
    return entries >= 2;
}

const std::int32_t* currentBlock() { return gBlock.empty() ? kEmptyBlock : gBlock.data(); }

// Word index of stroke i's point-count word, or 0 when there is no stroke i.
std::size_t strokeWord(int stroke) {
    const std::int32_t* block = currentBlock();
    if (stroke < 0 || stroke >= block[1]) return 0;
    std::size_t at = 2;
    for (int s = 0; s < stroke; ++s) at += 1 + 3 * static_cast<std::size_t>(block[at]);
    return at;
}

}  // namespace

std::u16string fieldText(const char16_t* field, int capacity) {
    int n = 0;
    while (n < capacity - 1 && field[n] != 0) ++n;
    return std::u16string(field, std::size_t(n));
}

namespace chars {

CharacterRecord* readCharacter(std::int32_t id) {
    if (id < 0) return nullptr;
    std::memset(&gRecord, 0, sizeof gRecord);
    openIfNeeded();
    std::int64_t offset = recordOffset(id);
    if (offset >= 0 && readAt(offset, &gRecord, kRecordSize)) {
        keepTextsInsideFields(gRecord);
    } else {
        std::memset(&gRecord, 0, sizeof gRecord);
    }
    return &gRecord;
}

CharacterRecord* currentCharacter() { return &gRecord; }

const std::int32_t* load(std::int32_t id) {
    gBlock.clear();
    openIfNeeded();
    std::int64_t offset = id >= 0 ? recordOffset(id) : -1;
    if (offset >= 0) readBlock(offset, gBlock);
    return currentBlock() + 1;
}

std::int32_t strokeCount() { return currentBlock()[1]; }

std::int32_t strokeBlockLength() { return currentBlock()[0]; }

StrokePosition strokeStart(int stroke) { return strokePoint(stroke, 0); }

StrokePosition strokePoint(int stroke, int point) {
    std::size_t at = strokeWord(stroke);
    if (at == 0) return StrokePosition{0, 0};
    const std::int32_t* block = currentBlock();
    if (point < 0 || point >= block[at]) return StrokePosition{0, 0};
    const std::int32_t* triple = block + at + 1 + 3 * static_cast<std::size_t>(point);
    return StrokePosition{triple[0], triple[1]};
}

bool databaseIsUsable() {
    openIfNeeded();
    if (gUsable < 0) gUsable = wholeFileIsUsable() ? 1 : 0;
    return gUsable == 1;
}

void useDatabaseFile(const std::string& name) {
    if (name == gFileName) return;
    closeDatabase();
    gFileName = name;
}

const std::string& databaseFile() { return gFileName; }

void closeDatabase() {
    closeFile(gFile);
    gOpenTried = false;
    gUsable = -1;
    gBlock.clear();
    std::memset(&gRecord, 0, sizeof gRecord);
}

}  // namespace chars
