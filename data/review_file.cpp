/*
 * Converts the review table to its file image and back, in memory only. Encoding writes a 12-byte
 * header and one 52-byte record for each character that holds something; decoding reads the same
 * fields at fixed offsets and keeps a record only if plausible accepts it. The field order in the
 * one and the offsets in the other must change together.
 */
#include "data/review_file.h"

#include <cmath>
#include <cstring>

#include "data/little_endian.h"

namespace {

void appendDouble(std::vector<std::uint8_t>& out, double v) {
    std::uint8_t b[8];
    std::memcpy(b, &v, sizeof v);
    out.insert(out.end(), b, b + 8);
}

// Copied rather than cast because the fields are not aligned: the first record starts at byte 12,
// which puts its stability at byte 28.
double readDouble(const std::uint8_t* p) {
    double v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Values a record may hold; a record outside them is dropped as damaged.
bool plausible(const ReviewRecord& r) {
    // NaN has to be caught here, since the range comparisons below would be false for it and let
    // it through.
    if (!std::isfinite(r.stability) || !std::isfinite(r.difficulty)) return false;
    if (r.stability < 0 || r.stability > 1e6) return false;
    // Difficulty is checked only once there is a schedule; without one it may still be 0.
    if (r.stability > 0 && (r.difficulty < 1 || r.difficulty > 10)) return false;
    if (r.reviews < 0 || r.lapses < 0 || r.recalled < 0 || r.lapses > r.reviews || r.recalled > r.reviews)
        return false;
    if (r.stayWrong < 0 || r.stayFlags < 0 || r.stayFlags > (review::kStayReturn | review::kStayAgainRated))
        return false;
    return r.firstDay >= 0 && r.lastDay >= 0 && r.dueDay >= 0;
}

}  // namespace

namespace review {

// Covers every field, because encoding leaves out a record that passes: a field missing here would
// be lost on saving when it alone is set.
bool isDefault(const ReviewRecord& r) {
    return r.firstDay == 0 && r.lastDay == 0 && r.dueDay == 0 && r.stability == 0 && r.difficulty == 0 &&
           r.reviews == 0 && r.lapses == 0 && r.recalled == 0 && r.stayWrong == 0 && r.stayFlags == 0;
}

bool isScheduled(const ReviewRecord& record) { return record.stability > 0; }

std::vector<std::uint8_t> encodeReviewTable(const ReviewTable& table) {
    std::vector<std::uint8_t> out(kMagic, kMagic + 4);
    appendInt32(out, kVersion);
    std::int32_t n = 0;
    for (const ReviewRecord& r : table) n += isDefault(r) ? 0 : 1;
    appendInt32(out, n);
    for (std::int32_t id = 1; id < kCharacterSlots; ++id) {
        const ReviewRecord& r = table[std::size_t(id)];
        if (isDefault(r)) continue;
        appendInt32(out, id);
        appendInt32(out, r.firstDay);
        appendInt32(out, r.lastDay);
        appendInt32(out, r.dueDay);
        appendDouble(out, r.stability);
        appendDouble(out, r.difficulty);
        appendInt32(out, r.reviews);
        appendInt32(out, r.lapses);
        appendInt32(out, r.recalled);
        appendInt32(out, r.stayWrong);
        appendInt32(out, r.stayFlags);
    }
    return out;
}

bool decodeReviewTable(const std::vector<std::uint8_t>& bytes, ReviewTable& table) {
    table = ReviewTable{};
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, 4) != 0 ||
        readInt32(bytes.data() + 4) != kVersion)
        return false;
    const std::int32_t n = readInt32(bytes.data() + 8);
    // The size, not the stored count, decides how many records are read. 178 bytes are 12 of
    // header, 3 records and 10 left over: three are read and the file is reported damaged.
    const std::size_t behind = (bytes.size() - kHeaderBytes) / kRecordBytes;
    bool whole = n >= 0 && std::size_t(n) == behind && (bytes.size() - kHeaderBytes) % kRecordBytes == 0;
    std::vector<bool> seen(kCharacterSlots, false);
    for (std::size_t k = 0; k < behind; ++k) {
        const std::uint8_t* p = bytes.data() + kHeaderBytes + k * kRecordBytes;
        const std::int32_t id = readInt32(p);
        ReviewRecord r;
        r.firstDay = readInt32(p + 4);
        r.lastDay = readInt32(p + 8);
        r.dueDay = readInt32(p + 12);
        r.stability = readDouble(p + 16);
        r.difficulty = readDouble(p + 24);
        r.reviews = readInt32(p + 32);
        r.lapses = readInt32(p + 36);
        r.recalled = readInt32(p + 40);
        r.stayWrong = readInt32(p + 44);
        r.stayFlags = readInt32(p + 48);
        // The range test comes before the lookup in seen, which it keeps in bounds. Of two records
        // with one id, the first valid one wins.
        if (id < 1 || id >= kCharacterSlots || seen[std::size_t(id)] || !plausible(r)) {
            whole = false;
            continue;
        }
        seen[std::size_t(id)] = true;
        table[std::size_t(id)] = r;
    }
    return whole;
}

}  // namespace review
