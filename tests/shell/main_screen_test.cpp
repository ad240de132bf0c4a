// The main screen end to end: penvesta-script runs the real program on a
// small character database, and the tests read its output, the window tree,
// screenshots and the learner's files it leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/png_image.h"
#include "main_screen_fixture.h"

namespace {

using nlohmann::json;

constexpr const char* kEnabledCaption = "0x000080";
constexpr const char* kDisabledCaption = "0xE1E1E1";
constexpr const char* kRemoveQuestion = "messagebox Would you like to mark removed words as completed?";
constexpr const char* kResetQuestion =
    "messagebox Are you sure you would like to reset the learning list and set all word scores to zero?";

// The colour the button's caption is drawn in: navy when enabled, pale grey
// when disabled.
std::string captionColour(const json& tree, const std::string& caption) {
    json button = buttonWithCaption(tree, caption);
    if (!button.contains("texts")) return "no button";
    for (const auto& t : button["texts"])
        if (t.value("text", "") == caption) return t.value("color", "");
    return "no caption";
}

// The texts of the learning-list view, top row first.
std::vector<std::string> listRows(const json& tree) {
    std::vector<json> views = windowsOfClass(tree, "LVCW");
    if (views.empty()) return {};
    std::vector<std::pair<int, std::string>> rows;
    for (const json& w : allWindows(json::array({views[0]})))
        for (const auto& t : w["texts"]) rows.emplace_back(t["y"].get<int>(), t["text"].get<std::string>());
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> out;
    for (auto& row : rows) out.push_back(row.second);
    return out;
}

std::vector<std::string> hanziRows(std::initializer_list<int> ids) {
    std::vector<std::string> out;
    for (int id : ids) out.push_back(hanziUtf8(id));
    return out;
}

int completedCount(const ProgramDirectory& dir) {
    std::vector<std::int32_t> list = dir.words("clist.dat");
    return list.size() >= 2 ? list[1] : -1;
}

// The five segments of the exercise bar in a screenshot: the detail pane is
// at (73, 82) of the main window (screen y 26), the bar at (13, 81) in it.
std::vector<std::uint32_t> barSegments(const std::string& shot) {
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    if (!readPng(shot, pixels, w, h)) return {};
    std::vector<std::uint32_t> out;
    for (int i = 0; i < 5; ++i) {
        int x = 73 + 13 + 26 * i + 2 + 10;
        int y = 26 + 82 + 81 + 8;
        out.push_back(pixels[std::size_t(y * w + x)] & 0xFFFFFF);
    }
    return out;
}

const std::vector<std::uint32_t> kAllIncomplete{0xD27878, 0x78D278, 0x7878D2, 0xFF924C, 0xB2EAEA};
const std::vector<std::uint32_t> kAllPassed(5, 0xEBEBEB);
const std::vector<std::uint32_t> kEmptyBar(5, 0xFFFFFF);

}  // namespace

