// "Traditional Characters" in the real program through penvesta-script, on
// the build's two databases: with the option on, every window shows, asks
// and judges the traditional form of the Learning List's characters (這 for
// id 11, 这), and the strokes asked and traced are the traditional ones (國,
// 11 strokes).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/character_database.h"
#include "data/character_script.h"
#include "hanzi/view_transforms.h"
#include "platform/program_files.h"
#include "tests/support/golden_image.h"
#include "tests/support/learner_pen.h"
#include "tests/support/program_directory.h"
#include "tests/support/real_characters.h"
#include "tests/support/window_tree.h"

namespace {

using nlohmann::json;

constexpr std::int32_t kThis = 11;  // 这, 這

class TraditionalScript : public ::testing::Test {
protected:
    void start(const std::vector<std::int32_t>& learningList, const std::string& arguments = "") {
        copyAppFiles(dir_, {"chars.dat", "tchars.dat"});
        dir_.writeLearningList(learningList);
        run_ = dir_.start(arguments);
        exec("menu Options \"Traditional Characters\"");
    }
    void TearDown() override {
        if (!run_) return;
        run_->send("quit\n");
        run_->finish();
    }
    std::vector<std::string> exec(const std::string& commands) { return run_->exec(commands); }

    json tree() {
        exec("tree " + dir_.file("tree.json"));
        return dir_.tree("tree.json");
    }
    // Whether any visible window shows a text holding `hanzi`.
    static bool anyTextHolds(const json& t, const std::string& hanzi) {
        for (const json& w : allWindows(t)) {
            if (!w.value("visible", false)) continue;
            for (const std::string& text : textsOf(w))
                if (text.find(hanzi) != std::string::npos) return true;
        }
        return false;
    }
    // The screen position of a window's top-left corner.
    Point originOf(const std::string& className) {
        std::vector<json> found = visibleWindowsOfClass(tree(), className);
        if (found.empty()) {
            ADD_FAILURE() << "no window " << className;
            return Point{0, 0};
        }
        return Point{found[0]["rect"][0].get<int>(), found[0]["rect"][1].get<int>()};
    }
    static std::string at(Point origin, Point p) {
        return std::to_string(origin.x + p.x) + " " + std::to_string(origin.y + p.y);
    }
    static int count(const std::vector<std::string>& lines, const std::string& line) {
        return int(std::count(lines.begin(), lines.end(), line));
    }

