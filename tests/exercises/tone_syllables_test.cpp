// The tones exercise's syllables: how a pinyin text is split, where the
// syllables and their boxes stand, and which picked tones are right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/tone_syllables.h"

namespace {

std::vector<ToneSyllable> syllablesOf(const std::u16string& pinyin) { return splitSyllables(pinyin); }

TEST(ToneSyllables, EveryReadingIsOneSyllable) {
    auto s = syllablesOf(u"hao3, hao4");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].text, u"hao3");
    EXPECT_EQ(s[1].text, u"hao4");
    EXPECT_EQ(withoutToneDigit(s[0].text), u"hao");
    EXPECT_EQ(syllablesOf(u"ren2").size(), 1u);
    // Never more than the exercise keeps.
    std::u16string many;
    for (int i = 0; i < 30; ++i) many += i ? u", a1" : u"a1";
    EXPECT_EQ(syllablesOf(many).size(), std::size_t(kMaxToneSyllables));
}

TEST(ToneSyllables, FortyPixelSyllablesStandTwoToALine) {
    std::vector<ToneSyllable> s(5);
    for (ToneSyllable& syllable : s) syllable.width = 40;
    layOutSyllables(s);
    const int expected[5][2] = {{0, 0}, {85, 0}, {0, 30}, {85, 30}, {0, 60}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s[std::size_t(i)].x, expected[i][0]) << i;
        EXPECT_EQ(s[std::size_t(i)].y, expected[i][1]) << i;
    }
    // The boxes stand 5 pixels right of each text: at 45 and 130.
    EXPECT_EQ(s[0].x + s[0].width + 5, 45);
    EXPECT_EQ(s[1].x + s[1].width + 5, 130);
}

TEST(ToneSyllables, NarrowSyllablesFillALineUntilPast145) {
    std::vector<ToneSyllable> s(4);
    for (ToneSyllable& syllable : s) syllable.width = 10;
    layOutSyllables(s);
    // Running x 0, 55, 110, 165: the fourth starts a new line.
    EXPECT_EQ(s[2].x, 110);
    EXPECT_EQ(s[2].y, 0);
    EXPECT_EQ(s[3].x, 0);
    EXPECT_EQ(s[3].y, 30);
}

TEST(ToneSyllables, SyllablesPastTheAreaAreLaidOutAgainToFit) {
    const ToneArea area{200, 61, 23};
    // Two wide syllables: the second box would stand at x 190 to 218.
    std::vector<ToneSyllable> wide(2);
    for (ToneSyllable& syllable : wide) syllable.width = 70;
    layOutSyllables(wide);
    EXPECT_EQ(wide[1].boxX, 190);
    EXPECT_FALSE(syllablesFit(wide, area));
    // Each on a line of its own, the texts centred on their boxes.
    ASSERT_TRUE(layOutSyllablesToFit(wide, area, 12));
    const int expected[2][4] = {{0, 5, 75, 5}, {0, 35, 75, 35}};  // x, y, box x, box y
    for (int i = 0; i < 2; ++i) {
        const ToneSyllable& s = wide[std::size_t(i)];
        EXPECT_EQ((std::vector<int>{s.x, s.y, s.boxX, s.boxY}),
                  (std::vector<int>{expected[i][0], expected[i][1], expected[i][2], expected[i][3]}))
            << i;
    }
    // Five syllables: the third line of the first layout is below the area;
    // three to a line fit only with a smaller text and tighter gaps.
    std::vector<ToneSyllable> five(5);
    for (ToneSyllable& syllable : five) syllable.width = 40;
    layOutSyllables(five);
    EXPECT_FALSE(syllablesFit(five, area));
    EXPECT_FALSE(layOutSyllablesToFit(five, area, 12));
    for (ToneSyllable& syllable : five) syllable.width = 28;
    const ToneArea smaller{200, 61, 16};
    ASSERT_TRUE(layOutSyllablesToFit(five, smaller, 6));
    const int boxes[5][2] = {{33, 5}, {100, 5}, {167, 5}, {33, 35}, {100, 35}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(five[std::size_t(i)].boxX, boxes[i][0]) << i;
        EXPECT_EQ(five[std::size_t(i)].boxY, boxes[i][1]) << i;
        EXPECT_EQ(five[std::size_t(i)].y, five[std::size_t(i)].boxY + 3) << "centred on the box";
    }
    // The layout that fits is kept: two narrow syllables on one line.
    std::vector<ToneSyllable> narrow(2);
    for (ToneSyllable& syllable : narrow) syllable.width = 30;
    layOutSyllables(narrow);
    EXPECT_TRUE(syllablesFit(narrow, area));
}

TEST(ToneSyllables, TonesMatchInAnyOrder) {
    // Box indices: 0 is "1", ..., 4 is "5".
    struct Case {
        const char16_t* pinyin;
        std::vector<int> tones;
        bool right;
    };
    const Case cases[] = {
        {u"xiao3", {2}, true},
        {u"xiao3", {0}, false},  // the box left at "1"
        {u"hao3, hao4", {3, 2}, true},
        {u"hao3, hao4", {2, 3}, true},
        {u"hao3, hao4", {2, 2}, false},  // one stored syllable cannot serve twice
        {u"hao3, hao4", {3, 3}, false},
        {u"shang4, shang3", {2, 3}, true},
        {u"le5, liao3", {4, 2}, true},
        {u"le5, liao3", {2, 4}, false},  // the tones belong to their syllables
        {u"hao", {0}, false},            // no tone digit: never right
        {u"hao3, ", {2, 0}, false},      // an empty syllable never matches
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(tonesMatch(syllablesOf(cases[i].pinyin), cases[i].tones), cases[i].right) << "case " << i;
}

}  // namespace
