// The stroke order exercise in the real program: taps on the stroke-order
// view judged against the expected stroke's start (a 30 x 30 square around
// it), the pass flag written with every right tap made before a wrong one,
// the exercise's own feedback texts, Answer, and taps after the end.
#include "hanzi/view_transforms.h"
#include "platform/png_image.h"
#include "tests/exercises/exercise_program.h"
#include "tests/support/database_strokes.h"

namespace {

using exercise_test::ExerciseProgram;
using nlohmann::json;

constexpr const char* kView = "StrokeOrderEx_Display";

class StrokeOrderWindow : public ExerciseProgram {
protected:
    void open(const std::vector<std::int32_t>& learningList) {
        start(learningList);
        exec("menu Exercises \"Stroke Order\"");
    }
    // Where stroke k of the character starts in the view, as its skeleton shows it.
    static Point startOf(std::int32_t id, int k) {
        const std::vector<std::int32_t>& p = fixture::character(id).strokes.at(std::size_t(k)).xyTurn;
        return toOrderPixels(p[0], p[1]);
    }
    std::vector<std::string> tapView(Point p, int dx = 0, int dy = 0) {
        return exec("tap " + at(kView, p.x + dx, p.y + dy));
    }
    std::vector<std::string> tapStroke(std::int32_t id, int k) { return tapView(startOf(id, k)); }
    // The stroke numbers the view shows.
    std::vector<std::string> numbers() {
        std::vector<std::string> out;
        json view = windows(kView).at(0);
        for (const json& t : view["texts"]) out.push_back(t["text"]);
        std::sort(out.begin(), out.end());
        return out;
    }
    // Exactly one verdict sound, and it is this one.
    static bool verdict(const std::vector<std::string>& lines, const char* sound) {
        int verdicts = countLines(lines, "sound 0") + countLines(lines, "sound 1") + countLines(lines, "sound 7");
        return verdicts == 1 && countLines(lines, sound) == 1;
    }
};

TEST_F(StrokeOrderWindow, TheHitSquaresEdges) {
    open({2});  // 二: two strokes
    EXPECT_TRUE(shows("Select the start of each stroke"));
    EXPECT_TRUE(shows("in the order they are drawn."));
    Point first = startOf(2, 0);
    // 15 pixels right of or below the start: a miss.
    EXPECT_TRUE(verdict(tapView(first, 15, 0), "sound 0"));
    EXPECT_TRUE(shows("Incorrect... try again."));
    EXPECT_TRUE(verdict(tapView(first, 0, 15), "sound 0"));
    EXPECT_TRUE(numbers().empty());
    // 15 pixels left of or above it: a hit.
    EXPECT_TRUE(verdict(tapView(first, -15, 0), "sound 7"));
    EXPECT_TRUE(shows("Correct!"));
    EXPECT_TRUE(shows("Select the next stroke start."));
    EXPECT_EQ(numbers(), std::vector<std::string>{"1"});
    EXPECT_TRUE(verdict(tapView(startOf(2, 1), 0, -15), "sound 1"));
    // Finished after a miss on the only question.
    EXPECT_TRUE(shows("Done!"));
    EXPECT_TRUE(shows("Exercise Complete."));
    EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(scoresOf(2).slot[3], 0);
}

TEST_F(StrokeOrderWindow, ALaterStrokeFirstIsAMissThatKeepsTheExpectedStroke) {
    fixture::writeProgramFiles(dir_, {3});
    writeScores({{3, {0, 1, 2, 4}}});
    startWithFiles();
    exec("menu Exercises \"Stroke Order\"");
    EXPECT_TRUE(verdict(tapStroke(3, 2), "sound 0"));
    EXPECT_TRUE(shows("Incorrect... try again."));
    ScoreRecord cleared = scoresOf(3);
    for (int s = 0; s < 20; ++s) EXPECT_EQ(cleared.slot[s], 0) << "slot " << s;
    // The first stroke is still the one expected.
    EXPECT_TRUE(verdict(tapStroke(3, 0), "sound 7"));
    EXPECT_TRUE(verdict(tapStroke(3, 1), "sound 7"));
    EXPECT_TRUE(verdict(tapStroke(3, 2), "sound 1"));
    EXPECT_EQ(scoresOf(3).slot[3], 0) << "a miss came first";
}

TEST_F(StrokeOrderWindow, TheFirstRightTapAlreadyPasses) {
    open({3});
    EXPECT_TRUE(verdict(tapStroke(3, 0), "sound 7"));
    EXPECT_EQ(scoresOf(3).slot[3], 1);
    // Closed before the last stroke: the character keeps the pass.
    auto closed = exec("tapon Close");
    EXPECT_EQ(countLines(closed, "debug AuditLearningList >>> "), 1);
    EXPECT_EQ(scoresOf(3).slot[3], 1);
}

TEST_F(StrokeOrderWindow, AMissAfterARightTapTakesThePassBack) {
    open({3});
    tapStroke(3, 0);
    EXPECT_EQ(scoresOf(3).slot[3], 1);
    EXPECT_TRUE(verdict(tapStroke(3, 2), "sound 0"));
    EXPECT_EQ(scoresOf(3).slot[3], 0);
    // The rest of the strokes no longer pass it.
    tapStroke(3, 1);
    EXPECT_TRUE(verdict(tapStroke(3, 2), "sound 1"));
    EXPECT_EQ(scoresOf(3).slot[3], 0);
}

TEST_F(StrokeOrderWindow, TapsAfterTheLastStrokeOrAnswerChangeNothing) {
    open({1, 1});  // 一 twice: one stroke
    // One right tap finishes the first of the two: only sound 1.
    auto finished = tapStroke(1, 0);
    EXPECT_TRUE(verdict(finished, "sound 1"));
    EXPECT_EQ(scoresOf(1).slot[3], 1);
    // Not the last question: type 2, not 3.
    EXPECT_TRUE(shows("Correct!"));
    EXPECT_TRUE(shows("Autoprogressing..."));
    EXPECT_FALSE(buttonEnabled("Next"));
    EXPECT_FALSE(buttonEnabled("Answer"));
    EXPECT_FALSE(hasSound(tapStroke(1, 0)));
    EXPECT_FALSE(hasSound(tapView(Point{75, 75})));
    exec("wait 1500");
    EXPECT_EQ(counter().second, "2");
    EXPECT_TRUE(numbers().empty());
    exec("tapon Answer");
    EXPECT_TRUE(shows("All hanzi have been completed."));
    EXPECT_EQ(numbers(), std::vector<std::string>{"1"});
    EXPECT_FALSE(hasSound(tapStroke(1, 0)));
    EXPECT_FALSE(hasSound(tapView(Point{75, 75})));
    EXPECT_EQ(scoresOf(1).slot[3], 1) << "Answer touches no score";
}

TEST_F(StrokeOrderWindow, TheSameCharacterTwiceFinishesWithTypeTwoThenThree) {
    // Autoprogress off: type 2 waits for Next.
    start({2, 2});
    exec("menu Exercises \"Stroke Order\"\nmenu Options \"Autoprogress this exercise\"");
    tapStroke(2, 0);
    EXPECT_TRUE(verdict(tapStroke(2, 1), "sound 1"));
    EXPECT_TRUE(shows("Click 'Next' to proceed."));
    EXPECT_TRUE(buttonEnabled("Next"));
    exec("wait 3000");
    EXPECT_EQ(counter().second, "1");
    exec("tapon Next");
    EXPECT_EQ(counter().second, "2");
    tapStroke(2, 0);
    EXPECT_TRUE(verdict(tapStroke(2, 1), "sound 1"));
    EXPECT_TRUE(shows("Exercise Complete."));
}

TEST_F(StrokeOrderWindow, AnswerOnAMiddleQuestionNumbersEveryStroke) {
    open({3, 3});
    exec("tapon Answer");
    EXPECT_TRUE(shows("Done."));
    EXPECT_TRUE(shows("Click 'Next' to proceed to next kanji."));
    EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(scoresOf(3).slot[3], 0);
}

// 露 has 21 strokes, the most of any character of the build's database: the
// view draws every stroke the exercise asks for, and the 21st tap finishes it.
TEST_F(StrokeOrderWindow, TheLargestCharacterDrawsEveryStrokeItAsksFor) {
    const std::int32_t dew = database_strokes::idOf(u'露');
    copyAppFiles(dir_, {"chars.dat"});
    dir_.writeLearningList({dew});
    startWithFiles();
    exec("menu Exercises \"Stroke Order\"");

    const std::string shot = dir_.file("order.png");
    exec("shot " + shot);
    std::vector<std::uint32_t> screen, view;
    int w = 0, h = 0;
    ASSERT_TRUE(readPng(shot, screen, w, h));
    json rect = windows(kView).at(0)["rect"];
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 150; ++x)
            view.push_back(screen[std::size_t((rect[1].get<int>() + y) * w + rect[0].get<int>() + x)]);
    const auto strokes = database_strokes::strokesOf(dew, toOrderPixels);
    ASSERT_EQ(strokes.size(), 21u);
    for (std::size_t k = 0; k < strokes.size(); ++k)
        EXPECT_EQ(database_strokes::inkedPoints(strokes[k], view, 150, 0x0000FF), int(strokes[k].size()))
            << "stroke " << k + 1 << " is drawn in blue";

