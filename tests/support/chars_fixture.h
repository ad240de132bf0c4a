/*
 * Turns characters described in memory into the bytes of a database image. buildCharsDat drives
 * it: for each character it notes where the output ends, then appends the record from makeRecord
 * and the integers from makeStrokeBlock.
 */
#pragma once
// Builds small "chars.dat" images for tests: an offset table for ids 0..n-1,
// then each record followed by its stroke block.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/character_database.h"

struct FixtureStroke {
    // The length must be a multiple of three: a leftover value would be copied but not counted,
    // shifting all that follows.
    std::vector<std::int32_t> xyTurn;  // x, y, turn triples
};

struct FixtureCharacter {
    char16_t hanzi = 0;
    std::u16string meaning;
    std::u16string pinyin;
    std::int32_t radical = 0;
    std::vector<FixtureStroke> strokes;
};

// Lengths count UTF-16 units, hence the doubling for bytes. Both texts must fit the record's
// arrays.
inline CharacterRecord makeRecord(const FixtureCharacter& c) {
    CharacterRecord r{};
    r.character = c.hanzi;
    r.meaningLength = static_cast<std::uint16_t>(c.meaning.size());
    std::memcpy(r.meaning, c.meaning.data(), c.meaning.size() * 2);
    r.pinyinLength = static_cast<std::uint16_t>(c.pinyin.size());
    std::memcpy(r.pinyin, c.pinyin.data(), c.pinyin.size() * 2);
    r.strokeCount = static_cast<std::int32_t>(c.strokes.size());
    r.radicalNumber = c.radical;
    return r;
}

inline std::vector<std::int32_t> makeStrokeBlock(const std::vector<FixtureStroke>& strokes) {
    std::vector<std::int32_t> block{0, static_cast<std::int32_t>(strokes.size())};
    for (const auto& s : strokes) {
        block.push_back(static_cast<std::int32_t>(s.xyTurn.size() / 3));
        block.insert(block.end(), s.xyTurn.begin(), s.xyTurn.end());
    }
    // The size in bytes, this word included, is known only now: one stroke of two points makes 2 +
    // 1 + 6 = 9 integers, so 36.
    block[0] = static_cast<std::int32_t>(block.size() * 4);
    return block;
}

inline std::vector<std::uint8_t> buildCharsDat(const std::vector<FixtureCharacter>& characters) {
    std::vector<std::uint8_t> out(characters.size() * 4);
    for (std::size_t id = 0; id < characters.size(); ++id) {
        // The table is already reserved, so with two characters the first offset is 8.
        auto offset = static_cast<std::uint32_t>(out.size());
        std::memcpy(out.data() + 4 * id, &offset, 4);
        CharacterRecord r = makeRecord(characters[id]);
        const auto* rb = reinterpret_cast<const std::uint8_t*>(&r);
        out.insert(out.end(), rb, rb + sizeof r);
        auto block = makeStrokeBlock(characters[id].strokes);
        const auto* bb = reinterpret_cast<const std::uint8_t*>(block.data());
        out.insert(out.end(), bb, bb + block.size() * 4);
    }
    return out;
}
