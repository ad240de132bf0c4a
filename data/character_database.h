#pragma once
// The read-only character database "chars.dat": an offset table by character
// id, and at each offset a 276-byte record followed by the character's stroke
// block. One shared record buffer and one shared stroke block serve every
// caller; a caller that needs a record while reading another copies it.
#include <cstddef>
#include <cstdint>
#include <string>

struct ReadOnlyFile;  // platform/program_files.h

constexpr int kMeaningUnits = 89;   // 88 units of text and the terminator
constexpr int kPinyinUnits = 40;    // 39 units of text and the terminator
constexpr int kMaxPointsPerStroke = 1000;
// Strokes every hanzi view holds. The database is built within it (the
// converter refuses a character with more), so every view shows, and every
// exercise asks for, every stroke of every character.
constexpr int kMaxStrokesPerCharacter = 30;

struct CharacterRecord {
    std::uint16_t character;        // the hanzi, one UTF-16 unit; 0 in an empty record
    std::uint16_t meaningLength;    // units of meaning without the terminator
    char16_t meaning[kMeaningUnits];  // alternatives separated by ", "
    std::uint16_t pinyinLength;
    char16_t pinyin[kPinyinUnits];  // numbered pinyin, readings separated by ", "
    std::int32_t strokeCount;
    std::int32_t radicalNumber;     // 1 to 214
    std::uint32_t reserved;
};
static_assert(sizeof(CharacterRecord) == 276);
static_assert(offsetof(CharacterRecord, meaning) == 4);
static_assert(offsetof(CharacterRecord, pinyinLength) == 182);
static_assert(offsetof(CharacterRecord, pinyin) == 184);
static_assert(offsetof(CharacterRecord, strokeCount) == 264);
static_assert(offsetof(CharacterRecord, radicalNumber) == 268);

// A text field up to its terminator (at most capacity - 1 units, so a field
// without terminator ends at its last unit).
std::u16string fieldText(const char16_t* field, int capacity);
inline std::u16string meaningOf(const CharacterRecord& record) { return fieldText(record.meaning, kMeaningUnits); }
inline std::u16string pinyinOf(const CharacterRecord& record) { return fieldText(record.pinyin, kPinyinUnits); }

// Stroke points lie in design units, which the views show from 0 to about
// 320 (the database's points lie within 0 to 308). A point more than that
// box's size outside it can only come from a damaged file.
constexpr std::int32_t kDesignBoxSize = 320;
constexpr std::int32_t kLowestStrokeCoordinate = -kDesignBoxSize;
constexpr std::int32_t kHighestStrokeCoordinate = 2 * kDesignBoxSize;

struct StrokePosition {
    std::int32_t x;
    std::int32_t y;
};

namespace chars {

// The shared record of character `id`, read anew; null for a negative id.
// A character the file does not hold (or a missing file) reads as all zeros.
CharacterRecord* readCharacter(std::int32_t id);
CharacterRecord* currentCharacter();

// Makes the stroke block of `id` current and returns it without its length
// word: the stroke count, then per stroke its point count and (x, y, turn)
// triples. A missing or damaged block (counts that do not add up, a point
// outside the lowest to the highest stroke coordinate) reads as one with no
// strokes.
const std::int32_t* load(std::int32_t id);
std::int32_t strokeCount();
// Length word of the current block (8 for an empty block).
std::int32_t strokeBlockLength();
StrokePosition strokeStart(int stroke);
StrokePosition strokePoint(int stroke, int point);

// Whether "chars.dat" can be used: it opens, its offset table holds at least
// the dummy id 0 and the first character, and every entry of the table leads
// to a whole record, behind the table, followed by a whole, undamaged stroke
// block. Otherwise characters would read as empty (or draw far outside their
// views), and the program must not run on it. Reads the whole file once.
bool databaseIsUsable();
// The same check of any file laid out as "chars.dat" is: the file is read
// once and checked in place.
bool databaseFileIsUsable(const ReadOnlyFile& file);
// The same check of a database in the program directory by name (another
// script's), without closing the one in use.
bool databaseFileIsUsable(const std::string& name);

// Forgets the open file and the buffers, so the next read opens the file of
// the current program directory again. For tests and tools.
void closeDatabase();

// The file of the program directory every reader above reads: "chars.dat"
// at start, or another database of the same ids and layout ("tchars.dat").
// Choosing another file closes the open one, so the next read and the next
// check are of the chosen file.
void useDatabaseFile(const std::string& name);
const std::string& databaseFile();

}  // namespace chars
