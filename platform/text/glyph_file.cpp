/*
 * Packs the metrics and glyphs of strikes into one block of bytes and reads such a block back,
 * decoding a glyph only when it is asked for. readGlyphFile walks the layout encodeGlyphFile
 * writes and leaves records that point into the caller's bytes, which must outlive them. Checking
 * is spread out by cost: structure and record headers on reading, entry bounds and order at the
 * first findGlyphRecord, a glyph's checksum when it is decoded. A record must therefore come
 * through findGlyphRecord before readKeptGlyph or readAllKeptGlyphs, which rely on its bounds
 * without testing them again.
 */
#include "platform/text/glyph_file.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace text {
namespace {

// Words are copied to and from the file in the host's byte order, and the checksums run over those
// same bytes.
static_assert(std::endian::native == std::endian::little, "the glyph file is read and written in place");

constexpr char kMagic[4] = {'P', 'V', 'G', 'L'};
constexpr std::uint32_t kVersion = 1;
// character, flags, left, top, width, rows, advance, data offset, checksum
constexpr std::size_t kEntrySize = 36;
// A glyph of the program's largest text at its largest scale is a few
// hundred pixels across; anything far beyond is damage.
constexpr std::uint32_t kLargestSide = 4096;
constexpr std::uint32_t kLongestKey = 4096;

// These bits are stored in the file, so changing a value changes the format and needs a new
// kVersion.
constexpr std::uint32_t Present = 1, AdvanceKnown = 2, ImageMade = 4;  // entry flags

// The decoded form of one entry. encodeGlyphFile writes the nine words in this order and entryAt
// reads them at fixed distances, so the three must change together with kEntrySize. The offset
// counts from the start of the record's own data, not of the file.
struct Entry {
    std::uint32_t character = 0;
    std::uint32_t flags = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::uint32_t width = 0;
    std::uint32_t rows = 0;
    std::int32_t advance = 0;
    std::uint32_t offset = 0;
    std::uint32_t checksum = 0;
};

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t bytes[4];
    std::memcpy(bytes, &value, 4);
    out.insert(out.end(), bytes, bytes + 4);
}

std::uint32_t get32(const std::uint8_t* at) {
    std::uint32_t value;
    // Copied rather than read through a cast pointer: keys and stamps of any length come before
    // the words, so they need not be aligned.
    std::memcpy(&value, at, 4);
    return value;
}

// FNV-1a, continued from `hash`.
std::uint32_t fnv(const void* bytes, std::size_t n, std::uint32_t hash = 2166136261u) {
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    for (std::size_t i = 0; i < n; ++i) hash = (hash ^ p[i]) * 16777619u;
    return hash;
}

// Over the entry's fields (its own checksum and data offset aside) and its
// coverage.
std::uint32_t checksumOf(const Entry& e, const std::uint8_t* coverage, std::size_t size) {
    // Seven words of one size leave no padding, so hashing the array's raw bytes gives the same
    // result for the same fields.
    const std::uint32_t fields[7] = {e.character, e.flags,  std::uint32_t(e.left),   std::uint32_t(e.top),
                                     e.width,     e.rows,   std::uint32_t(e.advance)};
    return fnv(coverage, size, fnv(fields, sizeof fields));
}

// Over a record's key and metrics.
std::uint32_t checksumOf(std::string_view key, const std::uint32_t (&metrics)[5]) {
    return fnv(metrics, sizeof metrics, fnv(key.data(), key.size()));
}

Entry entryAt(const GlyphFileRecord& record, std::uint32_t i) {
    const std::uint8_t* at = record.entries + kEntrySize * i;
    Entry e;
    e.character = get32(at);
    e.flags = get32(at + 4);
    e.left = std::int32_t(get32(at + 8));
    e.top = std::int32_t(get32(at + 12));
    e.width = get32(at + 16);
    e.rows = get32(at + 20);
    e.advance = std::int32_t(get32(at + 24));
    e.offset = get32(at + 28);
    e.checksum = get32(at + 32);
    return e;
}

// One byte per pixel, and none without an image. Widening before the multiplication keeps the
// product exact even for sides recordHoldsTogether has not yet limited.
std::size_t coverageSize(const Entry& e) { return (e.flags & ImageMade) ? std::size_t(e.width) * e.rows : 0; }

