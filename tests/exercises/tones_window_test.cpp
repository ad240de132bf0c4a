// The tones exercise in the real program: the syllables and their tone
// boxes, "Enter Answer" judged in any order, Answer, and the message when no
// character has a pinyin text to tone.
#include "tests/exercises/exercise_program.h"
#include "tests/support/real_characters.h"

namespace {

using exercise_test::ExerciseProgram;
using nlohmann::json;

class TonesWindow : public ExerciseProgram {
protected:
    void open(const std::vector<std::int32_t>& learningList) {
        start(learningList);
        exec("menu Exercises \"Tones Exercise\"");
    }
    std::vector<std::string> boxTexts() {
        std::vector<std::string> out;
        for (const json& b : toneBoxes()) out.push_back(b["texts"].empty() ? "" : b["texts"][0]["text"].get<std::string>());
        return out;
    }
    std::vector<std::string> enter() { return exec("tapon \"Enter Answer\""); }
};

struct TonesCase {
    const char* name;
    std::int32_t id;
    std::vector<int> tones;  // "1" to "5", one per box
    bool right;
};

class TonesJudged : public TonesWindow, public ::testing::WithParamInterface<TonesCase> {};

TEST_P(TonesJudged, AtTheFirstTry) {
    const TonesCase& c = GetParam();
    open({c.id});
    ASSERT_EQ(toneBoxes().size(), c.tones.size());
    // Every box starts at "1".
    for (const std::string& t : boxTexts()) EXPECT_EQ(t, "1");
    for (std::size_t i = 0; i < c.tones.size(); ++i) pickTone(i, c.tones[i]);
    std::vector<std::string> picked;
    for (int t : c.tones) picked.push_back(std::to_string(t));
    EXPECT_EQ(boxTexts(), picked);
    auto judged = enter();
    EXPECT_EQ(countLines(judged, c.right ? "sound 1" : "sound 0"), 1);
    EXPECT_TRUE(shows(c.right ? "Correct!" : "Incorrect... try again."));
    EXPECT_EQ(scoresOf(c.id).slot[2], c.right ? 1 : 0);
    EXPECT_EQ(buttonEnabled("Enter Answer"), !c.right);
    EXPECT_EQ(buttonEnabled("Answer"), !c.right);
}

INSTANTIATE_TEST_SUITE_P(Cases, TonesJudged,
                         ::testing::Values(TonesCase{"XiaoLeftAtOne", 7, {1}, false},
                                           TonesCase{"XiaoThird", 7, {3}, true},
                                           TonesCase{"HaoFourThree", fixture::kGood, {4, 3}, true},
                                           TonesCase{"HaoThreeFour", fixture::kGood, {3, 4}, true},
                                           TonesCase{"HaoThreeThree", fixture::kGood, {3, 3}, false}),
                         [](const ::testing::TestParamInfo<TonesCase>& info) { return info.param.name; });

TEST_F(TonesWindow, WrongThenRightLeavesTheRecordCleared) {
    fixture::writeProgramFiles(dir_, {7});
    writeScores({{7, {0, 1, 3}}});
    startWithFiles();
    exec("menu Exercises \"Tones Exercise\"");
    EXPECT_TRUE(shows("Select correct pinyin tones..."));
    EXPECT_EQ(countLines(enter(), "sound 0"), 1);
    EXPECT_TRUE(shows("Incorrect... try again."));
    // The box keeps the choice; the user changes it and tries again.
    pickTone(0, 3);
    EXPECT_EQ(countLines(enter(), "sound 1"), 1);
    EXPECT_TRUE(shows("Correct!"));
    EXPECT_TRUE(shows("Exercise Complete."));
    ScoreRecord r = scoresOf(7);
    for (int s = 0; s < 20; ++s) EXPECT_EQ(r.slot[s], 0) << "slot " << s;
    // After the right answer the boxes stay and show it.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"3"});
}

TEST_F(TonesWindow, AnswerPutsTheToneDigitsWhereTheBoxesStood) {
    open({fixture::kGood, 7});
    // The asked one of the two; its syllables are drawn without their digits.
    std::int32_t asked = askedId();
    bool good = asked == fixture::kGood;
    json area = windows("KUNPRONUNMC_Select").at(0);
    std::vector<std::string> before;
    for (const json& t : area["texts"]) before.push_back(t["text"]);
    EXPECT_EQ(before, good ? (std::vector<std::string>{"hao", "hao"}) : std::vector<std::string>{"xiao"});
    auto shown = exec("tapon Answer");
    // No verdict: only the button's own sounds.
    for (const char* verdict : {"sound 0", "sound 1", "sound 7"}) EXPECT_EQ(countLines(shown, verdict), 0);
    EXPECT_TRUE(windows("DropDownBoxClass").empty());
    EXPECT_TRUE(shows("Click 'Next' to proceed."));
    EXPECT_FALSE(buttonEnabled("Enter Answer"));
    area = windows("KUNPRONUNMC_Select").at(0);
    std::vector<std::pair<std::string, std::string>> after;
    for (const json& t : area["texts"]) after.emplace_back(t["text"], t["color"]);
    std::vector<std::pair<std::string, std::string>> expected =
        good ? std::vector<std::pair<std::string, std::string>>{{"hao", "0x000080"},
                                                                {"3", "0x0000C0"},
                                                                {"hao", "0x000080"},
                                                                {"4", "0x0000C0"}}
             : std::vector<std::pair<std::string, std::string>>{{"xiao", "0x000080"}, {"3", "0x0000C0"}};
    EXPECT_EQ(after, expected);
    EXPECT_EQ(scoresOf(asked).slot[2], 0);
    // The next question has boxes again; Answer on it is the last word.
    exec("tapon Next");
    EXPECT_FALSE(windows("DropDownBoxClass").empty());
    exec("tapon Answer");
    EXPECT_TRUE(shows("All characters have been completed."));
}

// Five readings do not fit the first layout (its third line is below the
// area): they are laid out again, two lines 30 pixels apart, every box
// inside the area and no syllable cut.
TEST_F(TonesWindow, ManyReadingsStayInsideTheAnswerArea) {
    open({fixture::kLongPinyin});  // shuo1, shui4, yue4, tuo1, shuo4
    json area = windows("KUNPRONUNMC_Select").at(0);
    ASSERT_EQ(area["texts"].size(), 5u);
    for (const json& t : area["texts"]) EXPECT_FALSE(t.value("cut", false)) << t["text"];
    const ScreenRect a = rectOf(area);
    auto all = toneBoxes();
    ASSERT_EQ(all.size(), 5u);
    std::vector<int> tops;
    for (const json& b : all) {
        const ScreenRect r = rectOf(b);
        tops.push_back(r.y - a.y);
        EXPECT_EQ((r.y - a.y) % 30, 5) << "5 pixels below its line's top";
        EXPECT_TRUE(r.x >= a.x && r.x + r.width <= a.x + a.width && r.y + r.height <= a.y + a.height);
    }
    EXPECT_EQ(*std::max_element(tops.begin(), tops.end()), 35) << "two lines";
}

// Every character of the database with more than one reading, asked in the
// real program: each syllable is seen whole and each tone box lies inside
// the answer area, beside its syllable, and the right tones pass.
TEST_F(TonesWindow, EveryCharacterWithSeveralReadingsCanBeAnswered) {
    copyAppFiles(dir_, {"chars.dat"});
    std::vector<std::int32_t> asked;
    for (std::int32_t id = 1; id <= 1000; ++id)
        if (pinyinOf(realCharacters()[std::size_t(id)]).find(u", ") != std::u16string::npos) asked.push_back(id);
    ASSERT_FALSE(asked.empty());
    dir_.writeLearningList(asked);
    startWithFiles();
    exec("menu Exercises \"Tones Exercise\"");
    for (std::size_t question = 0; question < asked.size(); ++question) {
        const json t = tree();
        const std::vector<json> display = visibleWindowsOfClass(t, "UnicodeDisplayClass");
        ASSERT_EQ(display.size(), 1u);
        const std::int32_t id = realIdOf(fromUtf8(display[0]["texts"][0]["text"].get<std::string>()).at(0));
        const std::string pinyin = toUtf8(pinyinOf(realCharacters()[std::size_t(id)]));
        SCOPED_TRACE("id " + std::to_string(id) + ": " + pinyin);
        std::vector<std::string> stored;  // the readings, tone digit included
        for (std::size_t start = 0;;) {
            const std::size_t comma = pinyin.find(", ", start);
            stored.push_back(pinyin.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 2;
        }
        const json area = visibleWindowsOfClass(t, "KUNPRONUNMC_Select").at(0);
        const ScreenRect a = rectOf(area);
        const std::vector<json> boxes = visibleWindowsOfClass(t, "DropDownBoxClass");
        ASSERT_EQ(boxes.size(), stored.size());
        ASSERT_EQ(area["texts"].size(), stored.size());
        for (const json& text : area["texts"]) EXPECT_FALSE(text.value("cut", false)) << text["text"];
        std::vector<bool> used(stored.size(), false);
        std::string picks;
        for (const json& box : boxes) {
            const ScreenRect b = rectOf(box);
            EXPECT_TRUE(b.x >= a.x && b.y >= a.y && b.x + b.width <= a.x + a.width && b.y + b.height <= a.y + a.height)
                << "box at " << b.x - a.x << ", " << b.y - a.y;
            // Its syllable: the nearest text left of it on its line.
            std::string syllable;
            int nearest = -1;
            for (const json& text : area["texts"]) {
                const int x = text["x"].get<int>(), y = text["y"].get<int>() + a.y;
                if (x + a.x < b.x && x > nearest && y >= b.y - 10 && y < b.y + b.height) {
                    nearest = x;
                    syllable = text["text"];
                }
            }
            int tone = 0;
            for (std::size_t i = 0; i < stored.size() && tone == 0; ++i) {
                if (used[i] || stored[i].substr(0, stored[i].size() - 1) != syllable) continue;
                used[i] = true;
                tone = stored[i].back() - '0';
            }
            ASSERT_GE(tone, 1) << "no reading for the box beside \"" << syllable << "\"";
            picks += toneDrag(box, tone) + "\n";
        }
        const bool last = question + 1 == asked.size();
        const std::vector<std::string> judged = exec(picks + "tapon \"Enter Answer\"");
        const bool right = countLines(judged, last ? "sound 1" : "sound 7") == 1;
        EXPECT_TRUE(right);
        if (!last) exec(right ? "wait 1500" : "tapon Next");
    }
}

TEST_F(TonesWindow, NoPinyinToToneShowsTheMessageAndCloses) {
    start({fixture::kNoPinyin});
    auto opened = exec("menu Exercises \"Tones Exercise\"");
    // The message as the program prints it, its line breaks written as \n.
    EXPECT_EQ(countLines(opened,
                         "messagebox All hanzi in the Learning List have been successfully answered\\nin this multiple "
                         "choice exercise.\\n\\n(You have choosen to exclude all completed characters from\\nindividual "
                         "exercises.)"),
              1);
    auto closed = exec("tapon OK");
    EXPECT_EQ(countLines(closed, "debug AuditLearningList >>> "), 1);
    EXPECT_TRUE(windows("PinYinTonesWindow").empty());
}

}  // namespace

// --- Keys and click-click --------------------------------------------------------

namespace {

struct ToneKeyCase {
    const char* name;
    const char* keys;
    std::vector<std::string> boxes;  // what the two boxes of hao3, hao4 show afterwards ({} once they are gone)
    const char* sound;               // the verdict's, or ""
    const char* feedback;
    bool open = true;
};

class ToneKeys : public TonesWindow, public ::testing::WithParamInterface<ToneKeyCase> {};

TEST_P(ToneKeys, EachKeyDoesItsJob) {
    const ToneKeyCase& c = GetParam();
    open({fixture::kGood});
    ASSERT_EQ(toneBoxes().size(), 2u);
    auto lines = exec(c.keys);
    for (const char* verdict : {"sound 0", "sound 1", "sound 7"})
        EXPECT_EQ(countLines(lines, verdict), std::string(verdict) == c.sound ? 1 : 0) << verdict;
    EXPECT_EQ(windows("PinYinTonesWindow").size(), c.open ? 1u : 0u);
    if (!c.open) return;
    EXPECT_EQ(boxTexts(), c.boxes);
    EXPECT_TRUE(shows(c.feedback)) << c.feedback;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToneKeys,
    ::testing::Values(
        ToneKeyCase{"DigitsFillTheBoxesAndEnterChecks", "key 4\nkey 3\nkey Enter", {"4", "3"}, "sound 1", "Correct!"},
        ToneKeyCase{"ADigitSetsTheFirstBox", "key 3", {"3", "1"}, "", "Select correct pinyin tones..."},
        ToneKeyCase{"ADigitPastFiveDoesNothing", "key 7", {"1", "1"}, "", "Select correct pinyin tones..."},
        ToneKeyCase{"EnterAloneChecksWhatTheBoxesHold", "key Enter", {"1", "1"}, "sound 0", "Incorrect... try again."},
        ToneKeyCase{"TabFocusesAndDownSteps", "key Tab\nkey Down\nkey Down", {"3", "1"}, "",
                    "Select correct pinyin tones..."},
        ToneKeyCase{"RightMovesToTheSecondBox", "key Right\nkey Right\nkey Down", {"1", "2"}, "",
                    "Select correct pinyin tones..."},
        ToneKeyCase{"UpStopsAtTheFirstTone", "key Tab\nkey Up", {"1", "1"}, "", "Select correct pinyin tones..."},
        ToneKeyCase{"ShiftTabGoesBack", "key 3\nkey Shift+Tab\nkey 4", {"4", "1"}, "",
                    "Select correct pinyin tones..."},
        ToneKeyCase{"SpacePressesAnswer", "key Space", {}, "", "All characters have been completed."},
        ToneKeyCase{"EscapeCloses", "key Escape", {}, "", "", false}),
    [](const ::testing::TestParamInfo<ToneKeyCase>& info) { return info.param.name; });

// A desktop learner clicks: the first click opens the list and leaves it
// open, the second picks; a click beside the list closes it unchanged.
TEST_F(TonesWindow, ClickThenClickPicksATone) {
    open({fixture::kGood});
    const json box = toneBoxes().at(1);
    const int x = box["rect"][0].get<int>() + 10;
    const int y = box["rect"][1].get<int>() + 10;
    const int listTop = box["rect"][1].get<int>() + box["rect"][3].get<int>() - 1;
    auto item = [&](int tone) { return std::to_string(listTop + 2 + 15 * (tone - 1) + 7); };
    exec("tap " + std::to_string(x) + " " + std::to_string(y));
    EXPECT_EQ(windows("DropDownBoxDropDownClass").size(), 1u) << "the list stays open after the click";
    exec("tap " + std::to_string(x) + " " + item(4));
    EXPECT_TRUE(windows("DropDownBoxDropDownClass").empty());
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"1", "4"}));
    exec("tap " + std::to_string(x) + " " + std::to_string(y) + "\ntap 120 40");
    EXPECT_TRUE(windows("DropDownBoxDropDownClass").empty());
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"1", "4"}));
    // Press, drag and lift still picks in one go.
    exec(toneDrag(toneBoxes().at(0), 3));
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(countLines(enter(), "sound 1"), 1);
}

}  // namespace
