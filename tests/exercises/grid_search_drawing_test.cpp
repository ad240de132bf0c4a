// The grid search's cells: the asked hanzi, the question set's characters
// and the CharacterList's, and which characters may never stand beside the
// asked one because they share a part of the prompt with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "data/character_database.h"
#include "data/character_list.h"
#include "data/learning_list.h"
#include "data/scores.h"
#include "exercises/grid_search_drawing.h"
#include "exercises/question_set.h"
#include "tests/exercises/exercise_fixture.h"

namespace {

constexpr std::int32_t kAsked = 1;     // "large, great", da4
constexpr std::int32_t kBig = 2;       // "big, large": shares "large"
constexpr std::int32_t kBigger = 3;    // "bigger": no part in common
constexpr std::int32_t kSameSound = 4; // da4: the same reading
constexpr std::int32_t kOtherTone = 5; // da2: the same syllable, another tone
constexpr std::int32_t kFirstFiller = 6;

// The five characters above and `fillers` more that share nothing with them.
std::vector<FixtureCharacter> database(int fillers) {
    std::vector<FixtureCharacter> list = {
        {},
        fixture::ch(u'大', u"large, great", u"da4"),
        fixture::ch(u'巨', u"big, large", u"ju4"),
        fixture::ch(u'更', u"bigger", u"geng4"),
        fixture::ch(u'打', u"to hit", u"da4"),
        fixture::ch(u'达', u"to reach", u"da2"),
    };
    for (int i = 0; i < fillers; ++i) {
        std::u16string n;
        for (int v = i + 1; v > 0; v /= 10) n.insert(n.begin(), char16_t(u'0' + v % 10));
        FixtureCharacter c;
        c.hanzi = char16_t(0x4E00 + 0x100 + i);
        c.meaning = u"filler " + n;
        c.pinyin = u"fi" + n + u"1";
        list.push_back(c);
    }
    return list;
}

class GridDrawing : public ::testing::Test {
protected:
    // The CharacterList is the default one: position p holds id p.
    void useDatabase(int fillers, const std::vector<std::int32_t>& learningList) {
        characters_ = database(fillers);
        writeBytes(dir_.file("chars.dat"), fixture::charsDat(characters_));
        std::vector<std::int32_t> words{std::int32_t(learningList.size())};
        words.insert(words.end(), learningList.begin(), learningList.end());
        writeWords(dir_.file("llist.dat"), words);
        clist::writeDefaultCharacterList();
        fixture::loadProgramFiles();
    }
    void TearDown() override { fixture::releaseProgramFiles(); }
    GridQuestion draw(const std::vector<std::int32_t>& questionSet, int index) {
        CharacterRecord asked = *chars::readCharacter(questionSet[std::size_t(index)]);
        return drawUpGrid(questionSet, index, asked);
    }
    char16_t hanzi(std::int32_t id) const { return characters_[std::size_t(id)].hanzi; }
    static bool holds(const GridQuestion& grid, char16_t h) {
        return std::find(std::begin(grid.hanzi), std::end(grid.hanzi), h) != std::end(grid.hanzi);
    }
    static int filled(const GridQuestion& grid) {
        return int(std::count_if(std::begin(grid.hanzi), std::end(grid.hanzi), [](char16_t h) { return h != 0; }));
    }

    TempProgramDirectory dir_;
    std::vector<FixtureCharacter> characters_;
};

TEST_F(GridDrawing, OneCharacterQuestionSetTakesTheOther39FromTheCharacterList) {
    // Two more characters are on the Learning List, already passed.
    useDatabase(40, {kAsked, kFirstFiller, kFirstFiller + 1});
    scores::setScore(kFirstFiller, 4, 1);
    scores::setScore(kFirstFiller + 1, 4, 1);
    auto set = buildQuestionSet([](std::int32_t, const ScoreRecord& r) { return r.slot[4] == 0; }, 3);
    ASSERT_EQ(set, std::vector<std::int32_t>{kAsked});
    for (int round = 0; round < 30; ++round) {
        GridQuestion grid = draw(set, 0);
        EXPECT_EQ(grid.hanzi[gridCell(grid.correctColumn, grid.correctRow)], hanzi(kAsked));
        std::set<char16_t> distinct(std::begin(grid.hanzi), std::end(grid.hanzi));
        EXPECT_EQ(distinct.size(), std::size_t(kGridCells));
        EXPECT_EQ(distinct.count(0), 0u);
        EXPECT_FALSE(holds(grid, hanzi(kFirstFiller)));
        EXPECT_FALSE(holds(grid, hanzi(kFirstFiller + 1)));
    }
}

TEST_F(GridDrawing, PartsAreComparedWhole) {
    // Few characters: every one that fits is placed, the other cells stay empty.
    useDatabase(10, {kAsked});
    int meaningQuestions = 0, pinyinQuestions = 0;
    for (int round = 0; round < 60; ++round) {
        GridQuestion grid = draw({kAsked}, 0);
        if (grid.promptMode == PromptMeaning) {
            ++meaningQuestions;
            EXPECT_FALSE(holds(grid, hanzi(kBig))) << "big, large shares large";
            EXPECT_TRUE(holds(grid, hanzi(kBigger))) << "bigger is not big";
            EXPECT_TRUE(holds(grid, hanzi(kSameSound)));
        } else {
            ++pinyinQuestions;
            EXPECT_FALSE(holds(grid, hanzi(kSameSound))) << "the same reading";
            EXPECT_TRUE(holds(grid, hanzi(kOtherTone))) << "da2 is not da4";
            EXPECT_TRUE(holds(grid, hanzi(kBig)));
        }
        EXPECT_EQ(filled(grid), 1 + 3 + 10);
    }
    // The meaning is asked about twice as often as the pinyin.
    EXPECT_GT(meaningQuestions, pinyinQuestions);
    EXPECT_GT(pinyinQuestions, 0);
}

TEST_F(GridDrawing, TheQuestionSetsFirstTenPositionsComeFirst) {
    // Question set: the asked character, one sharing a part, then eleven
    // fillers; all of them on the Learning List, so none can come from the
    // CharacterList.
    std::vector<std::int32_t> set{kAsked, kBig};
    for (int i = 0; i < 11; ++i) set.push_back(kFirstFiller + i);
    useDatabase(60, set);
    for (int round = 0; round < 30; ++round) {
        GridQuestion grid = draw(set, 0);
        for (std::size_t d = 2; d < set.size(); ++d)
            EXPECT_EQ(holds(grid, hanzi(set[d])), d < 10) << "position " << d;
        EXPECT_EQ(holds(grid, hanzi(kBig)), grid.promptMode == PromptPinyin);
        EXPECT_EQ(filled(grid), kGridCells);
    }
}

}  // namespace
