// The keys and the mouse wheel of every window besides the exercises, in the
// real program through penvesta-script: each key does its job in the window
// on top and nothing in the window underneath; a digit in a text box is
// typed; the wheel scrolls the lists three rows a notch; the questions'
// Enter and Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "main_screen_fixture.h"
#include "tests/support/program_run.h"

namespace {

using nlohmann::json;

// Drives the real program by script and checks the outcome in two ways: from the window tree the
// program dumps and from the learning list and scores in its directory. A test starts a program of
// its own in SetUp, sends commands through exec, then asks helpers such as open, rowsOf and
// highlightedId, which take a new dump per call and so see the state after the last command. The
// parameterised suites below reuse this fixture with tables of key sequences and expected results.
class WindowKeys : public ::testing::Test {
protected:
    void SetUp() override { run_ = dir_.start(); }
    // Quits only a program that is still running; a null run_ or one that has already ended is
    // left alone.
    void TearDown() override {
        if (run_ && !run_->ended) {
            run_->send("quit\n");
            run_->finish();
        }
    }
    std::vector<std::string> exec(const std::string& commands) { return run_->exec(commands); }
    // The dump goes through a file in the test's own directory, overwritten on each call, so a
    // json kept from an earlier call does not follow later commands.
    json tree() {
        exec("tree " + dir_.file("t.json"));
        return dir_.tree("t.json");
    }
    bool anyShows(const std::string& text) {
        // Searches every visible window, not just the top one, so a caller needs a text that no
        // other window happens to show.
        for (const json& w : allWindows(tree()))
            if (w["visible"] == true && shows(w, text)) return true;
        return false;
    }
    bool open(const std::string& className) { return !visibleWindowsOfClass(tree(), className).empty(); }
    // The hanzi the list shows, top to bottom (the first list of that frame class).
    std::vector<std::string> rowsOf(const std::string& frameClass) {
        // at(0) throws when no window of the class is visible, which fails the test at once
        // instead of returning an empty list.
        json frame = visibleWindowsOfClass(tree(), frameClass).at(0);
        json list = frame["children"].at(0);
        std::vector<json> texts(list["texts"].begin(), list["texts"].end());
        // Sorting by y gives the order on screen, whatever order the dump lists the texts in.
        std::sort(texts.begin(), texts.end(), [](const json& a, const json& b) { return a["y"] < b["y"]; });
        std::vector<std::string> out;
        // Only texts starting left of x = 20 count as hanzi; the row's other columns lie further
        // right.
        for (const json& t : texts)
            if (t["x"].get<int>() < 20) out.push_back(t["text"]);
        return out;
    }
    // The id of the highlighted (white on navy) row of Add Word's list; 0: none shown.
    int highlightedId() {
        json frame = visibleWindowsOfClass(tree(), "LVCW2").at(0);
        for (const json& t : frame["children"].at(0)["texts"]) {
            // White text in the hanzi column marks the highlighted row; the other columns are
            // skipped.
            if (t["color"] != "0xFFFFFF" || t["x"].get<int>() >= 20) continue;
            // Turns the hanzi back into its id by searching from 1, which leaves 0 free to mean
            // that no row is highlighted.
            for (int id = 1; id < int(testCharacters().size()); ++id)
                if (hanziUtf8(id) == t["text"]) return id;
        }
        return 0;
    }
    // A screen point inside the first window of the class.
    std::string inside(const std::string& className, int dx = 10, int dy = 10) {
        // The dump's rect begins with left and top; the result is "x y", ready to append to a tap
        // or wheel command.
        json rect = visibleWindowsOfClass(tree(), className).at(0)["rect"];
        return std::to_string(rect[0].get<int>() + dx) + " " + std::to_string(rect[1].get<int>() + dy);
    }

    // Members are destroyed in reverse order, so run_ goes before the directory it was started
    // from.
    MainScreenDirectory dir_;
    std::unique_ptr<InteractiveRun> run_;
};

// --- The main window --------------------------------------------------------------

TEST_F(WindowKeys, TheLearningListStartsAtItsFirstRowAndTheWheelScrollsThreeRowsANotch) {
    std::vector<std::string> rows = rowsOf("LVCW");
    ASSERT_GE(rows.size(), 6u);
    EXPECT_EQ(rows[0], hanziUtf8(1));
    EXPECT_EQ(rows[1], hanziUtf8(2));
    exec("wheel " + inside("LVCW", 20, 40) + " -1");
    EXPECT_EQ(rowsOf("LVCW").at(0), hanziUtf8(4));
    // Five notches would be 15 rows, but the list stops with row 10 at the bottom. One notch back
    // then puts row 2 on top, so the view had stopped at rows 5 to 10.
    exec("wheel " + inside("LVCW", 2, 2) + " -5");  // on the frame; the list ends at its last row
    rows = rowsOf("LVCW");
    EXPECT_EQ(rows.back(), hanziUtf8(10));
    exec("wheel " + inside("LVCW", 20, 40) + " 1");
    EXPECT_EQ(rowsOf("LVCW").at(0), hanziUtf8(2));
    // Only the view moved: nothing was selected.
    EXPECT_FALSE(anyShows(testCharacters()[1].meaning));
}

TEST_F(WindowKeys, F1OpensHelp) {
    auto lines = exec("key F1");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "open " + dir_.path + "help/help.htm"), lines.end());
}

