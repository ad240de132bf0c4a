#include "exercises/tone_syllables.h"

#include "exercises/text_parts.h"

namespace {

constexpr int kLineHeight = 30;
constexpr int kLineEnd = 145;     // a running x past this starts a new line
constexpr int kSyllableStep = 45;  // from the end of one text to the next syllable
constexpr int kBoxGap = 5;         // from the end of a text to its box, and from a line's top to the box

}  // namespace

std::vector<ToneSyllable> splitSyllables(std::u16string_view pinyin) {
    std::vector<ToneSyllable> syllables;
    for (std::u16string& text : splitAtCommas(pinyin, kMaxToneSyllables, kMaxSyllableUnits)) {
        ToneSyllable s;
        s.text = std::move(text);
        syllables.push_back(std::move(s));
    }
    return syllables;
}

std::u16string_view withoutToneDigit(std::u16string_view syllable) {
    return syllable.empty() ? syllable : syllable.substr(0, syllable.size() - 1);
}

void layOutSyllables(std::vector<ToneSyllable>& syllables) {
    int runningX = 0;
    int lineTop = 0;
    for (ToneSyllable& s : syllables) {
        if (runningX > kLineEnd) {
            runningX = 0;
            lineTop += kLineHeight;
        }
        s.x = runningX;
        s.y = lineTop;
        s.boxX = s.x + s.width + kBoxGap;
        s.boxY = s.y + kBoxGap;
        runningX = s.x + s.width + kSyllableStep;
    }
}

bool syllablesFit(const std::vector<ToneSyllable>& syllables, const ToneArea& area) {
    for (const ToneSyllable& s : syllables) {
        const bool text = s.x >= 0 && s.y >= 0 && s.x + s.width <= area.width && s.y + area.textHeight <= area.height;
        const bool box = s.boxX >= 0 && s.boxY >= 0 && s.boxX + kToneBoxWidth <= area.width &&
                         s.boxY + kToneBoxHeight <= area.height;
        if (!text || !box) return false;
    }
    return true;
}

bool layOutSyllablesToFit(std::vector<ToneSyllable>& syllables, const ToneArea& area, int gap) {
    int runningX = 0;
    int lineTop = 0;
    const int textOffset = kBoxGap + (kToneBoxHeight - area.textHeight) / 2;
    for (ToneSyllable& s : syllables) {
        const int itemWidth = s.width + kBoxGap + kToneBoxWidth;
        if (runningX > 0 && runningX + itemWidth > area.width) {
            runningX = 0;
            lineTop += kLineHeight;
        }
        s.x = runningX;
        s.y = lineTop + textOffset;
        s.boxX = s.x + s.width + kBoxGap;
        s.boxY = lineTop + kBoxGap;
        runningX += itemWidth + gap;
    }
    return syllablesFit(syllables, area);
}

bool tonesMatch(const std::vector<ToneSyllable>& syllables, const std::vector<int>& tones) {
    std::vector<bool> matched(syllables.size(), false);
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        // The stored syllable with its last unit replaced by the picked digit
        // (a syllable without a digit can therefore never be matched).
        std::u16string toned(withoutToneDigit(syllables[i].text));
        toned.push_back(char16_t(u'1' + (i < tones.size() ? tones[i] : 0)));
        bool found = false;
        for (std::size_t j = 0; j < syllables.size() && !found; ++j) {
            if (matched[j] || syllables[j].text != toned) continue;
            matched[j] = true;
            found = true;
        }
        if (!found) return false;
    }
    return true;
}
