/*
 * Turns converted characters and radicals into the bytes of the database files, with numbers
 * stored low byte first. Field offsets within a record are fixed, so texts must already fit their
 * fields when they arrive here. Buffers grow filled with zeros, and bytes that are not written
 * serve as padding or terminators.
 */
#include "tools/chardb/database_layout.h"

namespace chardb {

namespace {

void put16(Bytes& out, std::size_t at, std::uint16_t v) {
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(Bytes& out, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) out[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

void append32(Bytes& out, std::int32_t v) {
    out.resize(out.size() + 4);
    put32(out, out.size() - 4, static_cast<std::uint32_t>(v));
}

// Text units from `at` on; the rest of the field stays zero, which is the terminator.
void putUnits(Bytes& out, std::size_t at, const std::u16string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) put16(out, at + 2 * i, text[i]);
}

}  // namespace

void appendCharacter(Bytes& out, const Character& c) {
    std::size_t at = out.size();
    out.resize(at + kCharacterRecordBytes, 0);
    put16(out, at + 0, c.hanzi);
    // The meaning has bytes 4 to 181, which is 88 units and a terminator; the pinyin has 184 to
    // 263, 39 units and a terminator.
    put16(out, at + 2, static_cast<std::uint16_t>(c.meaning.size()));
    putUnits(out, at + 4, c.meaning);
    put16(out, at + 182, static_cast<std::uint16_t>(c.pinyin.size()));
    putUnits(out, at + 184, c.pinyin);
    put32(out, at + 264, static_cast<std::uint32_t>(c.strokes.size()));
    put32(out, at + 268, static_cast<std::uint32_t>(c.radical));

    // The length includes its own four bytes and the stroke count, hence 8. One stroke of two
    // points gives 8 + 4 + 24 = 36.
    std::size_t length = 8;
    for (const auto& stroke : c.strokes) length += 4 + 12 * stroke.size();
    append32(out, static_cast<std::int32_t>(length));
    append32(out, static_cast<std::int32_t>(c.strokes.size()));
    for (const auto& stroke : c.strokes) {
        append32(out, static_cast<std::int32_t>(stroke.size()));
        for (const StrokePoint& p : stroke) {
            append32(out, p.x);
            append32(out, p.y);
            append32(out, p.turn);
        }
    }
}

Bytes buildCharacterDatabase(const std::vector<Character>& characters) {
    Bytes out(4 * characters.size(), 0);
    for (std::size_t id = 0; id < characters.size(); ++id) {
        // Taken before the record is appended, so it is the record's start. With 1001 entries the
        // table fills 4004 bytes and entry 0 holds 4004.
        put32(out, 4 * id, static_cast<std::uint32_t>(out.size()));
        appendCharacter(out, characters[id]);
    }
    return out;
}

Bytes buildRadicalTable(const std::vector<Radical>& radicals) {
    Bytes out(kRadicalRecordBytes * radicals.size(), 0);
    for (std::size_t r = 0; r < radicals.size(); ++r) {
        std::size_t at = kRadicalRecordBytes * r;
        const Radical& radical = radicals[r];
        // The form and the variant carry a length byte; the meaning has none and ends at its
        // terminator.
        out[at + 1] = static_cast<std::uint8_t>(radical.form.size());
        putUnits(out, at + 2, radical.form);
        out[at + 8] = static_cast<std::uint8_t>(radical.variant.size());
        putUnits(out, at + 10, radical.variant);
        putUnits(out, at + 32, radical.meaning);
    }
    return out;
}

}  // namespace chardb