// Every entry's coverage inside the record's data, characters rising.
bool recordHoldsTogether(const GlyphFileRecord& record) {
    for (std::uint32_t i = 0; i < record.count; ++i) {
        const Entry e = entryAt(record, i);
        if (e.width > kLargestSide || e.rows > kLargestSide) return false;
        // The offset is tested first so that the subtraction cannot wrap. With 100 bytes of data,
        // an offset of 90 leaves 10, and an image of 5 by 4 is refused.
        if (e.offset > record.dataSize || coverageSize(e) > record.dataSize - e.offset) return false;
        // Strictly rising characters also rule out duplicates; the binary search in readKeptGlyph
        // depends on this order.
        if (i > 0 && entryAt(record, i - 1).character >= e.character) return false;
    }
    return true;
}

bool checkedGlyph(const GlyphFileRecord& record, const Entry& e, KeptGlyph& out) {
    const std::uint8_t* coverage = record.data + e.offset;
    const std::size_t size = coverageSize(e);
    // Tested before out is touched, so a mismatch leaves the caller's glyph as it was.
    if (checksumOf(e, coverage, size) != e.checksum) return false;
    out = KeptGlyph{};
    out.present = e.flags & Present;
    out.advanceKnown = e.flags & AdvanceKnown;
    out.glyph.present = out.present;
    out.glyph.advance = e.advance;
    if (e.flags & ImageMade) {
        out.glyph.imageMade = true;
        out.glyph.left = e.left;
        out.glyph.top = e.top;
        out.glyph.width = int(e.width);
        out.glyph.rows = int(e.rows);
        out.glyph.coverage.assign(coverage, coverage + size);
    }
    return true;
}

// Reads the file front to back; every read checks that the bytes are there.
struct Reader {
    const std::uint8_t* at;
    std::size_t left;

    bool take(std::size_t n, const std::uint8_t*& out) {
        // Compares lengths instead of advancing the pointer first, so a huge n cannot carry it
        // past the end. A failed take consumes nothing.
        if (n > left) return false;
        out = at;
        at += n;
        left -= n;
        return true;
    }
    bool u32(std::uint32_t& out) {
        const std::uint8_t* p;
        if (!take(4, p)) return false;
        out = get32(p);
        return true;
    }
};

}  // namespace

std::vector<std::uint8_t> encodeGlyphFile(std::string_view stamp, const std::vector<GlyphFileStrike>& strikes) {
    std::vector<std::uint8_t> out(kMagic, kMagic + 4);
    put32(out, kVersion);
    put32(out, std::uint32_t(stamp.size()));
    out.insert(out.end(), stamp.begin(), stamp.end());
    put32(out, std::uint32_t(strikes.size()));
    for (const GlyphFileStrike& strike : strikes) {
        put32(out, std::uint32_t(strike.key.size()));
        out.insert(out.end(), strike.key.begin(), strike.key.end());
        const StrikeMetrics& m = strike.metrics;
        const std::uint32_t metrics[5] = {std::uint32_t(m.ascent), std::uint32_t(m.descent),
                                          std::uint32_t(m.averageCharWidth), std::uint32_t(m.underlineOffset),
                                          std::uint32_t(m.underlineThickness)};
        for (std::uint32_t value : metrics) put32(out, value);
        put32(out, checksumOf(strike.key, metrics));
        // Gathered apart because the glyph count, the data size and all entries precede the
        // coverage in the file.
        std::vector<std::uint8_t> entries;
        std::vector<std::uint8_t> data;
        // The map yields characters in rising order, which is the order recordHoldsTogether
        // demands.
        for (const auto& [character, kept] : strike.glyphs) {
            const Glyph& g = kept.glyph;
            Entry e;
            e.character = character;
            e.flags = (kept.present ? Present : 0) | (kept.advanceKnown ? AdvanceKnown : 0) |
                      (g.imageMade ? ImageMade : 0);
            e.advance = kept.advanceKnown ? g.advance : 0;
            if (g.imageMade) {
                e.left = g.left;
                e.top = g.top;
                e.width = std::uint32_t(g.width);
                e.rows = std::uint32_t(g.rows);
            }
            // Taken before the coverage is appended: after an image of 5 by 7 the next entry
            // starts at 35. An entry without an image gets the current end and a size of 0.
            e.offset = std::uint32_t(data.size());
            data.insert(data.end(), g.coverage.begin(), g.coverage.begin() + std::ptrdiff_t(coverageSize(e)));
            e.checksum = checksumOf(e, data.data() + e.offset, coverageSize(e));
            for (std::uint32_t word : {e.character, e.flags, std::uint32_t(e.left), std::uint32_t(e.top), e.width,
                                       e.rows, std::uint32_t(e.advance), e.offset, e.checksum})
                put32(entries, word);
        }
        put32(out, std::uint32_t(strike.glyphs.size()));
        put32(out, std::uint32_t(data.size()));
        out.insert(out.end(), entries.begin(), entries.end());
        out.insert(out.end(), data.begin(), data.end());
    }
    return out;
}

