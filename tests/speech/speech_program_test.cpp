// Where the program speaks, in the real program through penvesta-script: the
// headless backend prints "speak TEXT" for each request (and synthesises
// nothing). A character with one reading, one with three and one with ü;
// a tap on the pronunciation of the main screen's detail pane, the Review
// window's detail panel and Add Word's pane; the automatic speech after a
// right answer in the pinyin multiple choice and the tones exercise and when
// Review shows a character; "Speak Pinyin" off silences only the automatic
// speech and survives a restart in its settings slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/settings.h"
#include "platform/speech.h"
#include "platform/unicode.h"
#include "tests/exercises/exercise_program.h"

namespace {

using exercise_test::ExerciseProgram;
using Lines = std::vector<std::string>;
using nlohmann::json;

// Ids 1 to 3 are the characters spoken; the others give the multiple choice
// its distractors.
const std::vector<FixtureCharacter>& spokenCharacters() {
    static const std::vector<FixtureCharacter> table = {
        {},
        {u'一', u"one", u"yi1", 1, {}},
        {u'的', u"of, target", u"de5, di2, di4", 106, {}},
        {u'女', u"woman", u"nü3", 38, {}},
        {u'人', u"person", u"ren2", 9, {}},
        {u'大', u"big", u"da4", 37, {}},
        {u'山', u"mountain", u"shan1", 46, {}},
        {u'水', u"water", u"shui3", 85, {}},
        {u'火', u"fire", u"huo3", 86, {}},
    };
    return table;
}
constexpr int kOneReading = 1, kThreeReadings = 2, kUmlaut = 3;
constexpr int kSpoken[] = {kOneReading, kThreeReadings, kUmlaut};

const FixtureCharacter& character(int id) { return spokenCharacters().at(std::size_t(id)); }
std::string quoted(const std::u16string& text) { return "\"" + toUtf8(text) + "\""; }
std::string hanzi(int id) { return toUtf8(std::u16string(1, character(id).hanzi)); }
std::string speak(int id) { return "speak " + toUtf8(character(id).pinyin); }

class SpokenPinyin : public ExerciseProgram {
protected:
    void startWith(const std::vector<std::int32_t>& learningList) {
        std::vector<FixtureCharacter> all = spokenCharacters();
        all.resize(1001);
        writeBytes(dir_.file("chars.dat"), buildCharsDat(all));
        dir_.writeLearningList(learningList);
        startAndWait();
    }
    void restart() {
        run_->send("quit\n");
        run_->finish();
        startAndWait();
    }
    // Once a command has run the program has written its files.
    void startAndWait() {
        startWithFiles();
        exec("echo started");
    }
    // The "speak" lines the commands printed.
    Lines said(const std::string& commands) {
        Lines spoken;
        for (const std::string& line : exec(commands))
            if (line.rfind("speak ", 0) == 0) spoken.push_back(line);
        return spoken;
    }
    void toggleSpeakPinyin() { exec("menu Options \"Speak Pinyin\""); }
    int askedCharacter() {
        const char16_t asked = askedHanzi();
        for (int id = 1; id < int(spokenCharacters().size()); ++id)
            if (character(id).hanzi == asked) return id;
        ADD_FAILURE() << "no character is asked";
        return kOneReading;
    }

