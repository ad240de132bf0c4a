// The grid search in the real program: the prompt below the grid, the pick
// judged at the lift (the cell last hovered), the margins, the settled grid,
// and the opening that makes no window when nothing is left to ask.
#include "tests/exercises/exercise_program.h"

namespace {

using exercise_test::ExerciseProgram;
using nlohmann::json;

constexpr const char* kGrid = "KanjiGrid_GridWindow";

class GridWindow : public ExerciseProgram {
protected:
    void open(const std::vector<std::int32_t>& learningList) {
        start(learningList);
        exec("menu Exercises \"Grid Search\"");
    }
    // The cell whose hanzi the prompt describes, as a learner finds it.
    GridCell askedCell() {
        auto [label, text] = gridPrompt();
        for (const GridCell& cell : gridCells()) {
            const FixtureCharacter& c = fixture::character(fixture::idOfHanzi(cell.hanzi));
            if (toUtf8(label == "Meaning:" ? c.meaning : c.pinyin) == text) return cell;
        }
        ADD_FAILURE() << "no cell matches " << label << " " << text;
        return {};
    }
    // The asked character (the grid search has no hanzi display).
    std::int32_t askedInGrid() { return fixture::idOfHanzi(askedCell().hanzi); }
    GridCell otherCell() {
        GridCell asked = askedCell();
        for (const GridCell& cell : gridCells())
            if (!cell.sameCell(asked)) return cell;
        return {};
    }
    std::vector<std::string> tap(const GridCell& c) { return exec("tap " + gridPoint(c)); }
    std::vector<std::string> drag(const GridCell& from, const GridCell& to) {
        return exec("drag " + gridPoint(from) + " " + gridPoint(to));
    }
};

TEST_F(GridWindow, RightPickScoresAndSettlesTheGrid) {
    open({5, 6, 7});
    EXPECT_TRUE(shows("Select the matching Hanzi..."));
    EXPECT_EQ(counter(), std::make_pair(std::string("3"), std::string("1")));
    GridCell asked = askedCell();
    std::int32_t id = askedInGrid();
    EXPECT_EQ(countLines(tap(asked), "sound 7"), 1);
    EXPECT_TRUE(shows("Correct!"));
    EXPECT_TRUE(shows("Autoprogressing..."));
    EXPECT_EQ(scoresOf(id).slot[4], 1);
    // The asked cell dark blue, the rest pale.
    for (const GridCell& c : gridCells()) EXPECT_EQ(c.color, c.sameCell(asked) ? "0x0000C0" : "0xE6E6E6");
    // Taps are ignored now, and Next stays enabled while autoprogress waits.
    EXPECT_FALSE(hasSound(tap(otherCell())));
    EXPECT_FALSE(hasSound(tap(asked)));
    EXPECT_TRUE(buttonEnabled("Next"));
    EXPECT_FALSE(buttonEnabled("Answer"));
    exec("wait 1500");
    EXPECT_EQ(counter().second, "2");
    EXPECT_TRUE(shows("Select the matching Hanzi..."));
}

TEST_F(GridWindow, APickSlidOntoCloseDoesNotCloseTheExercise) {
    open({5, 6, 7});
    std::string close;
    for (const json& b : windows("ButtonClassWndClass"))
        for (const json& t : b["texts"])
            if (t["text"].get<std::string>().find("Close") != std::string::npos)
                close = std::to_string(b["rect"][0].get<int>() + 10) + " " + std::to_string(b["rect"][1].get<int>() + 10);
    ASSERT_FALSE(close.empty());
    // Only a press that began on the button clicks it.
    auto lines = exec("drag " + gridPoint(otherCell()) + " " + close);
    EXPECT_EQ(countLines(lines, "sound 6"), 0);
    EXPECT_EQ(windows(kGrid).size(), 1u);
    EXPECT_EQ(scoresOf(askedInGrid()).slot[4], 0);
}

TEST_F(GridWindow, DragThenLiftJudgesTheCellLastHovered) {
    open({5, 6, 7});
    // Pressed on another cell, dragged onto the asked one: right.
    EXPECT_EQ(countLines(drag(otherCell(), askedCell()), "sound 7"), 1);
    exec("tapon Next");
    // Pressed on the asked cell, dragged away: wrong.
    auto wrong = drag(askedCell(), otherCell());
    EXPECT_EQ(countLines(wrong, "sound 0"), 1);
    EXPECT_TRUE(shows("Incorrect.. try again."));
    EXPECT_TRUE(shows("All scores reset."));
    // The right cell afterwards counts as right but scores nothing.
    std::int32_t id = askedInGrid();
    EXPECT_EQ(countLines(tap(askedCell()), "sound 7"), 1);
    EXPECT_TRUE(shows("Correct!"));
    EXPECT_EQ(scoresOf(id).slot[4], 0);
}

TEST_F(GridWindow, ALiftInTheMarginsIsWrong) {
    fixture::writeProgramFiles(dir_, {5});
    writeScores({{5, {0, 1}}});
    startWithFiles();
    exec("menu Exercises \"Grid Search\"");
    // Right of the last column (x 210 to 215) and below the last row (y 84 to 88).
    for (const std::string& margin : {at(kGrid, 212, 30), at(kGrid, 30, 86)}) {
        EXPECT_EQ(countLines(exec("tap " + margin), "sound 0"), 1) << margin;
        EXPECT_TRUE(shows("Incorrect.. try again."));
    }
    EXPECT_EQ(scoresOf(5).slot[1], 0) << "a wrong pick clears every pass";
}

TEST_F(GridWindow, AnswerShowsTheCellAndScoresNothing) {
    open({5, 6});
    GridCell asked = askedCell();
    exec("tapon Answer");
    EXPECT_TRUE(shows("Click 'Next' to proceed."));
    for (const GridCell& c : gridCells()) EXPECT_EQ(c.color, c.sameCell(asked) ? "0x0000C0" : "0xE6E6E6");
    EXPECT_FALSE(hasSound(tap(asked)));
    exec("tapon Next\ntapon Answer");
    EXPECT_TRUE(shows("All hanzi have been completed."));
    EXPECT_FALSE(buttonEnabled("Next"));
    for (std::int32_t id : {5, 6}) EXPECT_EQ(scoresOf(id).slot[4], 0);
}

TEST_F(GridWindow, APromptTooWideForOneLineIsWrappedSmaller) {
    // The same long-meaning character asked several times: the prompt mode
    // is drawn anew for each question.
    open({fixture::kLong, fixture::kLong, fixture::kLong, fixture::kLong, fixture::kLong, fixture::kLong});
    bool sawMeaning = false, sawPinyin = false;
    for (int question = 0; question < 6; ++question) {
        json details = windows("KanjiGrid_Details").at(0);
        auto [label, text] = gridPrompt();
        for (const json& t : details["texts"]) {
            if (t["text"] == label) continue;
            if (label == "Meaning:") {
                sawMeaning = true;
                EXPECT_EQ(t["x"], 4) << "wrapped into (4, 13) to (214, 36)";
                EXPECT_GE(t["y"].get<int>(), 13);
            } else {
                sawPinyin = true;
                EXPECT_EQ(t["x"], 8) << "one line at (8, 16)";
                EXPECT_EQ(t["y"], 16);
            }
        }
        EXPECT_EQ(text, toUtf8(label == "Meaning:" ? fixture::character(fixture::kLong).meaning
                                                    : fixture::character(fixture::kLong).pinyin));
        if (question < 5) exec("tapon Answer\ntapon Next");
    }
    EXPECT_TRUE(sawMeaning);
    EXPECT_TRUE(sawPinyin);
}

TEST_F(GridWindow, NothingLeftMakesNoWindow) {
    fixture::writeProgramFiles(dir_, {5, 6});
    writeScores({{5, {4}}, {6, {4}}});
    startWithFiles();
    auto opened = exec("menu Exercises \"Grid Search\"");
    EXPECT_EQ(countLines(opened, "messagebox All Hanzi in the Learning List have been successfully answered in this "
                                 "Hanzi grid search exercise."),
              1);
    // While the message waits there is no exercise window at all, not even a hidden one.
    std::vector<json> any;
    for (const json& top : tree())
        if (top["class"] == "KanjiGridWindow") any.push_back(top);
    EXPECT_TRUE(any.empty());
    auto closed = exec("tapon OK");
    EXPECT_EQ(countLines(closed, "debug AuditLearningList >>> "), 1);
    // The menus are back.
    exec("menu Exercises \"Grid Search\"\ntapon OK");
}

}  // namespace