TEST_F(WindowKeys, AboutClosesOnEscapeAndOnEnter) {
    for (const char* k : {"Escape", "Enter"}) {
        exec("key Ctrl+A");
        // Without this check the one after the key would also pass if the window had never opened.
        ASSERT_TRUE(open("About Window"));
        exec(std::string("key ") + k);
        EXPECT_FALSE(open("About Window")) << k;
    }
}

// --- Review ---------------------------------------------------------------------------

struct ReviewCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    const char* keys;
    int shownId;  // the character Review shows afterwards; 0: Review closed
};

class ReviewKeys : public WindowKeys, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewKeys, PageAnimateAndClose) {
    const ReviewCase& c = GetParam();
    exec("tapon \"Review List\"");
    ASSERT_TRUE(open("ReviewWindow"));
    exec(c.keys);
    EXPECT_EQ(open("ReviewWindow"), c.shownId != 0);
    if (c.shownId) {
        EXPECT_TRUE(anyShows(testCharacters()[std::size_t(c.shownId)].pinyin)) << c.name;
    }
}

// Review opens on character 1, so Right, Right, Left visits 2, 3 and 2. Down, Down, Up would end
// on 2 if those keys paged; staying on 1 shows they do not.
INSTANTIATE_TEST_SUITE_P(Cases, ReviewKeys,
                         ::testing::Values(ReviewCase{"RightShowsTheNext", "key Right", 2},
                                           ReviewCase{"LeftGoesBack", "key Right\nkey Right\nkey Left", 2},
                                           ReviewCase{"LeftOnTheFirstStays", "key Left", 1},
                                           ReviewCase{"SpaceAnimatesInPlace", "key Space\nwait 3000", 1},
                                           ReviewCase{"UpAndDownAreNotTheList", "key Down\nkey Down\nkey Up", 1},
                                           ReviewCase{"EscapeCloses", "key Escape", 0}),
                         [](const ::testing::TestParamInfo<ReviewCase>& info) { return info.param.name; });

TEST_F(WindowKeys, KeysUnderReviewNeverReachTheMainScreen) {
    exec("tapon " + hanziUtf8(3));  // the Learning List has the focus
    // If the two Downs reached the list underneath, its selection would leave row 3 and the pane
    // would no longer show that pinyin.
    exec("tapon \"Review List\"\nkey Down\nkey Down\nkey Escape");
    EXPECT_FALSE(open("ReviewWindow"));
    // The detail pane still shows the row tapped before Review opened.
    EXPECT_TRUE(anyShows(testCharacters()[3].pinyin));
}

// --- Add Word ----------------------------------------------------------------------------

TEST_F(WindowKeys, AddWordEnterSearchesAndADigitIsTyped) {
    exec("tapon \"Add Word\"");
    ASSERT_TRUE(open("AddWord Window"));
    // One "1" is expected from both commands together: the key press by itself adds no text, and
    // typing supplies the character.
    exec("key 1\ntype 1");
    EXPECT_EQ(textsOf(visibleWindowsOfClass(tree(), "PenvTextField").at(0)), std::vector<std::string>{"1"})
        << "the digit went into the search box";
    EXPECT_TRUE(open("AddWord Window"));
    exec("key Backspace\ntype person\nkey Enter");
    EXPECT_EQ(rowsOf("LVCW2").at(0), hanziUtf8(7));
    // On the main screen Ctrl+A opens About; here it must select the box's text. Had it not, the
    // search would be for "personone".
    exec("key Ctrl+A\ntype one\nkey Enter");
    EXPECT_EQ(rowsOf("LVCW2").at(0), hanziUtf8(2)) << "Ctrl+A selected the text, which the typing replaced";
    EXPECT_FALSE(open("About Window"));
    exec("key Escape");
    EXPECT_FALSE(open("AddWord Window"));
}

