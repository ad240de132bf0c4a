#pragma once
// Drawing up the grid search's 40 cells for one question: the asked hanzi in
// a random cell, then other characters of the question set, then characters
// of the CharacterList, none of which shares a part (an alternative of the
// meaning, or a reading when the pinyin is asked) with the asked text. All
// choices use the C library's rand() % n (never seeded).
#include <cstdint>
#include <vector>

#include "data/character_database.h"

constexpr int kGridColumns = 10;
constexpr int kGridRows = 4;
constexpr int kGridCells = kGridColumns * kGridRows;

enum PromptMode : int {
    PromptMeaning = 0,
    PromptPinyin = 1,
};

struct GridQuestion {
    char16_t hanzi[kGridCells] = {};  // cell index = column x 4 + row; 0: an empty cell
    int correctColumn = 0;
    int correctRow = 0;
    int promptMode = PromptMeaning;
};

constexpr int gridCell(int column, int row) { return column * kGridRows + row; }

// The grid for questionSet[index], whose record is `asked`. A database with
// fewer fitting characters than free cells leaves the rest of them empty.
GridQuestion drawUpGrid(const std::vector<std::int32_t>& questionSet, int index, const CharacterRecord& asked);
