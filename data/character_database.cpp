#include "data/character_database.h"

#include <algorithm>
#include <cstring>
#include <memory>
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

// Reads from chars.dat; false outside the file or when it is not open.
bool readAt(std::int64_t position, void* out, std::int64_t size) { return ::readAt(gFile, position, out, size); }

// The file offset of id's record, or -1 when the table or the offset points
// outside the file.
std::int64_t recordOffset(std::int32_t id) {
    std::uint32_t offset = 0;
    if (!readAt(4 * static_cast<std::int64_t>(id), &offset, 4)) return -1;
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

// Whether every point's x and y (the first two words of each triple) lie
// near the design box. The check walks every point of both databases at
// start, so four points (twelve words) are compared at a time: each word
// against both bounds, the third word of each triple masked out.
bool pointsAreSane(const std::uint8_t* triples, std::size_t points) {
    using Words = std::int32_t __attribute__((vector_size(16)));
    const Words lowest = {kLowestStrokeCoordinate, kLowestStrokeCoordinate, kLowestStrokeCoordinate,
                          kLowestStrokeCoordinate};
    const Words highest = {kHighestStrokeCoordinate, kHighestStrokeCoordinate, kHighestStrokeCoordinate,
                           kHighestStrokeCoordinate};
    // Which of the twelve words are coordinates: x0 y0 z0 x1 | y1 z1 x2 y2 | z2 x3 y3 z3.
    const Words checked[3] = {{-1, -1, 0, -1}, {-1, 0, -1, -1}, {0, -1, -1, 0}};
    Words outside = {0, 0, 0, 0};
    std::size_t p = 0;
    auto check = [&](const std::uint8_t* at, const Words& mask) {
        Words w;
        std::memcpy(&w, at, sizeof w);
        outside |= ((w < lowest) | (w > highest)) & mask;
    };
    for (; p + 4 <= points; p += 4) {
        const std::uint8_t* four = triples + 12 * p;
        check(four, checked[0]);
        check(four + 16, checked[1]);
        check(four + 32, checked[2]);
    }
    if (outside[0] | outside[1] | outside[2] | outside[3]) return false;
    for (; p < points; ++p) {
        std::int32_t xy[2];
        std::memcpy(xy, triples + 12 * p, sizeof xy);
        for (std::int32_t v : xy)
            if (v < kLowestStrokeCoordinate || v > kHighestStrokeCoordinate) return false;
    }
    return true;
}

// The whole block must add up: every count non-negative, every stroke within
// the views' point capacity, the strokes filling exactly the length word, and
// every point near the design box. (A point far outside it made every view
// that draws the character busy for minutes.) `bytes` holds the block's
// `words` words as stored.
bool strokesAddUp(const std::uint8_t* bytes, std::size_t words) {
    auto word = [bytes](std::size_t i) {
        std::int32_t v;
        std::memcpy(&v, bytes + 4 * i, 4);
        return v;
    };
    if (words < 2 || word(0) != static_cast<std::int64_t>(words) * 4) return false;
    std::int32_t strokes = word(1);
    if (strokes < 0) return false;
    std::size_t at = 2;
    for (std::int32_t s = 0; s < strokes; ++s) {
        if (at >= words) return false;
        std::int32_t points = word(at);
        if (points < 0 || points > kMaxPointsPerStroke) return false;
        const std::size_t first = at + 1;
        at = first + 3 * static_cast<std::size_t>(points);
        if (at > words) return false;
        if (!pointsAreSane(bytes + 4 * first, static_cast<std::size_t>(points))) return false;
    }
    return at == words;
}

bool blockIsConsistent(const std::vector<std::int32_t>& block) {
    return strokesAddUp(reinterpret_cast<const std::uint8_t*>(block.data()), block.size());
}

// The stroke block behind the record at `offset`, if it is whole and consistent.
bool readBlock(const ReadOnlyFile& file, std::int64_t offset, std::vector<std::int32_t>& block) {
    block.clear();
    std::int32_t length = 0;
    if (!::readAt(file, offset + kRecordSize, &length, 4) || length < 8 || length % 4 != 0 ||
        offset + kRecordSize + length > file.size)
        return false;
    block.resize(static_cast<std::size_t>(length) / 4);
    if (::readAt(file, offset + kRecordSize, block.data(), length) && blockIsConsistent(block)) return true;
    block.clear();
    return false;
}

// A database file's bytes for the check: all of them in memory (mapped, or
// read in one go), or (for a damaged file far larger than the real 2.6 MB
// one) read piece by piece from the file.
struct CheckedBytes {
    const ReadOnlyFile& file;
    const std::uint8_t* whole = nullptr;  // file.size bytes, or null
    std::vector<std::int32_t> block;      // the piece read last

    bool word(std::int64_t position, std::int32_t& out) const {
        if (!whole) return ::readAt(file, position, &out, 4);
        if (position < 0 || position + 4 > file.size) return false;
        std::memcpy(&out, whole + position, 4);
        return true;
    }

    // Whether the stroke block at `position` is whole and consistent, read in
    // place from memory.
    bool blockIsWhole(std::int64_t position) {
        std::int32_t length = 0;
        if (!word(position, length) || length < 8 || length % 4 != 0 || position + length > file.size) return false;
        if (!whole) return readBlock(file, position - kRecordSize, block);
        return strokesAddUp(whole + position, static_cast<std::size_t>(length) / 4);
    }
};

}  // namespace