    for (std::size_t k = 0; k + 1 < strokes.size(); ++k)
        EXPECT_TRUE(verdict(tapView(strokes[k][0]), "sound 7")) << "stroke " << k + 1;
    EXPECT_TRUE(verdict(tapView(strokes.back()[0]), "sound 1"));
    EXPECT_TRUE(shows("Exercise Complete."));
    const std::vector<std::string> shown = numbers();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "21"), shown.end());
}

TEST_F(StrokeOrderWindow, InTheSequenceTheLastQuestionSaysClose) {
    start({1});
    exec("menu Exercises \"Do All Exercises\"\ntapon Close\ntapon Close\ntapon Close");
    ASSERT_EQ(windows("StrokeOrderExWindow").size(), 1u);
    EXPECT_TRUE(verdict(tapStroke(1, 0), "sound 1"));
    EXPECT_TRUE(shows("Click 'Close' to proceed."));
    auto closed = exec("tapon Close");
    EXPECT_EQ(countLines(closed, "debug AuditLearningList >>> "), 0);
    EXPECT_EQ(windows("KanjiGridWindow").size(), 1u);
}

}  // namespace

namespace {

// Space or Enter press the shown button: Answer, then Next; Escape closes.
TEST_F(StrokeOrderWindow, SpaceAndEnterPressAnswerThenNextAndEscapeCloses) {
    open({2, 2});
    EXPECT_EQ(counter().second, "1");
    auto shown = exec("key Space");
    for (const char* sound : {"sound 0", "sound 1", "sound 7"}) EXPECT_EQ(countLines(shown, sound), 0);
    EXPECT_FALSE(buttonEnabled("Answer"));
    EXPECT_EQ(counter().second, "1");
    exec("key Enter");
    EXPECT_EQ(counter().second, "2");
    EXPECT_TRUE(buttonEnabled("Answer"));
    exec("key Escape");
    EXPECT_TRUE(windows("StrokeOrderExWindow").empty());
}

}  // namespace