bool readGlyphFile(const std::uint8_t* bytes, std::size_t size, std::string_view stamp, GlyphFile& file) {
    file.records.clear();
    if (!bytes) return false;
    Reader r{bytes, size};
    const std::uint8_t* p;
    std::uint32_t version = 0, stampLength = 0, count = 0;
    if (!r.take(4, p) || std::memcmp(p, kMagic, 4) != 0 || !r.u32(version) || version != kVersion) return false;
    if (!r.u32(stampLength) || stampLength != stamp.size() || !r.take(stampLength, p) ||
        std::memcmp(p, stamp.data(), stampLength) != 0 || !r.u32(count))
        return false;
    // Filled aside and moved into the file at the very end, so a failure in a later record leaves
    // no earlier ones behind.
    std::map<std::string, GlyphFileRecord, std::less<>> records;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t keyLength = 0, metrics[5], checksum = 0, glyphs = 0, dataSize = 0;
        const std::uint8_t* keyBytes;
        if (!r.u32(keyLength) || keyLength > kLongestKey || !r.take(keyLength, keyBytes)) return false;
        const std::string_view key(reinterpret_cast<const char*>(keyBytes), keyLength);
        for (std::uint32_t& m : metrics)
            if (!r.u32(m)) return false;
        if (!r.u32(checksum) || checksum != checksumOf(key, metrics)) return false;
        // Dividing what is left avoids a product that could overflow, and bounds the count before
        // kEntrySize * glyphs is formed below.
        if (!r.u32(glyphs) || !r.u32(dataSize) || glyphs > r.left / kEntrySize) return false;
        GlyphFileRecord record;
        record.metrics = StrikeMetrics{int(metrics[0]), int(metrics[1]), int(metrics[2]), int(metrics[3]),
                                       int(metrics[4])};
        record.count = glyphs;
        if (!r.take(kEntrySize * glyphs, record.entries) || !r.take(dataSize, record.data)) return false;
        record.dataSize = dataSize;
        // If a key occurs twice, the first record stays.
        records.emplace(std::string(key), record);
    }
    if (r.left != 0) return false;
    file.records = std::move(records);
    return true;
}

GlyphFileRecord* findGlyphRecord(GlyphFile& file, std::string_view key) {
    auto found = file.records.find(key);
    if (found == file.records.end()) return nullptr;
    GlyphFileRecord& record = found->second;
    // The verdict is remembered, so the walk over all entries happens once per record, and not at
    // all for strikes nobody looks up.
    if (record.sound < 0) record.sound = recordHoldsTogether(record) ? 1 : 0;
    return record.sound ? &record : nullptr;
}

bool readKeptGlyph(const GlyphFileRecord& record, char32_t character, KeptGlyph& out) {
    std::uint32_t low = 0, high = record.count;
    while (low < high) {
        // For 80 among 65, 66, 70, 80, 90 the middles are 2, 4 and 3. Halving the distance rather
        // than the sum keeps large indexes from overflowing.
        const std::uint32_t middle = low + (high - low) / 2;
        const Entry e = entryAt(record, middle);
        if (e.character == character) return checkedGlyph(record, e, out);
        if (e.character < character) low = middle + 1;
        else high = middle;
    }
    return false;
}

void readAllKeptGlyphs(const GlyphFileRecord& record, std::map<char32_t, KeptGlyph>& glyphs) {
    for (std::uint32_t i = 0; i < record.count; ++i) {
        const Entry e = entryAt(record, i);
        auto have = glyphs.find(e.character);
        // What is known already stays, unless the file knows more.
        if (have != glyphs.end() && (have->second.glyph.imageMade || !(e.flags & (ImageMade | AdvanceKnown))))
            continue;
        KeptGlyph kept;
        if (!checkedGlyph(record, e, kept)) continue;
        if (have == glyphs.end()) glyphs.emplace(e.character, std::move(kept));
        else if (kept.glyph.imageMade || !have->second.advanceKnown) have->second = std::move(kept);
    }
}

}  // namespace text
