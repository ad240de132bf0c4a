#pragma once
// The syllables of the tones exercise: every comma-separated reading of a
// numbered pinyin text is one syllable to be toned (its last unit is its
// tone digit), laid out left to right in lines 30 pixels apart, each with
// its tone box, and judged against the tones picked for them in any order.
#include <string>
#include <string_view>
#include <vector>

constexpr int kMaxToneSyllables = 20;
constexpr int kMaxSyllableUnits = 9;
constexpr int kToneBoxWidth = 28;
constexpr int kToneBoxHeight = 22;

struct ToneSyllable {
    std::u16string text;  // as stored, tone digit included
    int width = 0;        // pixels of the text without its tone digit
    int x = 0, y = 0;     // where the text stands in the answer area
    int boxX = 0, boxY = 0;  // where its tone box stands
};

// The answer area the syllables are laid out in, and the height of one line
// of their text.
struct ToneArea {
    int width = 0;
    int height = 0;
    int textHeight = 0;
};

// The syllables of a pinyin text (at most 20, each at most 9 units), not yet
// measured or placed.
std::vector<ToneSyllable> splitSyllables(std::u16string_view pinyin);
// The text without its last unit, the tone digit.
std::u16string_view withoutToneDigit(std::u16string_view syllable);
// Places measured syllables: a running x from 0, each syllable's box 5
// pixels right of its text and 5 below its line's top, the next syllable 45
// pixels right of the text; a running x past 145 starts a new line 30 pixels
// lower.
void layOutSyllables(std::vector<ToneSyllable>& syllables);
// Whether every text and every box lies inside the area.
bool syllablesFit(const std::vector<ToneSyllable>& syllables, const ToneArea& area);
// For syllables that layOutSyllables leaves (partly) outside the area:
// each syllable and its box go on the current line while they fit its width,
// `gap` pixels after the box before; the lines stand 30 pixels apart, each
// text centred on its box. Returns whether everything fits the area.
bool layOutSyllablesToFit(std::vector<ToneSyllable>& syllables, const ToneArea& area, int gap);
// tones[i] is the picked index (0 for "1" .. 4 for "5") beside syllable i.
// Right when every syllable so toned equals a different stored syllable.
bool tonesMatch(const std::vector<ToneSyllable>& syllables, const std::vector<int>& tones);
