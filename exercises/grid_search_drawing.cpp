#include "exercises/grid_search_drawing.h"

#include <cstdlib>
#include <string>

#include "data/character_list.h"
#include "data/learning_list.h"
#include "exercises/text_parts.h"

namespace {

// The parts compared: a candidate's text keeps at most 9 parts of 49 units,
// the asked text 10 parts of 119 units.
constexpr int kCandidateParts = 9;
constexpr int kCandidatePartUnits = 49;
constexpr int kAskedParts = 10;
constexpr int kAskedPartUnits = 119;
// The question set's first positions looked at for other cells.
constexpr int kQuestionSetPositions = 10;
constexpr int kCharacterListPositions = 999;  // positions 1 to 999 are drawn

std::u16string textOfKind(const CharacterRecord& record, int mode) {
    return mode == PromptPinyin ? pinyinOf(record) : meaningOf(record);
}

bool sharesPartWith(const std::vector<std::u16string>& askedParts, const CharacterRecord& candidate, int mode) {
    return sharePiece(splitAtCommas(textOfKind(candidate, mode), kCandidateParts, kCandidatePartUnits), askedParts);
}

struct Cells {
    GridQuestion& grid;
    bool occupied[kGridCells] = {};

    void put(int cell, char16_t hanzi) {
        grid.hanzi[cell] = hanzi;
        occupied[cell] = true;
    }
    // A random cell still free (there always is one: the question set fills
    // at most ten).
    int randomFreeCell() const {
        for (;;) {
            int column = std::rand() % kGridColumns;
            int row = std::rand() % kGridRows;
            if (!occupied[gridCell(column, row)]) return gridCell(column, row);
        }
    }
};

// Other characters of the question set: the first ten positions (the asked
// one among them); a candidate that shares a part leaves its cell free.
void fillFromQuestionSet(Cells& cells, const std::vector<std::int32_t>& questionSet, int index,
                         const std::vector<std::u16string>& askedParts, int mode) {
    int end = int(questionSet.size());
    if (end > kQuestionSetPositions) end = kQuestionSetPositions;
    if (end > kGridCells) end = kGridCells;
    for (int d = 0; d < end; ++d) {
        if (d == index) continue;
        int cell = cells.randomFreeCell();
        const CharacterRecord candidate = *chars::readCharacter(questionSet[std::size_t(d)]);
        if (sharesPartWith(askedParts, candidate, mode)) continue;
        cells.put(cell, candidate.character);
    }
}

// The rest from the CharacterList, cell by cell in index order: positions
// 1 + rand() % 999 until one fits (not used in this grid yet, not on the
// Learning List, a hanzi, no part shared). A position's record is read only
// when it is first drawn. Once every position is known to be used or not to
// fit (a database with too few characters), the remaining cells stay empty
// instead of drawing for ever.
void fillFromCharacterList(Cells& cells, const std::vector<std::u16string>& askedParts, int mode) {
    enum Known : char { Unknown, Fits, Closed };  // Closed: used for this grid, or never fits
    Known known[kCharacterListPositions + 1] = {};
    char16_t hanzi[kCharacterListPositions + 1] = {};
    int closed = 0;
    for (int cell = 0; cell < kGridCells && closed < kCharacterListPositions; ++cell) {
        if (cells.occupied[cell]) continue;
        while (closed < kCharacterListPositions) {
            int p = 1 + std::rand() % kCharacterListPositions;
            if (known[p] == Unknown) {
                std::int32_t id = clist::characterAtPosition(p);
                const CharacterRecord& record = *chars::readCharacter(id);
                hanzi[p] = record.character;
                bool fits = !llist::isOnLearningList(id) && record.character != 0 &&
                            !sharesPartWith(askedParts, record, mode);
                known[p] = fits ? Fits : Closed;
                if (!fits) ++closed;
            }
            if (known[p] != Fits) continue;
            known[p] = Closed;
            ++closed;
            cells.put(cell, hanzi[p]);
            break;
        }
    }
}

}  // namespace

GridQuestion drawUpGrid(const std::vector<std::int32_t>& questionSet, int index, const CharacterRecord& asked) {
    GridQuestion grid;
    Cells cells{grid};
    grid.correctColumn = std::rand() % kGridColumns;
    grid.correctRow = std::rand() % kGridRows;
    cells.put(gridCell(grid.correctColumn, grid.correctRow), asked.character);
    // 2 counts as the meaning: it is asked twice as often as the pinyin.
    grid.promptMode = std::rand() % 3 == 1 ? PromptPinyin : PromptMeaning;
    std::vector<std::u16string> askedParts =
        splitAtCommas(textOfKind(asked, grid.promptMode), kAskedParts, kAskedPartUnits);
    fillFromQuestionSet(cells, questionSet, index, askedParts, grid.promptMode);
    fillFromCharacterList(cells, askedParts, grid.promptMode);
    return grid;
}