namespace chars {

bool databaseFileIsUsable(const ReadOnlyFile& file) {
    if (file.descriptor < 0) return false;
    // The bytes are mapped (no buffer of the file's size to fault in, no
    // copy); where the file cannot be mapped they are read into a buffer,
    // and a damaged file far larger than the real one is read piece by piece.
    constexpr std::int64_t kWholeReadLimit = std::int64_t(64) << 20;
    CheckedBytes bytes{file, nullptr, {}};
    MappedFile mapped;
    std::unique_ptr<std::uint8_t[]> read;
    struct Unmap {
        MappedFile& m;
        ~Unmap() { unmapFile(m); }
    } unmapAtEnd{mapped};
    if (file.size <= kWholeReadLimit) {
        mapped = mapFile(file, MapPages::AtOnce);
        bytes.whole = mapped.bytes;
        if (!bytes.whole) {
            // Not cleared first: the read overwrites every byte.
            read = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(file.size));
            if (!::readAt(file, 0, read.get(), file.size)) return false;
            bytes.whole = read.get();
        }
    }
    // Every entry of the offset table leads behind the table to a whole
    // record and an undamaged stroke block; the table runs up to the first
    // record and holds at least ids 0 and 1.
    std::int64_t tableEnd = file.size;
    std::int64_t entries = 0;
    for (; 4 * entries + 4 <= tableEnd; ++entries) {
        std::int32_t entry = 0;
        if (!bytes.word(4 * entries, entry)) return false;
        const std::int64_t offset = static_cast<std::uint32_t>(entry);
        if (offset + kRecordSize > file.size || offset < 4 * (entries + 1) || !bytes.blockIsWhole(offset + kRecordSize))
            return false;
        tableEnd = std::min(tableEnd, offset);
    }
    return entries >= 2;
}

}  // namespace chars

namespace {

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
    if (offset >= 0) readBlock(gFile, offset, gBlock);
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

bool databaseFileIsUsable(const std::string& name) {
    ReadOnlyFile file;
    if (!openForReading(programFile(name), file)) return false;
    const bool usable = databaseFileIsUsable(file);
    closeFile(file);
    return usable;
}

bool databaseIsUsable() {
    openIfNeeded();
    if (gUsable < 0) gUsable = databaseFileIsUsable(gFile) ? 1 : 0;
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