TEST(MainScreen, FreshStartMakesTheLearnersFilesAndShowsTheList) {
    MainScreenDirectory dir;
    ProgramRun run = dir.run("tree t.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // The learner's files with their defaults.
    EXPECT_EQ(dir.words("penv.opt").size(), 69u);
    EXPECT_EQ(dir.learningList(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(dir.words("scores.dat"), std::vector<std::int32_t>(1001 * 20, 0));
    std::vector<std::int32_t> characterList = dir.words("clist.dat");
    ASSERT_GE(characterList.size(), 2u);
    EXPECT_EQ(characterList[0], 1000);
    EXPECT_EQ(characterList[1], 0);

    json tree = dir.tree("t.json");
    // The learner starts reading at the top: the view shows the first six
    // rows and the top of the seventh.
    EXPECT_EQ(listRows(tree), hanziRows({1, 2, 3, 4, 5, 6, 7}));

    json statistics = statisticsPanel(tree);
    EXPECT_EQ(textsOf(statistics), (std::vector<std::string>{"10 words", "1000 words", "0 words", "1000 words",
                                                             "Learning List:", "Total:", "Completed:",
                                                             "Incomplete:"}));
    // No character shown yet: the labels only.
    EXPECT_EQ(textsOf(detailPane(tree)),
              (std::vector<std::string>{"Meaning:", "Pronunciation:", "Incomplete Exercises:"}));
    EXPECT_EQ(captionColour(tree, "Remove Word"), kDisabledCaption);
    EXPECT_EQ(captionColour(tree, "Zero Score"), kDisabledCaption);
    EXPECT_EQ(captionColour(tree, "Do Exercises"), "0x000080") << "idle buttons show a navy caption";
}

TEST(MainScreen, TappingARowShowsItsCharacterAndATapBelowTheRowsClearsIt) {
    MainScreenDirectory dir;
    dir.writeLearningList({1, 3, 2});
    dir.writeScores({{3, {1, 0, 1, 0, 0}}});
    ProgramRun run = dir.run("tapon " + hanziUtf8(3) +
                             "\n"
                             "shot row.png\ntree row.json\n"
                             "tap 30 180\n"  // below the three rows
                             "shot none.png\ntree none.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    json row = dir.tree("row.json");
    std::vector<std::string> texts = textsOf(detailPane(row));
    // The long meaning is shortened to the pane's width.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].substr(0, 10), "is, are, a");
    EXPECT_EQ(texts[0].substr(texts[0].size() - 2), "..");
    EXPECT_EQ(texts[1], "shi4");
    EXPECT_EQ(captionColour(row, "Remove Word"), kEnabledCaption);
    EXPECT_EQ(captionColour(row, "Zero Score"), kEnabledCaption);
    // Meaning and tones passed: their segments grey, the others coloured.
    EXPECT_EQ(barSegments(dir.file("row.png")),
              (std::vector<std::uint32_t>{0xEBEBEB, 0x78D278, 0xEBEBEB, 0xFF924C, 0xB2EAEA}));

    json none = dir.tree("none.json");
    EXPECT_EQ(textsOf(detailPane(none)),
              (std::vector<std::string>{"Meaning:", "Pronunciation:", "Incomplete Exercises:"}));
    EXPECT_EQ(captionColour(none, "Remove Word"), kDisabledCaption);
    EXPECT_EQ(captionColour(none, "Zero Score"), kDisabledCaption);
    EXPECT_EQ(barSegments(dir.file("none.png")), kEmptyBar);
}

TEST(MainScreen, TappingAFreshRowShowsAFullBar) {
    MainScreenDirectory dir;
    ProgramRun run = dir.run("tapon " + hanziUtf8(5) + "\nshot s.png\ntree t.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> texts = textsOf(detailPane(dir.tree("t.json")));
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "to finish, done");
    EXPECT_EQ(texts[1], "le5, liao3");
    EXPECT_EQ(barSegments(dir.file("s.png")), kAllIncomplete);
}

// Rows 4 and 5 (ids 5 and 6) selected with a tap and Shift+Down.
const std::string kSelectTwoRows = "tapon " + hanziUtf8(5) + "\nkey Shift+Down\n";

TEST(MainScreen, RemoveWordAnsweredYesMarksTheWordsCompleted) {
    MainScreenDirectory dir;
    dir.writeScores({{5, {0, 1, 0, 0, 0, 0, 0, 7}}});
    ProgramRun run = dir.run(kSelectTwoRows +
                             "tapon Remove Word\n"
                             "tapon Yes\n"
                             "tree t.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(kRemoveQuestion), std::string::npos) << run.out;

    EXPECT_EQ(dir.learningList(), (std::vector<std::int32_t>{1, 2, 3, 4, 7, 8, 9, 10}));
    EXPECT_EQ(completedCount(dir), 2);
    for (int id : {5, 6}) {
        std::vector<std::int32_t> slots = dir.scoresOf(id);
        ASSERT_EQ(slots.size(), 20u);
        for (int s = 0; s <= 5; ++s) EXPECT_EQ(slots[std::size_t(s)], 1) << "id " << id << " slot " << s;
        EXPECT_EQ(slots[19], 1) << "id " << id;
    }
    // The slots beyond 5 keep what they had.
    EXPECT_EQ(dir.scoresOf(5)[7], 7);

    json tree = dir.tree("t.json");
    EXPECT_EQ(listRows(tree), hanziRows({1, 2, 3, 4, 7, 8, 9}));
    EXPECT_EQ(textsOf(statisticsPanel(tree))[0], "8 words");
    EXPECT_EQ(textsOf(statisticsPanel(tree))[2], "2 words");
    EXPECT_EQ(textsOf(statisticsPanel(tree))[3], "998 words");
    EXPECT_EQ(textsOf(detailPane(tree)).size(), 3u);
    EXPECT_EQ(captionColour(tree, "Remove Word"), kDisabledCaption);
    EXPECT_EQ(captionColour(tree, "Zero Score"), kDisabledCaption);
}

TEST(MainScreen, RemoveWordAnsweredNoKeepsTheScores) {
    MainScreenDirectory dir;
    dir.writeScores({{6, {1, 1, 0, 0, 0}}});
    ProgramRun run = dir.run(kSelectTwoRows +
                             "tapon Remove Word\n"
                             "tapon No\n"
                             "tree t.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(dir.learningList(), (std::vector<std::int32_t>{1, 2, 3, 4, 7, 8, 9, 10}));
    EXPECT_EQ(completedCount(dir), 0);
    EXPECT_EQ(dir.scoresOf(5), std::vector<std::int32_t>(20, 0));
    std::vector<std::int32_t> kept(20, 0);
    kept[0] = kept[1] = 1;
    EXPECT_EQ(dir.scoresOf(6), kept);
    EXPECT_EQ(textsOf(statisticsPanel(dir.tree("t.json")))[0], "8 words");
}

TEST(MainScreen, ZeroScoreClearsTheShownCharacter) {
    MainScreenDirectory dir;
    dir.writeScores({{6, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}});
    ProgramRun run = dir.run("tapon " + hanziUtf8(6) +
                             "\n"
                             "shot before.png\n"
                             "tapon Zero Score\n"
                             "shot after.png\ntree t.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(barSegments(dir.file("before.png")),
              (std::vector<std::uint32_t>{0xEBEBEB, 0xEBEBEB, 0xEBEBEB, 0xEBEBEB, 0xB2EAEA}));
    EXPECT_EQ(barSegments(dir.file("after.png")), kAllIncomplete);
    EXPECT_EQ(dir.scoresOf(6), std::vector<std::int32_t>(20, 0));
    EXPECT_EQ(dir.learningList().size(), 10u);
    json tree = dir.tree("t.json");
    EXPECT_EQ(textsOf(detailPane(tree))[0], "at, in, exist");
    EXPECT_EQ(captionColour(tree, "Zero Score"), kDisabledCaption);
    EXPECT_EQ(captionColour(tree, "Remove Word"), kEnabledCaption);
}

TEST(MainScreen, RemoveWordAndZeroScoreWithoutASelectedRowDoNothing) {
    MainScreenDirectory dir;
    dir.writeScores({{1, {1, 1, 0, 0, 0}}});
    // A tap on no row leaves nothing selected and disables both buttons.
    dir.writeLearningList({1, 2});
    ProgramRun run = dir.run("tapon " + hanziUtf8(1) + "\ntap 30 180\ntapon Zero Score\ntapon Remove Word\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find(kRemoveQuestion), std::string::npos) << "a disabled button asks nothing";
    EXPECT_EQ(dir.learningList(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(dir.scoresOf(1)[0], 1);
}

struct ResetCase {
    const char* name;
    bool skipQuestion;     // settings slot 0 = 1
    const char* answer;    // "Yes", "No" or none when the question is skipped
    bool resets;
};

TEST(MainScreen, ResetDatabase) {
    const ResetCase cases[] = {
        {"answered Yes", false, "Yes", true},
        {"answered No", false, "No", false},
        {"question skipped", true, nullptr, true},
    };
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(c.name);
        MainScreenDirectory dir;
        // A first run makes the settings file; the second one resets.
        ASSERT_EQ(dir.run("").exitCode, 0);
        if (c.skipQuestion) {
            std::vector<std::int32_t> settings = dir.words("penv.opt");
            settings[0] = 1;
            dir.writeWords("penv.opt", settings);
        }
        dir.writeLearningList({12, 3, 11});
        dir.writeScores({{3, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}, {12, {0, 1}}});
        std::vector<std::int32_t> characterList = dir.words("clist.dat");
        characterList[1] = 7;
        dir.writeWords("clist.dat", characterList);
        std::vector<std::int32_t> scoresBefore = dir.words("scores.dat");
        std::vector<std::int32_t> settingsBefore = dir.words("penv.opt");

        std::string script = "tapon " + hanziUtf8(3) + "\nmenu Options \"Reset Database\"\n";
        if (c.answer) script += std::string("tapon ") + c.answer + "\n";
        script += "tree t.json\n";
        ProgramRun run = dir.run(script);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out.find(kResetQuestion) != std::string::npos, !c.skipQuestion) << run.out;
        EXPECT_EQ(dir.words("penv.opt"), settingsBefore) << "the settings are not reset";

        json tree = dir.tree("t.json");
        std::vector<std::string> statistics = textsOf(statisticsPanel(tree));
        if (c.resets) {
            EXPECT_EQ(dir.learningList(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
            EXPECT_EQ(dir.words("scores.dat"), std::vector<std::int32_t>(1001 * 20, 0));
            EXPECT_EQ(completedCount(dir), 0);
            EXPECT_EQ(listRows(tree), hanziRows({1, 2, 3, 4, 5, 6, 7}));
            EXPECT_EQ(statistics[0], "10 words");
            EXPECT_EQ(statistics[2], "0 words");
            // The pane is cleared, and the row commands wait for a new tap.
            EXPECT_EQ(textsOf(detailPane(tree)).size(), 3u);
            EXPECT_EQ(captionColour(tree, "Remove Word"), kDisabledCaption);
        } else {
            EXPECT_EQ(dir.learningList(), (std::vector<std::int32_t>{12, 3, 11}));
            EXPECT_EQ(dir.words("scores.dat"), scoresBefore);
            EXPECT_EQ(completedCount(dir), 7);
            EXPECT_EQ(statistics[0], "3 words");
            EXPECT_EQ(statistics[2], "7 words");
            EXPECT_EQ(statistics[3], "993 words");
            EXPECT_EQ(textsOf(detailPane(tree))[1], "shi4");
        }
    }
}

// Review and stroke practice page through the Learning List they were
// opened on; a reset closes them, so that no window goes on showing (or
// paging past the end of) a list that is gone.
TEST(MainScreen, ResetDatabaseClosesTheWindowsThatPageThroughTheList) {
    const struct {
        const char* button;
        const char* windowClass;
    } cases[] = {{"Review List", "ReviewWindow"}, {"Stroke Order", "WritingExWindow"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windowClass);
        MainScreenDirectory dir;
        dir.writeLearningList({11, 12, 11});
        auto run = dir.start();
        run->exec(std::string("tapon \"") + c.button + "\"\ntapon Next\ntree " + dir.file("open.json"));
        ASSERT_EQ(visibleWindowsOfClass(dir.tree("open.json"), c.windowClass).size(), 1u);
        run->exec("menu Options \"Reset Database\"\ntapon Yes\ntree " + dir.file("reset.json"));
        json reset = dir.tree("reset.json");
        if (!windowsOfClass(reset, c.windowClass).empty()) {
            ADD_FAILURE() << "still open after the reset";
            continue;
        }
        EXPECT_EQ(listRows(reset), hanziRows({1, 2, 3, 4, 5, 6, 7}));  // the new list, from its top
        run->exec(std::string("tapon \"") + c.button + "\"\ntree " + dir.file("again.json"));
        // Opened again, it starts on the new list's first character.
        std::vector<json> again = visibleWindowsOfClass(dir.tree("again.json"), c.windowClass);
        ASSERT_EQ(again.size(), 1u);
        bool showsFirst = false;
        for (const json& w : allWindows(json::array({again[0]})))
            for (const std::string& t : textsOf(w)) showsFirst = showsFirst || t == hanziUtf8(1) || t == "de5, di2, di4";
        EXPECT_TRUE(showsFirst);
        run->send("quit\n");
        EXPECT_EQ(run->finish(), 0);
    }
}

TEST(MainScreen, AboutWindowOpensOnceAndComesBackAfterClose) {
    MainScreenDirectory dir;
    ProgramRun run = dir.run(
        "menu About About..\n"
        "key Ctrl+A\n"
        "expect \"Version: 1.1 Build: 458\"\n"
        "expect \"About Penvesta Chinese\"\n"
        "tree open.json\n"
        "tapon Close\n"
        "tree closed.json\n"
        "key Ctrl+A\n"
        "tree again.json\n"
        "tapon Close\n"
        "menu About About..\n"
        "tree menu.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(windowsOfClass(dir.tree("open.json"), "About Window").size(), 1u);
    EXPECT_EQ(windowsOfClass(dir.tree("closed.json"), "About Window").size(), 0u);
    EXPECT_EQ(windowsOfClass(dir.tree("again.json"), "About Window").size(), 1u);
    EXPECT_EQ(windowsOfClass(dir.tree("menu.json"), "About Window").size(), 1u);
}

TEST(MainScreen, AboutItemIsGrayedWhileTheWindowIsOpen) {
    MainScreenDirectory dir;
    ProgramRun run = dir.run("key Ctrl+A\nmenu About About..\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
}

TEST(MainScreen, AboutTextEndsWithTheCreditsLine) {
    MainScreenDirectory dir;
    ProgramRun run = dir.run("key Ctrl+A\ntree t.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<json> about = windowsOfClass(dir.tree("t.json"), "About Window");
    ASSERT_EQ(about.size(), 1u);
    std::string all;
    for (const std::string& t : textsOf(about[0])) all += t + " ";
    EXPECT_NE(all.find("CREDITS.txt"), std::string::npos) << all;
    EXPECT_NE(all.find("Version: 1.1 Build: 458"), std::string::npos) << all;
}

TEST(MainScreen, ControlQQuits) {
    MainScreenDirectory dir;
    ProgramRun run = dir.run("key Ctrl+Q\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // A command after the quit finds the program gone.
    ProgramRun late = dir.run("key Ctrl+Q\nexpect Learning List:\n");
    EXPECT_EQ(late.exitCode, 1);
    EXPECT_NE(late.err.find("expect"), std::string::npos) << late.err;
}

TEST(MainScreen, HelpOpensTheHelpDocument) {
    MainScreenDirectory dir;
    ProgramRun run = dir.run("menu About Help..\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("open " + dir.path + "help/help.htm\n"), std::string::npos) << run.out;
}

TEST(MainScreen, RemoveWordClosedWithTheTitleBarRemovesNothing) {
    MainScreenDirectory dir;
    // Where the question box stands: a first run ends while it waits.
    ProgramRun first = dir.run(kSelectTwoRows + "tapon Remove Word\ntree box.json\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    std::vector<json> boxes = windowsOfClass(dir.tree("box.json"), "MyMessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    int left = boxes[0]["rect"][0].get<int>();
    int top = boxes[0]["rect"][1].get<int>();
    int width = boxes[0]["rect"][2].get<int>();
    // The close button of its title bar: (width - 25, 4) to (width - 6, 18).
    std::string closeTap = "tap " + std::to_string(left + width - 15) + " " + std::to_string(top + 10) + "\n";

    ProgramRun run = dir.run(kSelectTwoRows + "tapon Remove Word\n" + closeTap + "tree t.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(windowsOfClass(dir.tree("t.json"), "MyMessageBox").size(), 0u);
    EXPECT_EQ(dir.learningList(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(dir.scoresOf(5), std::vector<std::int32_t>(20, 0));
    json tree = dir.tree("t.json");
    // The pane keeps its character; only the buttons are disabled.
    EXPECT_EQ(textsOf(detailPane(tree))[1], "le5, liao3");
    EXPECT_EQ(captionColour(tree, "Remove Word"), kDisabledCaption);
    EXPECT_EQ(captionColour(tree, "Zero Score"), kDisabledCaption);
}

namespace {

// The exercise window in front, or "" when none is open. The note after a
// round that completed characters ("MyMessageBox") is not an exercise.
std::string frontExercise(const json& tree) {
    for (const json& top : tree) {
        std::string name = top.value("class", "");
        if (name == "PenvMenuBar" || name == "PenvTitleBar" || name == "PenvestaMainWindow" || name == "MyMessageBox")
            continue;
        return name;
    }
    return "";
}

// Runs "Do Exercises" on a running program and closes every exercise window
// the sequence opens. Returns the windows in the order they opened and
// counts the audits.
std::vector<std::string> runSequence(InteractiveRun& run, const ProgramDirectory& dir, int& audits) {
    std::vector<std::string> opened;
    run.send("tapon Do Exercises\n");
    for (int round = 0; round < 10; ++round) {
        run.send("tree " + dir.file("seq.json") + "\necho settled\n");
        for (std::string line = run.receiveLine(); !line.empty() && line != "settled\n"; line = run.receiveLine())
            if (line.rfind("debug AuditLearningList >>> DONE", 0) == 0) ++audits;
        std::string front = frontExercise(dir.tree("seq.json"));
        if (front.empty()) break;
        opened.push_back(front);
        run.send("tapon Close\n");
    }
    return opened;
}

}  // namespace

// One press opens the five exercises in order, each once, then runs the
// audit once; the next press starts from the first.
TEST(MainScreen, DoExercisesOpensEachExerciseOnceThenAudits) {
    MainScreenDirectory dir;
    InteractiveRun run("--dir " + dir.path);
    int audits = 0;
    std::vector<std::string> first = runSequence(run, dir, audits);
    EXPECT_EQ(audits, 1);
    EXPECT_EQ(first, (std::vector<std::string>{"KanjiMeaningMCWindow", "OnPronunMCWindow", "PinYinTonesWindow",
                                               "StrokeOrderExWindow", "KanjiGridWindow"}));

    std::vector<std::string> second = runSequence(run, dir, audits);
    EXPECT_EQ(audits, 2);
    EXPECT_EQ(second, first);
    run.send("quit\n");
    EXPECT_EQ(run.finish(), 0);
}

// The audit at the end of the sequence takes the shown character off: the
// pane empties and the row commands wait for a new tap. With an empty
// Learning List "Do Exercises" does nothing.
TEST(MainScreen, TheSequencesAuditRemovesTheShownRow) {
    MainScreenDirectory dir;
    dir.writeScores({{7, {1, 1, 1, 1, 1}}});
    {
        InteractiveRun run("--dir " + dir.path);
        run.send("tapon " + hanziUtf8(7) + "\n");
        int audits = 0;
        runSequence(run, dir, audits);
        EXPECT_EQ(audits, 1);
        // The note that says what the round completed comes first.
        run.send("expect Completed: " + hanziUtf8(7) + "\ntapon OK\n");
        run.send("tree " + dir.file("t.json") + "\nquit\n");
        EXPECT_EQ(run.finish(), 0);
    }
    // Id 7 off, id 11 appended.
    EXPECT_EQ(dir.learningList(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11}));
    EXPECT_EQ(completedCount(dir), 1);
    json tree = dir.tree("t.json");
    EXPECT_EQ(textsOf(statisticsPanel(tree))[2], "1 words");
    EXPECT_EQ(listRows(tree), hanziRows({5, 6, 8, 9, 10, 11}));
    EXPECT_EQ(textsOf(detailPane(tree)).size(), 3u);
    EXPECT_EQ(captionColour(tree, "Remove Word"), kDisabledCaption);
    EXPECT_EQ(captionColour(tree, "Zero Score"), kDisabledCaption);

    MainScreenDirectory empty;
    empty.writeLearningList({});
    ProgramRun run = empty.run("tapon Do Exercises\nmenu Exercises \"Do All Exercises\"\ntree t.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("AuditLearningList"), std::string::npos) << run.out;
    EXPECT_EQ(frontExercise(empty.tree("t.json")), "");
}
