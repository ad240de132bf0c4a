#pragma once
// A small character database for the exercise tests: ids 1 to 40 with
// meanings and readings chosen for the edge cases (a character with the
// readings hao3 and hao4 and others sharing one of them or not, a meaning
// too long for its row, a character without meaning, one without pinyin).
// Ids 1 to 3 have one, two and three level strokes far apart; the others none.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/character_database.h"
#include "data/character_list.h"
#include "data/learning_list.h"
#include "data/scores.h"
#include "tests/support/chars_fixture.h"
#include "tests/support/temp_directory.h"

namespace fixture {

constexpr std::int32_t kGood = 4;         // "hao3, hao4"
constexpr std::int32_t kHaoFirst = 11;    // "hao1": may stand beside kGood
constexpr std::int32_t kHaoFourth = 12;   // "hao4, hao2": never beside kGood
constexpr std::int32_t kHaoWaste = 13;    // "hao4"
constexpr std::int32_t kLong = 14;        // a meaning too long for its row
constexpr std::int32_t kLongPinyin = 41;  // readings too long for their row
constexpr std::int32_t kNoMeaning = 18;
constexpr std::int32_t kNoPinyin = 19;

inline FixtureCharacter ch(char16_t hanzi, const char16_t* meaning, const char16_t* pinyin,
                           std::vector<FixtureStroke> strokes = {}) {
    FixtureCharacter c;
    c.hanzi = hanzi;
    c.meaning = meaning;
    c.pinyin = pinyin;
    c.strokes = std::move(strokes);
    return c;
}

// A level stroke of three points from (x, y) to (x + length, y), in design units.
inline FixtureStroke level(int x, int y, int length) {
    return FixtureStroke{{x, y, 0, x + length / 2, y, 0, x + length, y, 0}};
}

inline const std::vector<FixtureCharacter>& characters() {
    static const std::vector<FixtureCharacter> table = {
        {},
        ch(u'一', u"one", u"yi1", {level(40, 150, 220)}),
        ch(u'二', u"two", u"er4", {level(70, 100, 160), level(40, 210, 220)}),
        ch(u'三', u"three", u"san1", {level(70, 60, 160), level(90, 150, 120), level(40, 250, 220)}),
        ch(u'好', u"good, well, fond of", u"hao3, hao4"),
        ch(u'人', u"person, people", u"ren2"),
        ch(u'大', u"big, large, great", u"da4"),
        ch(u'小', u"small, little", u"xiao3"),
        ch(u'山', u"mountain, hill", u"shan1"),
        ch(u'水', u"water, river", u"shui3"),
        ch(u'火', u"fire", u"huo3"),
        ch(u'蒿', u"artemisia", u"hao1"),
        ch(u'號', u"number, mark", u"hao4, hao2"),
        ch(u'耗', u"to waste", u"hao4"),
        ch(u'長', u"long, length, chief, senior, to grow, elder brother", u"chang2, zhang3"),
        ch(u'日', u"sun, day", u"ri4"),
        ch(u'月', u"moon, month", u"yue4"),
        ch(u'木', u"tree, wood", u"mu4"),
        ch(u'口', u"", u"kou3"),
        ch(u'田', u"field", u""),
        ch(u'中', u"middle, center", u"zhong1"),
        ch(u'心', u"heart, mind", u"xin1"),
        ch(u'手', u"hand", u"shou3"),
        ch(u'目', u"eye", u"mu4"),
        ch(u'耳', u"ear", u"er3"),
        ch(u'女', u"woman, female", u"nv3"),
        ch(u'子', u"child, son", u"zi3"),
        ch(u'馬', u"horse", u"ma3"),
        ch(u'魚', u"fish", u"yu2"),
        ch(u'鳥', u"bird", u"niao3"),
        ch(u'雨', u"rain", u"yu3"),
        ch(u'石', u"stone, rock", u"shi2"),
        ch(u'土', u"earth, soil", u"tu3"),
        ch(u'金', u"gold, metal", u"jin1"),
        ch(u'天', u"sky, heaven", u"tian1"),
        ch(u'白', u"white", u"bai2"),
        ch(u'上', u"up, above", u"shang4, shang3"),
        ch(u'下', u"down, below", u"xia4"),
        ch(u'花', u"flower", u"hua1"),
        ch(u'草', u"grass", u"cao3"),
        ch(u'門', u"door, gate", u"men2"),
        ch(u'說', u"to speak, to say", u"shuo1, shui4, yue4, tuo1, shuo4"),
    };
    return table;
}

inline const FixtureCharacter& character(std::int32_t id) { return characters()[std::size_t(id)]; }

inline std::int32_t idOfHanzi(char16_t hanzi) {
    for (std::size_t id = 1; id < characters().size(); ++id)
        if (characters()[id].hanzi == hanzi) return std::int32_t(id);
    return 0;
}

// A database image with an entry for every id 0 to 1000, as the program's
// own has: the ids past the given characters are empty records.
inline std::vector<std::uint8_t> charsDat(std::vector<FixtureCharacter> list) {
    list.resize(1001);
    return buildCharsDat(list);
}

// Writes chars.dat and llist.dat (count, then the ids) into the directory.
inline void writeProgramFiles(const TempProgramDirectory& dir, const std::vector<std::int32_t>& learningList) {
    writeBytes(dir.file("chars.dat"), charsDat(characters()));
    std::vector<std::int32_t> words{std::int32_t(learningList.size())};
    words.insert(words.end(), learningList.begin(), learningList.end());
    writeWords(dir.file("llist.dat"), words);
}

// Reads the program files into the data modules, as the program's start does
// (the character database opens again on first use).
inline void loadProgramFiles() {
    chars::closeDatabase();
    clist::loadCharacterList();
    scores::loadScores();
    llist::loadLearningList();
}

inline void releaseProgramFiles() {
    llist::releaseLearningList();
    chars::closeDatabase();
}

}  // namespace fixture
