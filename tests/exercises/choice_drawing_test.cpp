// The question set and the wrong choices of the multiple-choice exercises,
// on the small fixture database: where the choices come from for Learning
// Lists of different sizes, and what may never be a choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/character_database.h"
#include "data/character_list.h"
#include "data/learning_list.h"
#include "data/scores.h"
#include "exercises/choice_drawing.h"
#include "exercises/question_set.h"
#include "tests/exercises/exercise_fixture.h"

namespace {

using choice_drawing::kDistractorCount;

class ChoiceDrawing : public ::testing::Test {
protected:
    // The CharacterList leaves out ids 1 to 10, so a choice with such an id
    // came from the Learning List.
    void useLearningList(const std::vector<std::int32_t>& ids) {
        // The files must be on disk before loadProgramFiles reads them. A test may call this
        // repeatedly: every call rewrites the files and reloads the modules.
        fixture::writeProgramFiles(dir_, ids);
        // Two leading words, then one entry for each position 0 to 1000, where the entry is the id
        // itself or 0 for a position left out.
        std::vector<std::int32_t> clist{1000, 0};
        for (std::int32_t position = 0; position <= 1000; ++position)
            clist.push_back(position >= 1 && position <= 10 ? 0 : position);
        writeWords(dir_.file("clist.dat"), clist);
        fixture::loadProgramFiles();
    }
    // Releases the loaded list and closes the database after each test, so the next one starts
    // from its own directory.
    void TearDown() override { fixture::releaseProgramFiles(); }
    TempProgramDirectory dir_;
};

bool onList(const std::vector<std::int32_t>& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Counts entries of d, not distinct ids, and reads exactly kDistractorCount of them, so d must be
// filled to that length.
int countFromList(const std::int32_t* d, const std::vector<std::int32_t>& list) {
    return int(std::count_if(d, d + kDistractorCount, [&](std::int32_t id) { return onList(list, id); }));
}

// The expected share is the number of distinct other characters on the list, capped at two. For
// {5, 5, 5, 6} with 5 asked only 6 remains, so one choice comes from the list and three from the
// CharacterList.
TEST_F(ChoiceDrawing, MeaningChoicesComeFromTheListByItsSize) {
    struct Case {
        std::vector<std::int32_t> list;
        int fromList;
    };
    const Case cases[] = {
        {{5}, 0},                  // all four from the CharacterList
        {{5, 6}, 1},               // the other one and three more
        {{5, 6, 7}, 2},            // two from the list, two more
        {{5, 6, 7, 8, 9, 10}, 2},  // never more than two
        {{5, 5, 5, 6}, 1},         // copies of one character: only one other there
    };
    for (const Case& c : cases) {
        useLearningList(c.list);
        // The draw varies from call to call, so the rules are checked over many rounds rather than
        // against one fixed result.
        for (int round = 0; round < 50; ++round) {
            std::int32_t d[kDistractorCount];
            choice_drawing::drawMeaningDistractors(5, d);
            EXPECT_EQ(countFromList(d, c.list), c.fromList) << "list of " << c.list.size();
            std::set<std::int32_t> distinct(d, d + kDistractorCount);
            EXPECT_EQ(distinct.size(), std::size_t(kDistractorCount));
            for (std::int32_t id : d) {
                EXPECT_NE(id, 5);
                EXPECT_GE(id, 1);
                // The fixture table has 42 entries, ids 0 to 41, while the CharacterList names ids
                // up to 1000. Those past 41 are empty records in the database and must not be
                // drawn.
                EXPECT_LT(id, std::int32_t(fixture::characters().size()));
                EXPECT_FALSE(fixture::character(id).meaning.empty()) << id;
            }
        }
    }
}

TEST_F(ChoiceDrawing, CharacterWithoutMeaningIsNeverAChoice) {
    // kNoMeaning is on the Learning List and, being above 10, on the CharacterList too, so both
    // sources have to reject it.
    useLearningList({1, fixture::kNoMeaning, 3});
    for (int round = 0; round < 300; ++round) {
        std::int32_t d[kDistractorCount];
        choice_drawing::drawMeaningDistractors(1, d);
        EXPECT_EQ(std::count(d, d + kDistractorCount, fixture::kNoMeaning), 0);
    }
}

TEST_F(ChoiceDrawing, PinyinChoicesNeverShareAReading) {
    useLearningList({fixture::kGood, fixture::kHaoFirst, fixture::kHaoFourth, fixture::kHaoWaste, 5});
    bool sawHaoFirst = false;
    for (int round = 0; round < 300; ++round) {
        std::int32_t d[kDistractorCount];
        choice_drawing::drawPinyinDistractors(fixture::kGood, d);
        // Starts with the asked character's readings and grows by each accepted choice, so every
        // choice is compared with the question and with all choices before it. The literal has to
        // match kGood's pinyin in the fixture.
        std::vector<choice_drawing::Readings> all{choice_drawing::splitReadings(u"hao3, hao4")};
        for (std::int32_t id : d) {
            EXPECT_NE(id, fixture::kHaoFourth);
            EXPECT_NE(id, fixture::kHaoWaste);
            EXPECT_NE(id, fixture::kNoPinyin);
            sawHaoFirst = sawHaoFirst || id == fixture::kHaoFirst;
            auto readings = choice_drawing::splitReadings(fixture::character(id).pinyin);
            for (const auto& other : all) EXPECT_FALSE(choice_drawing::shareReading(readings, other)) << id;
            all.push_back(readings);
        }
    }
    // Guards against a filter that is too strict: comparing syllables without their tones would
    // pass every check above but never offer hao1.
    EXPECT_TRUE(sawHaoFirst) << "hao1 differs from hao3 and hao4 and may be a choice";
}

TEST_F(ChoiceDrawing, PinyinTakesUpToThreeFromTheList) {
    std::vector<std::int32_t> list{1, 2, 3, 5, 6, 7, 8, 9, 10};
    useLearningList(list);
    int most = 0;
    for (int round = 0; round < 200; ++round) {
        std::int32_t d[kDistractorCount];
        choice_drawing::drawPinyinDistractors(1, d);
        // One round may take fewer than three from the list, so the upper limit is checked in each
        // round and the maximum over all rounds has to reach it.
        most = std::max(most, countFromList(d, list));
        EXPECT_LE(countFromList(d, list), 3);
    }
    EXPECT_EQ(most, 3);
    useLearningList({1});
    for (int round = 0; round < 50; ++round) {
        std::int32_t d[kDistractorCount];
        choice_drawing::drawPinyinDistractors(1, d);
        // With only the asked character on the list nothing can come from there; a count of 0 also
        // shows that character 1 is not offered as its own wrong choice.
        EXPECT_EQ(countFromList(d, {1}), 0);
    }
}

TEST_F(ChoiceDrawing, ReadingsAreSplitAtCommaAndBlank) {
    auto r = choice_drawing::splitReadings(u"hao3, hao4");
    ASSERT_EQ(r.count, 2);
    EXPECT_EQ(r.reading[0], u"hao3");
    EXPECT_EQ(r.reading[1], u"hao4");
    EXPECT_EQ(choice_drawing::splitReadings(u"ren2").count, 1);
    // A text that ends in a comma stops there, within the text.
    auto trailing = choice_drawing::splitReadings(u"a1,");
    // The comma opens a second reading even though nothing follows it, hence a count of two with
    // an empty last entry.
    EXPECT_EQ(trailing.count, 2);
    EXPECT_EQ(trailing.reading[1], u"");
    // Readings are compared with their tone: hao1 matches neither hao3 nor hao4.
    EXPECT_FALSE(choice_drawing::shareReading(choice_drawing::splitReadings(u"hao1"), r));
}

TEST_F(ChoiceDrawing, DatabaseWithTooFewCharactersStillEnds) {
    // Only the asked character and one other exist: the rest of the rows stay empty.
    writeBytes(dir_.file("chars.dat"), fixture::charsDat({{}, fixture::ch(u'一', u"one", u"yi1"), fixture::ch(u'二', u"two", u"er4")}));
    writeWords(dir_.file("llist.dat"), {1, 1});
    // Closing makes the next access open the chars.dat just written. The lists are loaded by hand
    // because loadProgramFiles is not used here.
    chars::closeDatabase();
    clist::loadCharacterList();
    llist::loadLearningList();
    std::int32_t d[kDistractorCount];
    choice_drawing::drawMeaningDistractors(1, d);
    std::sort(d, d + kDistractorCount);
    // An empty row is 0, and d starts uninitialised, so the draw itself has to write the zeros.
    // Sorting removes the dependence on which row received id 2.
    EXPECT_EQ(std::vector<std::int32_t>(d, d + kDistractorCount), (std::vector<std::int32_t>{0, 0, 0, 2}));
    choice_drawing::drawPinyinDistractors(1, d);
    std::sort(d, d + kDistractorCount);
    EXPECT_EQ(std::vector<std::int32_t>(d, d + kDistractorCount), (std::vector<std::int32_t>{0, 0, 0, 2}));
}

TEST_F(ChoiceDrawing, QuestionSetKeepsDuplicatesAndSkipsPassed) {
    useLearningList({3, 4, 3, 5});
    scores::setScore(4, 0, 1);
    // The predicate decides from the score record whether a character is still asked: slot 0 at 0
    // means yes. Character 4 was given 1 there, so it drops out, while both copies of 3 stay.
    auto askMeaning = [](std::int32_t, const ScoreRecord& r) { return r.slot[0] == 0; };
    auto set = buildQuestionSet(askMeaning, 3);
    // Sorted before comparing, so the test does not depend on the order in which the questions
    // come.
    std::sort(set.begin(), set.end());
    EXPECT_EQ(set, (std::vector<std::int32_t>{3, 3, 5}));
    useLearningList({7});
    EXPECT_EQ(buildQuestionSet(askMeaning, 3), (std::vector<std::int32_t>{7}));
}

}  // namespace