TEST_F(WindowKeys, AddWordTheWheelScrollsTheResultsAndThePaneFollowsEveryKey) {
    exec("tapon \"Add Word\"");
    EXPECT_EQ(rowsOf("LVCW2").at(0), hanziUtf8(1));
    exec("wheel " + inside("LVCW2", 60, 20) + " -1");
    EXPECT_EQ(rowsOf("LVCW2").at(0), hanziUtf8(4));
    // Two notches up would be six rows from row 4, but the list stops at row 1.
    exec("wheel " + inside("LVCW2", 60, 20) + " 2");
    EXPECT_EQ(rowsOf("LVCW2").at(0), hanziUtf8(1));
    // Tab to the list: its first row is highlighted and the pane shows it;
    // the pane follows the highlight on every key, and Enter adds that row.
    exec("key Tab");
    EXPECT_EQ(highlightedId(), 1);
    EXPECT_TRUE(anyShows(testCharacters()[1].pinyin));
    int last = 1;
    // Each key must move the highlight, so the list has to be long enough for five PageDowns; the
    // PageUp then leaves room below for the two Downs.
    for (const char* k : {"PageDown", "PageDown", "PageDown", "PageDown", "PageDown", "PageUp", "Down", "Down"}) {
        exec(std::string("key ") + k);
        const int id = highlightedId();
        ASSERT_GT(id, 0) << k;
        EXPECT_NE(id, last) << k << " moved the highlight";
        EXPECT_TRUE(anyShows(testCharacters()[std::size_t(id)].pinyin)) << k << ": the pane shows row " << id;
        last = id;
    }
    // A fresh learning list already ends in 10, so only a later id proves that Enter added
    // something.
    ASSERT_GT(last, 10) << "the keys went past the Learning List's characters";
    exec("key Enter");
    EXPECT_EQ(dir_.learningList().back(), last) << "Enter in the list adds the highlighted row";
}

TEST_F(WindowKeys, AddWordDoubleClickAddsTheRow) {
    exec("tapon \"Add Word\"\ntype center\nkey Enter");
    ASSERT_EQ(rowsOf("LVCW2").at(0), hanziUtf8(12));
    // Both taps use the same point, so together they make a double click even though they are sent
    // as separate commands.
    const std::string row = inside("LVCW2", 60, 6 + 5);  // the first row
    exec("tap " + row);
    EXPECT_EQ(dir_.learningList().size(), 10u) << "one click only picks";
    exec("tap " + row);
    EXPECT_EQ(dir_.learningList(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}));
}

TEST_F(WindowKeys, AddWordCopyQuestionStartsOnNo) {
    // Character 1 is already in the learning list, so Add Word asks before adding a second copy. A
    // Yes would make the list 11 long.
    exec("tapon \"Add Word\"\ntapon " + hanziUtf8(1) + "\ntapon \"Add Word\"");
    ASSERT_TRUE(open("MyMessageBox"));
    exec("key Enter");
    EXPECT_FALSE(open("MyMessageBox"));
    EXPECT_EQ(dir_.learningList().size(), 10u) << "Enter kept the list without a copy";
}

// --- Questions ---------------------------------------------------------------------------

struct QuestionCase {
    const char* name;
    const char* keys;
    bool reset;
};

class ResetDatabaseKeys : public WindowKeys, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(ResetDatabaseKeys, EnterKeepsEverything) {
    const QuestionCase& c = GetParam();
    // Adds character 12 first, so that a reset shows: the list goes from 11 back to 10, while a
    // refused reset leaves 11. Add Word is closed before the menu is used.
    exec("tapon \"Add Word\"\ntype center\nkey Enter\ntapon " + hanziUtf8(12) + "\ntapon \"Add Word\"\ntapon Close");
    ASSERT_EQ(dir_.learningList().size(), 11u);
    auto lines = exec(std::string("menu Options \"Reset Database\"\n") + c.keys);
    EXPECT_FALSE(open("MyMessageBox"));
    EXPECT_EQ(dir_.learningList().size(), c.reset ? 10u : 11u);
}

// The question starts on No, so Enter alone refuses and Tab is needed to reach Yes.
INSTANTIATE_TEST_SUITE_P(Cases, ResetDatabaseKeys,
                         ::testing::Values(QuestionCase{"Enter", "key Enter", false},
                                           QuestionCase{"Escape", "key Escape", false},
                                           QuestionCase{"TabToYesThenEnter", "key Tab\nkey Enter", true},
                                           QuestionCase{"SpaceDoesNothingThenEscape", "key Space\nkey Escape", false}),
                         [](const ::testing::TestParamInfo<QuestionCase>& info) { return info.param.name; });

TEST_F(WindowKeys, RemoveWordQuestionEnterAnswersYesEscapeNo) {
    // Both answers remove the word, taking the list from 10 to 9 and then to 8; the answer decides
    // only whether score slot 19 becomes 1.
    exec("tapon " + hanziUtf8(2) + "\ntapon \"Remove Word\"\nkey Enter");
    EXPECT_EQ(dir_.learningList().size(), 9u);
    EXPECT_EQ(dir_.scoresOf(2).at(19), 1) << "Yes marks the removed word completed";
    exec("tapon " + hanziUtf8(3) + "\ntapon \"Remove Word\"\nkey Escape");
    EXPECT_EQ(dir_.learningList().size(), 8u);
    EXPECT_EQ(dir_.scoresOf(3).at(19), 0) << "No removes it without marking";
}

}  // namespace
