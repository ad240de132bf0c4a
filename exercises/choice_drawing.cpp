#include "exercises/choice_drawing.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "data/character_list.h"
#include "data/learning_list.h"
#include "exercises/text_parts.h"

namespace choice_drawing {

namespace {

// Draws from the CharacterList stop here when a damaged or missing database
// leaves too few characters that fit; the list is then searched in order, so
// a question can always be shown (with empty rows when nothing fits at all).
constexpr int kMaxCharacterListDraws = 20000;

bool taken(std::int32_t id, const std::int32_t* chosen, int chosenCount) {
    for (int i = 0; i < chosenCount; ++i)
        if (chosen[i] == id) return true;
    return false;
}

bool hasMeaning(std::int32_t id) { return chars::readCharacter(id)->meaningLength != 0; }

Readings readingsOf(std::int32_t id) {
    const CharacterRecord* record = chars::readCharacter(id);
    return splitReadings(pinyinOf(*record));
}

// A CharacterList candidate for a position: `fits` decides; a fitting
// character is taken and true returned.
using Fits = bool (*)(std::int32_t candidate, void* context);

// One more wrong choice from the CharacterList: rand() % count positions
// until one fits (position 0 holds no character, the last position is never
// drawn); after too many draws the positions are tried in order.
std::int32_t drawFromCharacterList(std::int32_t currentId, const std::int32_t* chosen, int chosenCount, Fits fits,
                                   void* context) {
    int count = clist::characterCount();
    auto acceptable = [&](std::int32_t c) {
        return c != 0 && c != currentId && !taken(c, chosen, chosenCount) && fits(c, context);
    };
    for (int draw = 0; count > 0 && draw < kMaxCharacterListDraws; ++draw) {
        std::int32_t c = clist::characterAtPosition(std::rand() % count);
        if (acceptable(c)) return c;
    }
    for (int position = 1; position < count; ++position) {
        std::int32_t c = clist::characterAtPosition(position);
        if (acceptable(c)) return c;
    }
    return 0;
}

bool meaningFits(std::int32_t candidate, void*) { return hasMeaning(candidate); }

// The reading table of one question: entry 0 the asked character, then the
// wrong choices taken so far.
struct ReadingTable {
    Readings entry[1 + kDistractorCount];
    int entries = 1;
};

bool pinyinFits(std::int32_t candidate, void* context) {
    auto* table = static_cast<ReadingTable*>(context);
    if (chars::readCharacter(candidate)->pinyinLength == 0) return false;
    Readings readings = readingsOf(candidate);
    for (int e = 0; e < table->entries; ++e)
        if (shareReading(readings, table->entry[e])) return false;
    table->entry[table->entries] = std::move(readings);
    return true;
}

// How many different characters of the Learning List could be wrong choices.
int otherLearningListCharacters(std::int32_t currentId, bool (*usable)(std::int32_t)) {
    std::vector<std::int32_t> seen;
    for (int p = 0; p < llist::count(); ++p) {
        std::int32_t id = llist::at(p);
        if (id == currentId || taken(id, seen.data(), int(seen.size())) || !usable(id)) continue;
        seen.push_back(id);
    }
    return int(seen.size());
}

}  // namespace

Readings splitReadings(const std::u16string& pinyin) {
    Readings out;
    std::vector<std::u16string> parts = splitAtCommas(pinyin, kMaxReadings, kMaxReadingUnits);
    out.count = int(parts.size());
    for (int i = 0; i < out.count; ++i) out.reading[i] = std::move(parts[std::size_t(i)]);
    return out;
}

bool shareReading(const Readings& a, const Readings& b) {
    for (int i = 0; i < a.count; ++i)
        for (int j = 0; j < b.count; ++j)
            if (a.reading[i] == b.reading[j]) return true;
    return false;
}

void shuffleDistractors(std::int32_t distractors[kDistractorCount]) {
    for (int i = 0; i < 12; ++i) {
        int a = std::rand() % kDistractorCount;
        int b = std::rand() % kDistractorCount;
        std::swap(distractors[a], distractors[b]);
    }
}

void drawMeaningDistractors(std::int32_t currentId, std::int32_t distractors[kDistractorCount]) {
    int listCount = llist::count();
    int fromList = listCount > 2 ? 2 : listCount - 1;
    // Copies of one character may leave fewer candidates than that; the rest
    // then come from the CharacterList, so the drawing always ends.
    int available = otherLearningListCharacters(currentId, hasMeaning);
    if (fromList > available) fromList = available;
    if (fromList < 0) fromList = 0;
    int chosen = 0;
    while (chosen < fromList) {
        std::int32_t c = llist::at(std::rand() % listCount);
        if (c == currentId || taken(c, distractors, chosen) || !hasMeaning(c)) continue;
        distractors[chosen++] = c;
    }
    while (chosen < kDistractorCount) {
        distractors[chosen] = drawFromCharacterList(currentId, distractors, chosen, meaningFits, nullptr);
        ++chosen;
    }
    shuffleDistractors(distractors);
}

void drawPinyinDistractors(std::int32_t currentId, std::int32_t distractors[kDistractorCount]) {
    ReadingTable table;
    table.entry[0] = readingsOf(currentId);
    int listCount = llist::count();
    int fromList = listCount >= 3 ? 2 : listCount - 1;
    int chosen = 0;
    // The Learning List gets ten draws; it may give up to fromList + 1 choices.
    for (int draw = 0; draw < 10 && chosen < fromList + 1 && listCount > 0; ++draw) {
        std::int32_t c = llist::at(std::rand() % listCount);
        if (c == currentId || taken(c, distractors, chosen)) continue;
        if (!pinyinFits(c, &table)) continue;
        ++table.entries;
        distractors[chosen++] = c;
    }
    while (chosen < kDistractorCount) {
        std::int32_t c = drawFromCharacterList(currentId, distractors, chosen, pinyinFits, &table);
        if (c != 0) ++table.entries;
        distractors[chosen++] = c;
    }
    shuffleDistractors(distractors);
}

}  // namespace choice_drawing
