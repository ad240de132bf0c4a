// The meaning and pinyin multiple-choice windows in the real program, driven
// through penvesta-script the way a person uses them: the menu opens an
// exercise, the test reads the screen (which hanzi is asked, what each row
// shows), taps rows, arrows, notes and buttons, and checks the feedback line,
// the counter, the sounds, the audit's debug lines and the files written.
#include "exercises/choice_drawing.h"
#include "platform/png_image.h"
#include "platform/text.h"
#include "tests/exercises/exercise_program.h"

namespace {

using exercise_test::ExerciseProgram;
using nlohmann::json;

enum class Kind { Meaning, Pinyin };

const char* answerAreaClass(Kind kind) { return kind == Kind::Meaning ? "KANJIMC_Select" : "ONPRNUNMC_Select"; }
const char* exerciseWindowClass(Kind kind) { return kind == Kind::Meaning ? "KanjiMeaningMCWindow" : "OnPronunMCWindow"; }
const char* menuItem(Kind kind) { return kind == Kind::Meaning ? "\"Meaning Multichoice\"" : "\"Pinyin Multichoice\""; }

// The multiple-choice windows: the rows of the answer area.
class ExerciseWindow : public ExerciseProgram {
protected:
    json answerArea(Kind kind) {
        auto areas = windows(answerAreaClass(kind));
        return areas.empty() ? json() : areas[0];
    }
    // What each of the five rows shows.
    std::vector<std::string> rows(Kind kind) {
        std::vector<std::string> out(5);
        json area = answerArea(kind);
        for (const json& t : area["texts"]) {
            int row = t["y"].get<int>() / 18;
            if (row >= 0 && row < 5) out[std::size_t(row)] = t["text"];
        }
        return out;
    }
    static std::u16string choiceText(Kind kind, std::int32_t id) {
        return kind == Kind::Meaning ? fixture::character(id).meaning : fixture::character(id).pinyin;
    }
    // The row showing the asked character's text (whole, or shortened with "..").
    int rightRow(Kind kind) {
        std::string whole = toUtf8(choiceText(kind, askedId()));
        auto shown = rows(kind);
        for (int r = 0; r < 5; ++r) {
            const std::string& s = shown[std::size_t(r)];
            if (s == whole) return r;
            if (s.size() > 2 && s.compare(s.size() - 2, 2, "..") == 0 && whole.rfind(s.substr(0, s.size() - 2), 0) == 0)
                return r;
        }
        return -1;
    }
    // Screen position of a point in the answer area.
    std::string at(Kind kind, int x, int y) {
        json rect = answerArea(kind)["rect"];
        return std::to_string(rect[0].get<int>() + x) + " " + std::to_string(rect[1].get<int>() + y);
    }
    std::string tapRow(Kind kind, int row) { return "tap " + at(kind, 100, 18 * row + 9); }
    std::vector<std::string> pickRight(Kind kind) {
        int row = rightRow(kind);
        EXPECT_GE(row, 0) << "the asked character's text is on no row";
        return exec(tapRow(kind, row));
    }
    std::vector<std::string> pickWrong(Kind kind) { return exec(tapRow(kind, (rightRow(kind) + 1) % 5)); }

};

// --- One question, opened alone or by the sequence ------------------------------

struct ModeCase {
    Kind kind;
    bool doAll;
    const char* completion;
};

class OneCharacter : public ExerciseWindow, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(OneCharacter, RightPickCompletesAndClosingHandsBack) {
    const ModeCase& c = GetParam();
    start({5});
    exec(c.doAll ? "menu Exercises \"Do All Exercises\"" : std::string("menu Exercises ") + menuItem(c.kind));
    if (c.doAll && c.kind == Kind::Pinyin) {
        // The sequence starts with the meanings: Close on the first question goes on.
        EXPECT_EQ(windows("KanjiMeaningMCWindow").size(), 1u);
        auto next = exec("tapon Close");
        EXPECT_EQ(countLines(next, "debug AuditLearningList >>> "), 0);
        EXPECT_TRUE(windows("KanjiMeaningMCWindow").empty());
    }
    EXPECT_EQ(windows(exerciseWindowClass(c.kind)).size(), 1u);
    EXPECT_EQ(counter(), std::make_pair(std::string("1"), std::string("1")));
    EXPECT_FALSE(buttonEnabled("Next"));
    EXPECT_TRUE(buttonEnabled("Answer"));
    EXPECT_TRUE(shows("Select the matching meaning..."));
    EXPECT_EQ(askedId(), 5);

