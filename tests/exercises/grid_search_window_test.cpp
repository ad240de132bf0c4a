// The grid search in the real program: the prompt below the grid, the pick
// judged at the lift (the cell last hovered), the margins, the settled grid,
// and the opening that makes no window when nothing is left to ask.
#include <set>

#include "tests/exercises/exercise_program.h"
#include "tests/support/real_characters.h"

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
    const json button = buttonWithCaption(tree(), "Close");
    ASSERT_FALSE(button.empty());
    const ScreenRect r = rectOf(button);
    const std::string close = std::to_string(r.x + 10) + " " + std::to_string(r.y + 10);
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

// The prompt shows every meaning of the database whole (smaller where two
// lines at 11 pixels do not hold it), or its beginning ended with "..", never
// a line cut off; the pinyin prompts of the way too. The prompt's kind is
// drawn at random for each question, so characters are asked (each twice a
// round, in rounds of up to 200) until each was asked by its meaning.
TEST_F(GridWindow, EveryMeaningIsReadWholeInThePrompt) {
    copyAppFiles(dir_, {"chars.dat"});
    std::set<std::int32_t> left;
    for (std::int32_t id = 1; id <= 1000; ++id) left.insert(id);
    for (int round = 0; !left.empty() && round < 20; ++round) {
        std::vector<std::int32_t> list;
        for (std::int32_t id : left) {
            if (list.size() == 400) break;
            list.insert(list.end(), {id, id});
        }
        dir_.writeLearningList(list);
        startWithFiles();
        exec("menu Exercises \"Grid Search\"");
        const int count = int(list.size());
        for (int first = 0; first < count; first += 100) {
            std::string commands;
            const int end = std::min(count, first + 100);
            for (int q = first; q < end; ++q)
                commands += "tapon Answer\ntree " + dir_.file("q" + std::to_string(q) + ".json") +
                            (q + 1 < count ? "\ntapon Next\n" : "\n");
            exec(commands);
            for (int q = first; q < end; ++q) {
                const json t = dir_.tree("q" + std::to_string(q) + ".json");
                // The asked cell is the dark blue one once the answer is shown.
                std::int32_t id = 0;
                const json grid = visibleWindowsOfClass(t, kGrid).at(0);
                for (const json& text : grid["texts"])
                    if (text["color"] == "0x0000C0") id = realIdOf(fromUtf8(text["text"].get<std::string>()).at(0));
                ASSERT_NE(id, 0);
                const json details = visibleWindowsOfClass(t, "KanjiGrid_Details").at(0);
                const bool byMeaning = textsOf(details).back() == "Meaning:";
                const CharacterRecord& record = realCharacters()[std::size_t(id)];
                const std::string whole = toUtf8(byMeaning ? meaningOf(record) : pinyinOf(record));
                const ShownLines shown = linesWithin(details, ScreenRect{4, 13, 210, 27});
                EXPECT_FALSE(shown.cut) << "id " << id << ": " << whole;
                EXPECT_TRUE(readWholeOrShortened(shown.lines, whole)) << "id " << id << ": " << whole;
                if (byMeaning) left.erase(id);
            }
        }
        run_->send("quit\n");
        run_->finish();
        run_.reset();
    }
    EXPECT_TRUE(left.empty()) << left.size() << " characters never asked by their meaning";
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

// --- Keys -------------------------------------------------------------------------

namespace {

// The arrow keys that bring the cursor to a cell: the first shows it on the
// first cell.
std::string keysTo(int column, int row) {
    std::string keys = "key Right";
    for (int c = 0; c < column; ++c) keys += "\nkey Right";
    for (int r = 0; r < row; ++r) keys += "\nkey Down";
    return keys;
}

template <class Cells>
std::string colourAt(const Cells& cells, int column, int row) {
    for (const auto& c : cells)
        if (c.column == column && c.row == row) return c.color;
    return "";
}

TEST_F(GridWindow, ArrowKeysMoveAVisibleCursorAndStopAtTheEdges) {
    open({5, 6, 7});
    for (const GridCell& c : gridCells()) EXPECT_EQ(c.color, "0x000080");
    exec("key Down");
    EXPECT_EQ(colourAt(gridCells(), 0, 0), "0xC00000") << "the first arrow shows the cursor on the first cell";
    exec("key Right\nkey Down");
    auto cells = gridCells();
    EXPECT_EQ(colourAt(cells, 1, 1), "0xC00000");
    EXPECT_EQ(colourAt(cells, 0, 0), "0x000080");
    exec("key Up\nkey Up\nkey Up\nkey Left\nkey Left");
    EXPECT_EQ(colourAt(gridCells(), 0, 0), "0xC00000");
    std::string far;
    for (int i = 0; i < 12; ++i) far += "key Right\nkey Down\n";
    exec(far);
    EXPECT_EQ(colourAt(gridCells(), 9, 3), "0xC00000");
    // Only moving: no verdict, nothing scored.
    EXPECT_TRUE(shows("Select the matching Hanzi..."));
}

struct GridKeyCase {
    const char* name;
    enum Target { Asked, Other, None } target;
    const char* sound;
    const char* feedback;
};

class GridKeys : public GridWindow, public ::testing::WithParamInterface<GridKeyCase> {};

TEST_P(GridKeys, EnterPicksTheCellUnderTheCursor) {
    const GridKeyCase& c = GetParam();
    open({5, 6, 7});
    const GridCell cell = c.target == GridKeyCase::Asked ? askedCell() : otherCell();
    const std::int32_t id = askedInGrid();
    if (c.target != GridKeyCase::None) exec(keysTo(cell.column, cell.row));
    auto lines = exec("key Enter");
    for (const char* verdict : {"sound 0", "sound 7"})
        EXPECT_EQ(countLines(lines, verdict), std::string(verdict) == c.sound ? 1 : 0) << verdict;
    EXPECT_TRUE(shows(c.feedback)) << c.feedback;
    EXPECT_EQ(scoresOf(id).slot[4], c.target == GridKeyCase::Asked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridKeys,
    ::testing::Values(GridKeyCase{"OnTheAskedHanziIsRight", GridKeyCase::Asked, "sound 7", "Correct!"},
                      GridKeyCase{"OnAnotherIsWrong", GridKeyCase::Other, "sound 0", "Incorrect.. try again."},
                      GridKeyCase{"WithoutTheCursorPressesAnswer", GridKeyCase::None, "",
                                  "Click 'Next' to proceed."}),
    [](const ::testing::TestParamInfo<GridKeyCase>& info) { return info.param.name; });

TEST_F(GridWindow, EscapeClosesTheGrid) {
    open({5, 6, 7});
    exec("key Escape");
    EXPECT_TRUE(windows("KanjiGridWindow").empty());
}

}  // namespace