    ProgramDirectory dir_;
    std::unique_ptr<InteractiveRun> run_;
};

// The traditional database's strokes of a character as the practice view has them.
StrokeBuffer traditionalPracticeStrokes(std::int32_t id) {
    StrokeBuffer strokes;
    inBuildDatabase([&] {
        chars::useDatabaseFile(chars::kTraditionalDatabase);
        strokes = practiceStrokes(id);
        chars::useDatabaseFile(chars::kSimplifiedDatabase);
    });
    return strokes;
}

// Windows that show the hanzi as text show 這; the two that draw it from its
// strokes (the stroke order exercise, Review) number 這's ten strokes, where
// 这 has seven. No window shows 这 anywhere.
TEST_F(TraditionalScript, EveryWindowShowsTheTraditionalForm) {
    start({kThis});
    constexpr int kThisStrokes = 10;
    ASSERT_EQ(traditionalPracticeStrokes(kThis).strokeCount, kThisStrokes);
    struct Case {
        const char* window;
        std::string open, close;
        const char* numberingView;  // null: the hanzi is shown as text
    } cases[] = {
        {"main screen", "", "", nullptr},
        {"meaning multiple choice", "menu Exercises \"Meaning Multichoice\"", "tapon Close", nullptr},
        {"pinyin multiple choice", "menu Exercises \"Pinyin Multichoice\"", "tapon Close", nullptr},
        {"tones", "menu Exercises \"Tones Exercise\"", "tapon Close", nullptr},
        {"stroke order", "menu Exercises \"Stroke Order\"\ntapon Answer", "tapon Close", "StrokeOrderEx_Display"},
        {"grid search", "menu Exercises \"Grid Search\"", "tapon Close", nullptr},
        {"Review", "tapon \"Review List\"\nwait 3000", "tapon Close", "ReviewKanjiDisplayWindow"},
        {"stroke practice", "tapon \"Stroke Order\"", "tapon \" Close \"", nullptr},
        // 這 by its radical, 162 (辶), as 这 was found before.
        {"Add Word", "tapon \"Add Word\"\ntype 162\ntapon \"Radical Num.\"\ntapon Search", "tapon Close", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        if (!c.open.empty()) exec(c.open);
        json shown = tree();
        if (c.numberingView) {
            std::vector<json> view = visibleWindowsOfClass(shown, c.numberingView);
            ASSERT_EQ(view.size(), 1u);
            EXPECT_TRUE(::shows(view[0], std::to_string(kThisStrokes)));
            EXPECT_FALSE(::shows(view[0], std::to_string(kThisStrokes + 1)));
        } else {
            EXPECT_TRUE(anyTextHolds(shown, "這"));
        }
        EXPECT_FALSE(anyTextHolds(shown, "这"));
        if (!c.close.empty()) exec(c.close);
    }
    ASSERT_FALSE(run_->ended);
}

TEST_F(TraditionalScript, TheStrokeOrderExerciseAsksForElevenStrokesOfGuo) {
    const std::int32_t guo = realIdOf(u'国');
    start({guo});
    exec("menu Exercises \"Stroke Order\"");
    const StrokeBuffer strokes = traditionalPracticeStrokes(guo);
    ASSERT_EQ(strokes.strokeCount, 11);
    const Point view = originOf("StrokeOrderEx_Display");
    int right = 0;
    for (int s = 0; s < strokes.strokeCount; ++s) {
        StrokePosition start{0, 0};
        inBuildDatabase([&] {
            chars::useDatabaseFile(chars::kTraditionalDatabase);
            chars::load(guo);
            start = chars::strokeStart(s);
            chars::useDatabaseFile(chars::kSimplifiedDatabase);
        });
        std::vector<std::string> lines = exec("tap " + at(view, toOrderPixels(start.x, start.y)));
        right += count(lines, s + 1 < strokes.strokeCount ? "sound 7" : "sound 1");
    }
    EXPECT_EQ(right, 11);
    EXPECT_TRUE(anyTextHolds(tree(), "Exercise Complete."));
}

TEST_F(TraditionalScript, TracingGuoWithTheExactPenEndsWellDone) {
    const std::int32_t guo = realIdOf(u'国');
    start({guo});
    const StrokeBuffer strokes = traditionalPracticeStrokes(guo);
    ASSERT_EQ(strokes.strokeCount, 11);
    exec("menu Exercises \"Stroke Practice\"");
    EXPECT_TRUE(anyTextHolds(tree(), "國"));
    exec("tapon \" Practice\"");
    const Point view = originOf("WritingEx_PracticeWindow");
    std::string script;
    for (int s = 0; s < strokes.strokeCount; ++s) {
        std::vector<Point> line = strokeLine(strokes, s);
        script += "down " + at(view, line.front()) + "\n";
        for (Point q : penAlong(line, 1.0)) script += "move " + at(view, q) + "\n";
        script += "up " + at(view, line.back()) + "\n";
    }
    std::vector<std::string> lines = exec(script);
    EXPECT_EQ(count(lines, "sound 7"), 11);
    EXPECT_EQ(count(lines, "sound 1"), 1);
    EXPECT_EQ(count(lines, "sound 0"), 0);
    EXPECT_TRUE(anyTextHolds(tree(), "WELL DONE: Character complete"));
}

// The main screen on a Learning List of named characters, and Review of 國,
// with the option on, at scale 1 and 3.
TEST_F(TraditionalScript, GoldenMainScreenAndReviewOfGuo) {
    std::vector<std::int32_t> list;
    for (char16_t c : {u'国', u'这', u'说', u'们', u'发', u'后', u'里', u'为', u'台', u'着'}) list.push_back(realIdOf(c));
    start(list, "--shot-scale 3");
    exec("shot " + dir_.file("main.png") + "\nshot " + dir_.file("main3.png") + " 3\ntapon \"Review List\"\nwait 5000\n" +
         "shot " + dir_.file("review.png") + "\nshot " + dir_.file("review3.png") + " 3");
    ASSERT_FALSE(run_->ended);
    expectShotMatchesGolden(dir_.file("main.png"), "traditional_main_window");
    expectShotMatchesGolden(dir_.file("main3.png"), "traditional_scale3_main_window");
    expectShotMatchesGolden(dir_.file("review.png"), "traditional_review_guo");
    expectShotMatchesGolden(dir_.file("review3.png"), "traditional_scale3_review_guo");
}

// Switching back shows the simplified forms again, and the learner's files,
// which hold ids, are the same either way.
TEST_F(TraditionalScript, SwitchingBackShowsTheSimplifiedFormsAndKeepsTheLearnersFiles) {
    start({kThis});
    EXPECT_TRUE(anyTextHolds(tree(), "這"));
    const std::vector<std::int32_t> list = dir_.learningList();
    exec("menu Options \"Traditional Characters\"");
    json shown = tree();
    EXPECT_TRUE(anyTextHolds(shown, "这"));
    EXPECT_FALSE(anyTextHolds(shown, "這"));
    EXPECT_EQ(dir_.learningList(), list);
    EXPECT_EQ(dir_.words("penv.opt").at(36), 0);
}

}  // namespace