    auto picked = pickRight(c.kind);
    EXPECT_EQ(countLines(picked, "sound 1"), 1);
    EXPECT_TRUE(shows("Correct!"));
    EXPECT_TRUE(shows(c.completion));
    EXPECT_FALSE(buttonEnabled("Answer"));
    EXPECT_EQ(scoresOf(5).slot[c.kind == Kind::Meaning ? 0 : 1], 1);
    // Further taps change nothing.
    EXPECT_FALSE(hasSound(pickWrong(c.kind)));
    EXPECT_EQ(scoresOf(5).slot[c.kind == Kind::Meaning ? 0 : 1], 1);

    auto closed = exec("tapon Close");
    EXPECT_TRUE(windows(exerciseWindowClass(c.kind)).empty());
    if (c.doAll) {
        // The next exercise comes; the audit waits for the end of the sequence.
        EXPECT_EQ(countLines(closed, "debug AuditLearningList >>> "), 0);
        EXPECT_EQ(windows(c.kind == Kind::Meaning ? "OnPronunMCWindow" : "PinYinTonesWindow").size(), 1u);
    } else {
        // Alone: the closing audits.
        EXPECT_EQ(countLines(closed, "debug AuditLearningList >>> "), 1);
        EXPECT_EQ(countLines(closed, "debug AuditLearningList >>> DONE "), 1);
    }
    // Back on the main screen the menu works again; the character has
    // passed, so the exercise has nothing left to ask.
    if (!c.doAll) {
        auto again = exec(std::string("menu Exercises ") + menuItem(c.kind));
        EXPECT_EQ(countLines(again, "messagebox All Hanzi in the Learning List have been successfully answered in "
                                    "this multiple choice exercise."),
                  1);
        exec("tapon OK");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, OneCharacter,
    ::testing::Values(ModeCase{Kind::Meaning, false, "Exercise Complete."},
                      ModeCase{Kind::Meaning, true, "Click 'Close' to progress to next exercise."},
                      ModeCase{Kind::Pinyin, false, "Exercise Complete."},
                      ModeCase{Kind::Pinyin, true, "Click 'Close' to progress to next exercise."}),
    [](const ::testing::TestParamInfo<ModeCase>& info) {
        return std::string(info.param.kind == Kind::Meaning ? "Meaning" : "Pinyin") +
               (info.param.doAll ? "DoAll" : "Alone");
    });

// --- Keys ---------------------------------------------------------------------------

// One key on the first of two questions, and what it did (nothing else).
struct ChoiceKeyCase {
    const char* name;
    Kind kind;
    std::string keys;  // script keys; RIGHT and WRONG stand for the digits of those rows
    const char* sound;  // the verdict's sound, or "" for none
    const char* feedback;
    const char* current;  // the counter's current question afterwards
    bool open;            // the exercise window is still open
};

class ChoiceKeys : public ExerciseWindow, public ::testing::WithParamInterface<ChoiceKeyCase> {};

TEST_P(ChoiceKeys, EachKeyDoesItsJob) {
    const ChoiceKeyCase& c = GetParam();
    start({fixture::kGood, 7});
    exec(std::string("menu Exercises ") + menuItem(c.kind));
    const std::int32_t asked = askedId();
    const int right = rightRow(c.kind);
    ASSERT_GE(right, 0);
    std::string keys = c.keys;
    for (auto [placeholder, row] : {std::pair{"RIGHT", right}, std::pair{"WRONG", (right + 1) % 5}})
        for (std::size_t at; (at = keys.find(placeholder)) != std::string::npos;)
            keys.replace(at, std::string(placeholder).size(), std::to_string(row + 1));
    auto lines = exec(keys);
    for (const char* verdict : {"sound 0", "sound 1", "sound 7"})
        EXPECT_EQ(countLines(lines, verdict), std::string(verdict) == c.sound ? 1 : 0) << verdict;
    EXPECT_EQ(windows(exerciseWindowClass(c.kind)).size(), c.open ? 1u : 0u);
    if (!c.open) return;
    EXPECT_TRUE(shows(c.feedback)) << c.feedback;
    EXPECT_EQ(counter().second, c.current);
    const int slot = c.kind == Kind::Meaning ? 0 : 1;
    EXPECT_EQ(scoresOf(asked).slot[slot], std::string(c.sound) == "sound 7" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceKeys,
    ::testing::Values(
        ChoiceKeyCase{"RightDigitPicks", Kind::Meaning, "key RIGHT", "sound 7", "Correct!", "1", true},
        ChoiceKeyCase{"WrongDigitPicks", Kind::Meaning, "key WRONG", "sound 0", "Incorrect... try again.", "1", true},
        ChoiceKeyCase{"PinyinRightDigitPicks", Kind::Pinyin, "key RIGHT", "sound 7", "Correct!", "1", true},
        ChoiceKeyCase{"SixPicksNothing", Kind::Meaning, "key 6", "", "Select the matching meaning...", "1", true},
        ChoiceKeyCase{"CtrlDigitPicksNothing", Kind::Meaning, "key Ctrl+RIGHT", "", "Select the matching meaning...",
                      "1", true},
        ChoiceKeyCase{"SpacePressesAnswer", Kind::Meaning, "key Space", "", "Click 'Next' to proceed.", "1", true},
        ChoiceKeyCase{"EnterPressesAnswer", Kind::Pinyin, "key Enter", "", "Click 'Next' to proceed.", "1", true},
        ChoiceKeyCase{"EnterAfterThePickPressesNext", Kind::Meaning,
                      "menu Options \"Autoprogress this exercise\"\nkey RIGHT\nkey Enter", "sound 7",
                      "Select the matching meaning...", "2", true},
        ChoiceKeyCase{"EnterWhileAutoprogressWaitsDoesNothing", Kind::Meaning, "key RIGHT\nkey Enter", "sound 7",
                      "Autoprogressing...", "1", true},
        ChoiceKeyCase{"SpaceAfterAnswerPressesNext", Kind::Pinyin, "key Space\nkey Space", "",
                      "Select the matching meaning...", "2", true},
        ChoiceKeyCase{"DigitsAfterTheVerdictDoNothing", Kind::Meaning, "key RIGHT\nkey WRONG", "sound 7", "Correct!",
                      "1", true},
        ChoiceKeyCase{"EscapeCloses", Kind::Meaning, "key Escape", "", "", "", false},
        ChoiceKeyCase{"LettersDoNothing", Kind::Pinyin, "key A\nkey N\nkey Tab", "", "Select the matching meaning...",
                      "1", true}),
    [](const ::testing::TestParamInfo<ChoiceKeyCase>& info) { return info.param.name; });

// --- Judging and scoring -----------------------------------------------------------

TEST_F(ExerciseWindow, WrongThenRightLeavesTheWholeRecordAtZero) {
    fixture::writeProgramFiles(dir_, {5, 6, 7});
    writeScores({{5, {1, 2, 3}}, {6, {1, 2, 3}}, {7, {1, 2, 3}}});
    startWithFiles();
    exec("menu Exercises \"Meaning Multichoice\"");
    std::int32_t asked = askedId();
    auto wrong = pickWrong(Kind::Meaning);
    EXPECT_EQ(countLines(wrong, "sound 0"), 1);
    EXPECT_TRUE(shows("Incorrect... try again."));
    auto right = pickRight(Kind::Meaning);
    EXPECT_EQ(countLines(right, "sound 7"), 1);
    EXPECT_TRUE(shows("Correct!"));
    EXPECT_TRUE(shows("Autoprogressing..."));
    ScoreRecord r = scoresOf(asked);
    for (int s = 0; s < 20; ++s) EXPECT_EQ(r.slot[s], 0) << "slot " << s;
    // The other characters keep what they had.
    for (std::int32_t other : {5, 6, 7}) {
        if (other != asked) {
            EXPECT_EQ(scoresOf(other).slot[1], 1);
        }
    }
}

TEST_F(ExerciseWindow, AnswerOnAMiddleQuestionShowsTheRightRowAndScoresNothing) {
    start({5, 6, 7});
    exec("menu Exercises \"Meaning Multichoice\"\ntapon Next");
    EXPECT_EQ(counter().second, "2");
    std::int32_t asked = askedId();
    int right = rightRow(Kind::Meaning);
    exec("tapon Answer");
    EXPECT_TRUE(shows("Click 'Next' to proceed."));
    EXPECT_FALSE(buttonEnabled("Answer"));
    EXPECT_TRUE(buttonEnabled("Next"));
    // The right row in blue, the others pale.
    json area = answerArea(Kind::Meaning);
    for (const json& t : area["texts"])
        EXPECT_EQ(t["color"], t["y"].get<int>() / 18 == right ? "0x0000FF" : "0xDCDCDC");
    EXPECT_FALSE(hasSound(exec(tapRow(Kind::Meaning, right))));
    EXPECT_EQ(scoresOf(asked).slot[0], 0);
    exec("tapon Next");
    EXPECT_EQ(counter().second, "3");
    exec("tapon Answer");
    EXPECT_TRUE(shows("All hanzi have been completed."));
}

TEST_F(ExerciseWindow, DuplicatedEntryIsAskedTwice) {
    start({5, 5});
    exec("menu Exercises \"Meaning Multichoice\"");
    EXPECT_EQ(counter().first, "2");
    EXPECT_EQ(askedId(), 5);
    EXPECT_EQ(countLines(pickRight(Kind::Meaning), "sound 7"), 1);
    // The first of the two is not the last question.
    EXPECT_TRUE(shows("Autoprogressing..."));
    exec("wait 1500");
    EXPECT_EQ(counter().second, "2");
    EXPECT_EQ(askedId(), 5);
    EXPECT_EQ(countLines(pickRight(Kind::Meaning), "sound 1"), 1);
    EXPECT_TRUE(shows("Exercise Complete."));
}

// --- Autoprogress ------------------------------------------------------------------

TEST_F(ExerciseWindow, AutoprogressMovesOnAfterOneAndAHalfSecondsUnlessClosed) {
    // Autoprogress is on in a new settings file.
    start({5, 6, 7});
    exec("menu Exercises \"Meaning Multichoice\"");
    pickRight(Kind::Meaning);
    EXPECT_TRUE(shows("Autoprogressing..."));
    EXPECT_FALSE(buttonEnabled("Next"));
    exec("wait 1499");
    EXPECT_EQ(counter().second, "1");
    exec("wait 1");
    EXPECT_EQ(counter().second, "2");
    EXPECT_TRUE(shows("Select the matching meaning..."));
    EXPECT_TRUE(buttonEnabled("Next"));

    pickRight(Kind::Meaning);
    EXPECT_TRUE(shows("Autoprogressing..."));
    exec("tapon Close\nwait 3000");
    EXPECT_TRUE(windows("KANJIMC_Select").empty());
    EXPECT_FALSE(hasSound(exec("wait 3000")));
}

TEST_F(ExerciseWindow, AutoprogressTurnedOffWaitsForNextAndIsSavedForThisExerciseOnly) {
    start({5, 6, 7});
    exec("menu Exercises \"Pinyin Multichoice\"\nmenu Options \"Autoprogress this exercise\"");
    pickRight(Kind::Pinyin);
    EXPECT_TRUE(shows("Click 'Next' to proceed."));
    EXPECT_TRUE(buttonEnabled("Next"));
    exec("wait 3000");
    EXPECT_EQ(counter().second, "1");
    exec("tapon Next");
    EXPECT_EQ(counter().second, "2");
    // Turned on again while a question is open: from the next right answer on.
    exec("menu Options \"Autoprogress this exercise\"\nmenu Options \"Autoprogress this exercise\"");
    exec("tapon Close");
    auto settings = readWords(dir_.file("penv.opt"));
    EXPECT_EQ(settings.at(17), 0);
    EXPECT_EQ(settings.at(16), 1);
    EXPECT_EQ(settings.at(18), 1);
}

// --- The answer area: arrows, notes, drags ---------------------------------------

struct LongTextCase {
    Kind kind;
    std::int32_t id;
    const char* noteClass;
};

class LongText : public ExerciseWindow, public ::testing::WithParamInterface<LongTextCase> {};

TEST_P(LongText, IsShortenedAndItsNoteShowsTheWholeText) {
    const LongTextCase& c = GetParam();
    start({c.id});
    exec(std::string("menu Exercises ") + menuItem(c.kind));
    int row = rightRow(c.kind);
    ASSERT_GE(row, 0);
    std::string shown = rows(c.kind)[std::size_t(row)];
    EXPECT_EQ(shown.substr(shown.size() - 2), "..");
    // Every other row is short and whole.
    for (int r = 0; r < 5; ++r) {
        if (r != row) {
            EXPECT_EQ(rows(c.kind)[std::size_t(r)].find(".."), std::string::npos);
        }
    }

    auto arrow = exec("tap " + at(c.kind, 195, 18 * row + 11));
    EXPECT_FALSE(hasSound(arrow));
    ASSERT_EQ(windows(c.noteClass).size(), 1u);
    exec("expect \"" + toUtf8(choiceText(c.kind, c.id)) + "\"\nexpect \"Full meaning of selected choice:\"");

    // A tap on the note closes it; its lift on the row below picks nothing.
    auto closing = exec("tap " + at(c.kind, 100, 18 * row + 9));
    EXPECT_FALSE(hasSound(closing));
    EXPECT_TRUE(windows(c.noteClass).empty());
    EXPECT_TRUE(shows("Select the matching meaning..."));

    // With the note open again, a tap on another row's bullet picks that row
    // and closes the note.
    exec("tap " + at(c.kind, 195, 18 * row + 11));
    ASSERT_EQ(windows(c.noteClass).size(), 1u);
    int other = (row + 1) % 5;
    EXPECT_EQ(countLines(exec("tap " + at(c.kind, 8, 18 * other + 9)), "sound 0"), 1);
    EXPECT_TRUE(windows(c.noteClass).empty());
    EXPECT_TRUE(shows("Incorrect... try again."));
    EXPECT_EQ(countLines(pickRight(c.kind), "sound 1"), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LongText,
                         ::testing::Values(LongTextCase{Kind::Meaning, fixture::kLong, "KanjiMeaningMC_PopupWindow"},
                                           LongTextCase{Kind::Pinyin, fixture::kLongPinyin, "OnPronunMC_PopupWindow"}),
                         [](const ::testing::TestParamInfo<LongTextCase>& info) {
                             return std::string(info.param.kind == Kind::Meaning ? "Meaning" : "Pinyin");
                         });

// The note shows the whole text: at the normal 12 pixels when it fits the
// note's text rectangle, otherwise at the largest smaller height that does.
struct NoteFitCase {
    const char* name;
    Kind kind;
    std::u16string text;
    bool normalHeight;  // fits at 12 pixels
};

void PrintTo(const NoteFitCase& c, std::ostream* out) { *out << c.name; }

class NoteFit : public ExerciseWindow, public ::testing::WithParamInterface<NoteFitCase> {};

TEST_P(NoteFit, ShowsTheWholeTextInsideTheNote) {
    const NoteFitCase& c = GetParam();
    // The fixture's characters and one more with the case's text.
    std::vector<FixtureCharacter> list = fixture::characters();
    FixtureCharacter asked = fixture::ch(u'了', c.kind == Kind::Meaning ? c.text.c_str() : u"one",
                                         c.kind == Kind::Pinyin ? c.text.c_str() : u"le5");
    list.push_back(asked);
    const std::int32_t id = std::int32_t(list.size()) - 1;
    writeBytes(dir_.file("chars.dat"), fixture::charsDat(list));
    writeWords(dir_.file("llist.dat"), {1, id});
    startWithFiles();
    exec(std::string("menu Exercises ") + menuItem(c.kind));
    // The right row, shortened, holds the asked text.
    int row = -1;
    std::vector<std::string> shown = rows(c.kind);
    for (int r = 0; r < 5; ++r)
        if (shown[std::size_t(r)].size() > 2 && toUtf8(c.text).rfind(shown[std::size_t(r)].substr(0, 8), 0) == 0) row = r;
    ASSERT_GE(row, 0);
    exec("tap " + at(c.kind, 195, 18 * row + 11));
    auto notes = windows(c.kind == Kind::Meaning ? "KanjiMeaningMC_PopupWindow" : "OnPronunMC_PopupWindow");
    ASSERT_EQ(notes.size(), 1u);

    // The blue lines of the whole text, top to bottom.
    std::vector<int> tops;
    std::string joined;
    for (const json& t : notes[0]["texts"]) {
        if (t["color"] != "0x0000FF") continue;
        tops.push_back(t["y"].get<int>());
        joined += (joined.empty() ? "" : " ") + t["text"].get<std::string>();
    }
    ASSERT_GE(tops.size(), 2u);
    EXPECT_EQ(joined, toUtf8(c.text));
    const int textTop = c.kind == Kind::Meaning ? 18 : 20;
    const int lineHeight = tops[1] - tops[0];
    EXPECT_EQ(tops.front(), textTop);
    EXPECT_LE(tops.back() + lineHeight, 70) << "the last line ends inside the note's text rectangle";
    text::FontDescription normal{"Tahoma", 12, 700};
    text::Font* font = text::createFont(normal);
    const int normalLine = text::fontMetrics(font).height;
    text::deleteFont(font);
    if (c.normalHeight) {
        EXPECT_EQ(lineHeight, normalLine);
    } else {
        EXPECT_LT(lineHeight, normalLine);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Notes, NoteFit,
    ::testing::Values(
        NoteFitCase{"MeaningFitsAtTheNormalHeight", Kind::Meaning, u"long, length, chief, senior, to grow, elder brother",
                    true},
        NoteFitCase{"MeaningOfLe", Kind::Meaning,
                    u"(modal particle intensifying preceding clause), (completed action marker), to know", false},
        NoteFitCase{"LongestMeaning", Kind::Meaning,
                    u"take part in, participate, join, attend, to join, unequal, varied, irregular, to counsel", false},
        NoteFitCase{"LongestPinyin", Kind::Pinyin, u"zhao1, zhao2, zhe5, zhu4, zhuo2, zhuo3", true}),
    [](const ::testing::TestParamInfo<NoteFitCase>& info) { return std::string(info.param.name); });

// A character without text (id 0, an all-zero record) is asked with the
// empty panel, not a box for code unit 0.
TEST_F(ExerciseWindow, AnAllZeroRecordIsAskedWithTheEmptyPanel) {
    start({0});
    exec("menu Exercises \"Meaning Multichoice\"");
    auto display = windows("UnicodeDisplayClass");
    ASSERT_EQ(display.size(), 1u);
    EXPECT_TRUE(display[0]["texts"].empty());
    // No ink of the hanzi colour anywhere on the panel.
    std::string shot = dir_.file("zero.png");
    exec("shot " + shot);
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(readPng(shot, pixels, width, height));
    const json& rect = display[0]["rect"];  // x, y, width, height on the screen
    const int left = rect[0].get<int>(), top = rect[1].get<int>();
    int inked = 0;
    for (int y = top; y < top + rect[3].get<int>(); ++y)
        for (int x = left; x < left + rect[2].get<int>(); ++x) {
            std::uint32_t p = pixels[std::size_t(y * width + x)] & 0xFFFFFF;
            // The hanzi colour 0x0000C0 blended into white: blue well above red and green.
            if ((p & 0xFF) > ((p >> 16) & 0xFF) + 40) ++inked;
        }
    EXPECT_EQ(inked, 0);
}

TEST_F(ExerciseWindow, DraggingOffTheRowsCancelsThePick) {
    start({5, 6, 7});
    exec("menu Exercises \"Meaning Multichoice\"");
    int right = rightRow(Kind::Meaning);
    EXPECT_FALSE(hasSound(exec("drag " + at(Kind::Meaning, 100, 18 * right + 9) + " " + at(Kind::Meaning, 100, 130))));
    EXPECT_TRUE(shows("Select the matching meaning..."));
    // A tap right of the rows picks nothing; neither does a pick lifted
    // there, which leaves the buttons working.
    EXPECT_FALSE(hasSound(exec("tap " + at(Kind::Meaning, 205, 18 * right + 9))));
    EXPECT_FALSE(hasSound(exec("drag " + at(Kind::Meaning, 100, 18 * right + 9) + " " + at(Kind::Meaning, 205, 18 * right + 4))));
    auto next = exec("tapon Next");
    EXPECT_EQ(counter().second, "2");
    EXPECT_EQ(countLines(pickRight(Kind::Meaning), "sound 7"), 1);
    EXPECT_EQ(countLines(next, "sound 0"), 0);
}

TEST_F(ExerciseWindow, NoTwoPinyinChoicesShareAReading) {
    start({fixture::kGood, fixture::kHaoFirst, fixture::kHaoFourth, fixture::kHaoWaste, 5, 6});
    exec("menu Exercises \"Pinyin Multichoice\"");
    for (int question = 0; question < 6; ++question) {
        auto shown = rows(Kind::Pinyin);
        std::vector<choice_drawing::Readings> readings;
        for (const std::string& s : shown) {
            ASSERT_FALSE(s.empty() && askedId() != fixture::kNoPinyin);
            auto r = choice_drawing::splitReadings(fromUtf8(s));
            for (const auto& other : readings) EXPECT_FALSE(choice_drawing::shareReading(r, other)) << s;
            readings.push_back(r);
        }
        exec("tapon Answer\ntapon Next");
    }
}

// --- Whole runs ----------------------------------------------------------------------

TEST_F(ExerciseWindow, EveryAnswerRightForTheDefaultListPassesBothMultipleChoiceExercises) {
    // No llist.dat: the program starts with its default list, ids 1 to 10.
    writeBytes(dir_.file("chars.dat"), fixture::charsDat(fixture::characters()));
    startWithFiles();
    exec("menu Exercises \"Do All Exercises\"");
    for (Kind kind : {Kind::Meaning, Kind::Pinyin}) {
        EXPECT_EQ(counter().first, "10");
        for (int question = 0; question < 10; ++question) {
            auto picked = pickRight(kind);
            EXPECT_EQ(countLines(picked, question < 9 ? "sound 7" : "sound 1"), 1);
            if (question < 9) exec("wait 1500");
        }
        // The sequence goes on with the next exercise; the audit waits for its end.
        auto closed = exec("tapon Close");
        EXPECT_EQ(countLines(closed, "debug AuditLearningList >>> "), 0);
    }
    EXPECT_EQ(windows("PinYinTonesWindow").size(), 1u);
    auto words = readWords(dir_.file("scores.dat"));
    ASSERT_EQ(words.size(), 1001u * 20);
    for (std::int32_t id = 0; id <= 1000; ++id)
        for (int s = 0; s < 20; ++s)
            EXPECT_EQ(words[std::size_t(id) * 20 + std::size_t(s)], id >= 1 && id <= 10 && s < 2 ? 1 : 0)
                << "id " << id << " slot " << s;
}

TEST_F(ExerciseWindow, NothingLeftToAskShowsTheMessageAndClosesAtOnce) {
    fixture::writeProgramFiles(dir_, {5, 6});
    writeScores({{5, {0}}, {6, {0}}});
    startWithFiles();
    auto opened = exec("menu Exercises \"Meaning Multichoice\"");
    EXPECT_EQ(countLines(opened, "messagebox All Hanzi in the Learning List have been successfully answered in this "
                                 "multiple choice exercise."),
              1);
    auto closed = exec("tapon OK");
    EXPECT_EQ(countLines(closed, "debug AuditLearningList >>> "), 1);
    EXPECT_TRUE(windows("KanjiMeaningMCWindow").empty());
}

TEST_F(ExerciseWindow, EmptyLearningListOpensNothing) {
    start({});
    exec("menu Exercises \"Meaning Multichoice\"\nmenu Exercises \"Pinyin Multichoice\"\nmenu Exercises \"Do All Exercises\"");
    EXPECT_TRUE(windows("KanjiMeaningMCWindow").empty());
    EXPECT_TRUE(windows("OnPronunMCWindow").empty());
}

}  // namespace
