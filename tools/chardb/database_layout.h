#pragma once
// The byte layouts of "chars.dat" and "rref.dat" as the converter writes them.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/chardb/stroke_rules.h"

namespace chardb {

constexpr std::size_t kCharacterRecordBytes = 276;
constexpr std::size_t kRadicalRecordBytes = 132;
constexpr int kRadicalCount = 214;
constexpr std::size_t kRadicalFormUnits = 3;
constexpr std::size_t kRadicalVariantUnits = 10;

struct Character {
    char16_t hanzi = 0;
    std::u16string meaning;  // at most 88 units
    std::u16string pinyin;   // at most 39 units
    std::int32_t radical = 0;
    std::vector<std::vector<StrokePoint>> strokes;  // the record's stroke count is strokes.size()
};

struct Radical {
    std::u16string form;     // at most 3 units
    std::u16string variant;  // at most 10 units, empty when there is none
    std::u16string meaning;  // at most 49 units
};

using Bytes = std::vector<std::uint8_t>;

// The 276-byte record followed by the stroke block.
void appendCharacter(Bytes& out, const Character& character);

// The whole "chars.dat": the offset table for ids 0 .. characters.size() - 1,
// then every record with its stroke block in id order. Entry 0 is the empty
// dummy character.
Bytes buildCharacterDatabase(const std::vector<Character>& characters);

// The whole "rref.dat": radicals[r - 1] is radical number r.
Bytes buildRadicalTable(const std::vector<Radical>& radicals);

}  // namespace chardb
