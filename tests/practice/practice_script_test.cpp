// Stroke practice in the real program through penvesta-script, the way a
// learner uses it: the main screen's "Stroke Order" button and the menu item
// "Stroke Practice" open it, and the stylus traces the Learning List's first
// character (的, from the built database) in the practice view.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/character_database.h"
#include "platform/program_files.h"
#include "tests/support/learner_pen.h"
#include "tests/support/program_directory.h"
#include "tests/support/window_tree.h"

namespace {

// The practice view's top-left corner on the screen: the pop-up covers the
// main window below the title bar, the view lies at (10, 10) in it.
constexpr Point kViewOrigin{10, 36};

std::string at(Point p) {
    return std::to_string(kViewOrigin.x + p.x) + " " + std::to_string(kViewOrigin.y + p.y);
}

class PracticeScript : public ::testing::Test {
protected:
    void SetUp() override {
        copyAppFiles(dir_, {"chars.dat"});
        chars::closeDatabase();
        strokes_ = practiceStrokes(1);  // the default Learning List starts with id 1
        chars::closeDatabase();
        run_ = dir_.start();
    }
    void TearDown() override {
        run_->send("quit\n");
        run_->finish();
    }

    std::vector<std::string> exec(const std::string& commands) {
        run_->send(commands + "\necho @@end\n");
        std::vector<std::string> lines;
        for (;;) {
            std::string line = run_->receiveLine();
            if (line.empty()) {
                ADD_FAILURE() << "the program ended during: " << commands;
                return lines;
            }
            while (!line.empty() && line.back() == '\n') line.pop_back();
            if (line == "@@end") return lines;
            lines.push_back(line);
        }
    }
    bool shows(const std::string& text) {
        auto lines = exec("expect \"" + text + "\"\necho shown");
        return std::count(lines.begin(), lines.end(), "shown") == 1;
    }
    // Whether a window of the class exists (the tree of every window).
    bool hasWindow(const std::string& className) {
        std::string path = dir_.file("tree.json");
        exec("tree " + path);
        std::vector<std::uint8_t> bytes = readBytes(path);
        return std::string(bytes.begin(), bytes.end()).find("\"" + className + "\"") != std::string::npos;
    }
    static int count(const std::vector<std::string>& lines, const std::string& line) {
        return int(std::count(lines.begin(), lines.end(), line));
    }

    std::vector<Point> stroke(int s) { return strokeLine(strokes_, s); }
    // Script commands that trace stroke s: down on its start, a move per
    // pixel along it, up on its end.
    std::string traceStroke(int s) {
        std::vector<Point> line = stroke(s);
        std::string script = "down " + at(line.front()) + "\n";
        for (Point q : penAlong(line, 1.0)) script += "move " + at(q) + "\n";
        return script + "up " + at(line.back());
    }
    std::string openPractice() { return "menu Exercises \"Stroke Practice\"\ntapon \" Practice\""; }

    ProgramDirectory dir_;
    StrokeBuffer strokes_;
    std::unique_ptr<InteractiveRun> run_;
};

TEST_F(PracticeScript, TheStrokeOrderButtonAndTheMenuItemOpenIt) {
    exec("tapon \"Stroke Order\"");
    EXPECT_TRUE(shows("Current Hanzi:"));
    exec("tapon \" Close \"");
    EXPECT_FALSE(hasWindow("WritingExWindow"));
    exec("menu Exercises \"Stroke Practice\"");
    EXPECT_TRUE(hasWindow("WritingExWindow"));
    EXPECT_TRUE(shows("Current Hanzi:"));
}

TEST_F(PracticeScript, AContactSixPixelsLeftOfTheStartStartsTheStrokeSixPixelsRightDoesNot) {
    Point start = stroke(0).front();
    exec(openPractice() + "\ntap " + at(Point{start.x - 6, start.y}));
    EXPECT_TRUE(shows("Started stroke number 1"));
    auto lines = exec("tapon Restart\ntap " + at(Point{start.x + 6, start.y}));
    EXPECT_TRUE(shows("FATAL: Too far from stroke start"));
    EXPECT_EQ(count(lines, "sound 0"), 1);
}

TEST_F(PracticeScript, TheSecondStrokeFirstIsTheWrongOrder) {
    exec(openPractice() + "\ntap " + at(stroke(1).front()));
    EXPECT_TRUE(shows("FATAL: Incorrect Stroke Order"));
}

TEST_F(PracticeScript, TracingEveryStrokeEndsInWellDone) {
    std::string script = openPractice();
    for (int s = 0; s < strokes_.strokeCount; ++s) script += "\n" + traceStroke(s);
    auto lines = exec(script);
    EXPECT_TRUE(shows("WELL DONE: Character complete"));
    EXPECT_EQ(count(lines, "sound 7"), strokes_.strokeCount);
    EXPECT_EQ(count(lines, "sound 1"), 1);
    EXPECT_EQ(count(lines, "sound 0"), 0);
    // The attempt is over: another contact changes nothing.
    auto after = exec("tap " + at(stroke(0).front()));
    EXPECT_EQ(count(after, "sound 0"), 0);
    EXPECT_TRUE(shows("WELL DONE: Character complete"));
}

TEST_F(PracticeScript, LiftingFarShortOfTheEndSaysTheStrokeShouldContinue) {
    std::vector<Point> line = stroke(0);
    std::vector<Point> pen = penAlong(line, 1.0);
    std::string script = openPractice() + "\ndown " + at(line.front());
    for (std::size_t i = 0; i < pen.size() / 3; ++i) script += "\nmove " + at(pen[i]);
    exec(script + "\nup " + at(pen[pen.size() / 3 - 1]));
    EXPECT_TRUE(shows("FATAL: Should continue stroke"));
}

// Space starts the practice and, practising, restarts it; N goes to the
// next hanzi; Escape closes. Nothing else moves.
TEST_F(PracticeScript, SpaceNAndEscape) {
    auto texts = [&] {
        exec("tree " + dir_.file("keys.json"));
        std::vector<std::string> all;
        for (const auto& w : allWindows(readTree(dir_.file("keys.json"))))
            for (const std::string& t : textsOf(w)) all.push_back(t);
        return all;
    };
    auto has = [](const std::vector<std::string>& all, const std::string& text) {
        return std::find(all.begin(), all.end(), text) != all.end();
    };
    exec("menu Exercises \"Stroke Practice\"\nkey Space\ntap " + at(stroke(0).front()));
    EXPECT_TRUE(has(texts(), "Started stroke number 1")) << "Space started the practice";
    exec("key Space");
    EXPECT_FALSE(has(texts(), "Started stroke number 1")) << "Space restarted it";
    exec("tap " + at(stroke(0).front()));
    EXPECT_TRUE(has(texts(), "Started stroke number 1"));
    exec("key N");
    const auto next = texts();
    EXPECT_TRUE(has(next, "Current Hanzi:")) << "N went on to the next hanzi, out of the practice";
    EXPECT_TRUE(has(next, "\u4e00")) << "the second hanzi of the default Learning List";
    exec("key Escape");
    EXPECT_FALSE(hasWindow("WritingExWindow"));
}

}  // namespace