    // The pinyin multiple choice: the row showing a text, and a tap on a row.
    int rowShowing(const std::u16string& text) {
        const json area = windows("ONPRNUNMC_Select").at(0);
        for (const json& t : area["texts"])
            if (t["text"] == toUtf8(text)) return t["y"].get<int>() / 18;
        ADD_FAILURE() << "no row shows " << toUtf8(text);
        return 0;
    }
    std::string tapRow(int row) { return "tap " + at("ONPRNUNMC_Select", 100, 18 * row + 9); }
    // Picks a wrong row and then the right one for each of the three
    // questions; what was said after each pick.
    std::vector<Lines> answerPinyinChoices() {
        std::vector<Lines> heard;
        exec("menu Exercises \"Pinyin Multichoice\"");
        for (int question = 0; question < 3; ++question) {
            const int right = rowShowing(character(askedCharacter()).pinyin);
            heard.push_back(said(tapRow((right + 1) % 5)));
            heard.push_back(said(tapRow(right)));
            exec("wait 1500");  // autoprogress
        }
        return heard;
    }
    // Sets every tone box to its syllable's tone and enters the answer.
    Lines answerTones(int id) {
        std::u16string pinyin = character(id).pinyin;
        std::size_t box = 0;
        for (std::size_t i = 0; i < pinyin.size(); ++i)
            if (i + 1 == pinyin.size() || pinyin[i + 1] == u',') pickTone(box++, pinyin[i] - u'0');
        return said("tapon \"Enter Answer\"");
    }
};

// "Speak Pinyin" can be turned off only where the program has speech.
class SpeakPinyinOff : public SpokenPinyin {
protected:
    void SetUp() override {
        if (!speechAvailable()) GTEST_SKIP() << "built without libespeak-ng: \"Speak Pinyin\" is greyed";
    }
};

TEST_F(SpokenPinyin, TappingThePronunciationOnTheMainScreenSaysIt) {
    startWith({kOneReading, kThreeReadings, kUmlaut});
    for (int id : kSpoken) {
        EXPECT_EQ(said("tapon " + hanzi(id)), Lines{}) << "showing a character says nothing";
        EXPECT_EQ(said("tapon " + quoted(character(id).pinyin)), Lines{speak(id)});
        EXPECT_EQ(said("tapon " + quoted(character(id).meaning)), Lines{}) << "the meaning is not spoken";
    }
    EXPECT_EQ(said("tapon \"Pronunciation:\""), Lines{speak(kUmlaut)});
}

TEST_F(SpokenPinyin, ReviewSaysEachCharacterItShowsAndATapOnItsPronunciation) {
    startWith({kOneReading, kThreeReadings, kUmlaut});
    EXPECT_EQ(said("tapon \"Review List\""), Lines{speak(kOneReading)});
    EXPECT_EQ(said("tapon Next"), Lines{speak(kThreeReadings)});
    EXPECT_EQ(said("tapon Next"), Lines{speak(kUmlaut)});
    EXPECT_EQ(said("tapon Previous"), Lines{speak(kThreeReadings)});
    EXPECT_EQ(said("tapon " + quoted(character(kThreeReadings).pinyin)), Lines{speak(kThreeReadings)});
    EXPECT_EQ(said("tapon " + quoted(character(kThreeReadings).meaning)), Lines{});
}

TEST_F(SpokenPinyin, AddWordSaysThePickedCharacterWhenItsPronunciationIsTapped) {
    startWith({kOneReading});
    exec("tapon \"Add Word\"");
    for (int id : kSpoken) {
        EXPECT_EQ(said("tapon " + hanzi(id)), Lines{});
        EXPECT_EQ(said("tapon " + quoted(character(id).pinyin)), Lines{speak(id)});
    }
}

TEST_F(SpokenPinyin, PinyinChoiceSaysTheReadingsAfterTheRightPickOnly) {
    startWith({kOneReading, kThreeReadings, kUmlaut});
    std::vector<Lines> heard = answerPinyinChoices();
    ASSERT_EQ(heard.size(), 6u);
    std::vector<std::string> rightAnswers;
    for (std::size_t pick = 0; pick < heard.size(); pick += 2) {
        EXPECT_EQ(heard[pick], Lines{}) << "a wrong pick says nothing";
        ASSERT_EQ(heard[pick + 1].size(), 1u);
        rightAnswers.push_back(heard[pick + 1][0]);
    }
    std::sort(rightAnswers.begin(), rightAnswers.end());
    EXPECT_EQ(rightAnswers, (Lines{speak(kThreeReadings), speak(kUmlaut), speak(kOneReading)}));
}

TEST_F(SpokenPinyin, TonesSayTheReadingsAfterTheRightAnswer) {
    startWith({kOneReading, kThreeReadings, kUmlaut});
    exec("menu Exercises \"Tones Exercise\"");
    for (int question = 0; question < 3; ++question) {
        const int id = askedCharacter();
        EXPECT_EQ(answerTones(id), Lines{speak(id)}) << hanzi(id);
        exec("wait 1500");
    }
}

// Answer reveals the reading in the pinyin choice and the tones exercise:
// it is said as after a right answer; the meaning choice reveals no reading.
TEST_F(SpokenPinyin, AnswerSaysTheRevealedReading) {
    startWith({kThreeReadings});
    exec("menu Exercises \"Pinyin Multichoice\"");
    EXPECT_EQ(said("tapon Answer"), Lines{speak(kThreeReadings)});
    exec("tapon Close\nmenu Exercises \"Tones Exercise\"");
    EXPECT_EQ(said("key Space"), Lines{speak(kThreeReadings)}) << "Space presses Answer";
    exec("tapon Close\nmenu Exercises \"Meaning Multichoice\"");
    EXPECT_EQ(said("tapon Answer"), Lines{});
}

TEST_F(SpeakPinyinOff, AnswerSaysNothing) {
    startWith({kThreeReadings});
    toggleSpeakPinyin();
    exec("menu Exercises \"Pinyin Multichoice\"");
    EXPECT_EQ(said("tapon Answer"), Lines{});
}

TEST_F(SpeakPinyinOff, SilencesReviewAndTheExercisesButNotATap) {
    startWith({kOneReading, kThreeReadings, kUmlaut});
    toggleSpeakPinyin();
    EXPECT_EQ(said("tapon \"Review List\"\ntapon Next\ntapon Next"), Lines{});
    EXPECT_EQ(said("tapon " + quoted(character(kUmlaut).pinyin)), Lines{speak(kUmlaut)});
    exec("tapon Close");
    EXPECT_EQ(said("tapon " + hanzi(kThreeReadings) + "\ntapon \"Pronunciation:\""), Lines{speak(kThreeReadings)});
    for (const Lines& lines : answerPinyinChoices()) EXPECT_EQ(lines, Lines{});
    exec("tapon Close\nmenu Exercises \"Tones Exercise\"");
    EXPECT_EQ(answerTones(askedCharacter()), Lines{});
}

// The option lives in one slot of "penv.opt", which keeps its size and every
// other slot; 0, what files made before the option hold, is on.
TEST_F(SpeakPinyinOff, IsStoredInItsSlotAndSurvivesARestart) {
    startWith({kThreeReadings});
    const std::vector<std::int32_t> before = dir_.words("penv.opt");
    ASSERT_EQ(before.size(), std::size_t(settings::kSlotCount));
    EXPECT_EQ(before[settings::kSpeakPinyinOff], 0);

    toggleSpeakPinyin();
    std::vector<std::int32_t> after = dir_.words("penv.opt");
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[settings::kSpeakPinyinOff], 1);
    after[settings::kSpeakPinyinOff] = 0;
    EXPECT_EQ(after, before);

    restart();
    EXPECT_EQ(said("tapon \"Review List\""), Lines{});
    EXPECT_EQ(said("tapon " + quoted(character(kThreeReadings).pinyin)), Lines{speak(kThreeReadings)});
    exec("tapon Close");
    toggleSpeakPinyin();
    EXPECT_EQ(dir_.words("penv.opt").at(settings::kSpeakPinyinOff), 0);
    EXPECT_EQ(said("tapon \"Review List\""), Lines{speak(kThreeReadings)});
}

}  // namespace
