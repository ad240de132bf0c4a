// The Add Word window in the real program on the real character database,
// driven through penvesta-script as a learner uses it: the main screen's
// "Add Word" button opens it, the test types search texts, picks the
// "Search by:" choice, reads the result list page by page, taps rows and
// buttons, answers the questions and checks the learner's files and the
// main screen's list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "browse/search_table.h"
#include "platform/png_image.h"
#include "platform/unicode.h"
#include "tests/browse/real_database.h"
#include "tests/browse/reference_ranking.h"
#include "tests/support/program_directory.h"
#include "tests/support/window_tree.h"

namespace {

using nlohmann::json;

constexpr const char* kEnabledCaption = "0x000080";
constexpr const char* kDisabledCaption = "0xE1E1E1";
constexpr const char* kCopyQuestion =
    "messagebox The selected hanzi is already on the Learning List. Would you like to add a copy of the hanzi?";
constexpr const char* kCompletedQuestion =
    "messagebox The selected hanzi has been successfully completed.\\nWould you reset scores and add it to the "
    "Learning List?";

// One row of the result list as the screen shows it.
struct Row {
    std::string hanzi;
    std::string text;  // meaning or pinyin
    std::string hanziColour, textColour;
    bool operator==(const Row& other) const { return hanzi == other.hanzi && text == other.text; }
};

std::ostream& operator<<(std::ostream& out, const Row& row) { return out << row.hanzi << " " << row.text; }

// The rows the real database gives for these entry numbers, with the meaning
// or the pinyin.
std::vector<Row> expectedRows(const std::vector<std::int32_t>& entries, SearchField field) {
    const SearchTable& table = realSearchTable();
    std::vector<Row> rows;
    for (std::int32_t e : entries) {
        const SearchEntry& entry = table.entries[std::size_t(e)];
        rows.push_back(Row{toUtf8(std::u16string(1, entry.hanzi)),
                           toUtf8(field == SearchField::meaning ? entry.meaning : entry.pinyin), "", ""});
    }
    return rows;
}

std::vector<std::int32_t> everyEntry() {
    std::vector<std::int32_t> all(1000);
    for (int e = 0; e < 1000; ++e) all[std::size_t(e)] = e;
    return all;
}

std::string hanziOf(std::int32_t id) {
    return toUtf8(std::u16string(1, realSearchTable().entries[std::size_t(id - 1)].hanzi));
}

class AddWordWindow : public ::testing::Test {
protected:
    void SetUp() override {
        copyAppFiles(dir_, {"chars.dat"});
    }
    void TearDown() override { quit(); }
    void quit() {
        if (!run_) return;
        run_->send("quit\n");
        run_.reset();
    }

    // --- The learner's files -------------------------------------------------

    // Completed characters: slots 0 to 4 and 19 set, and counted in "clist.dat".
    void writeCompleted(const std::vector<std::int32_t>& ids) {
        std::vector<std::int32_t> completed(20, 0);
        for (int slot : {0, 1, 2, 3, 4, 19}) completed[std::size_t(slot)] = 1;
        std::vector<std::pair<int, std::vector<std::int32_t>>> records;
        for (std::int32_t id : ids) records.push_back({id, completed});
        dir_.writeScores(records);
        std::vector<std::int32_t> list{1000, std::int32_t(ids.size())};
        for (int k = 0; k <= 1000; ++k) list.push_back(k);
        dir_.writeWords("clist.dat", list);
    }
    int completedCount() {
        std::vector<std::int32_t> words = dir_.words("clist.dat");
        return words.size() >= 2 ? words[1] : -1;
    }
    void writeSetting(int slot, std::int32_t value) {
        std::vector<std::int32_t> slots(69, -65000);
        slots[std::size_t(slot)] = value;
        dir_.writeWords("penv.opt", slots);
    }

    // --- The running program -------------------------------------------------

    void start() { run_ = dir_.start(); }
    void startAndOpen() {
        start();
        exec("tapon Add Word");
    }
    std::vector<std::string> exec(const std::string& commands) { return run_->exec(commands); }
    static bool said(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    json tree() {
        exec("tree " + dir_.file("tree.json"));
        return readTree(dir_.file("tree.json"));
    }
    // The first window of that class, within the Add Word window when it is open.
    static json part(const json& t, const std::string& className, const std::string& within = "AddWord Window") {
        for (const json& top : t) {
            if (top["class"] != within || top["visible"] != true) continue;
            std::vector<json> found = windowsOfClass(json::array({top}), className);
            if (!found.empty()) return found[0];
        }
        return json();
    }
    json addWordPart(const json& t, const std::string& className) { return part(t, className); }
    // One of the main screen's two panels, by its top on the screen.
    static json mainScreenPanel(const json& t, int top) {
        for (const json& panel : windowsOfClass(part(t, "PenvestaMainWindow", "PenvestaMainWindow")["children"], "FWClass"))
            if (rectOf(panel).y == top) return panel;
        return json();
    }
    // The statistics panel of the main screen (the upper of its two panels).
    std::vector<std::string> statistics() { return textsOf(mainScreenPanel(tree(), 34)); }
    // The colour of a text shown by one of the window's direct children of
    // that class (the Add Word window's unless `within` names another): buttons
    // show their caption navy when enabled, radio buttons when set.
    std::string captionColour(const json& t, const std::string& caption, const std::string& className = "ButtonClassWndClass",
                              const std::string& within = "AddWord Window") {
        for (const json& top : t) {
            if (top["class"] != within || top["visible"] != true) continue;
            for (const json& child : top["children"])
                for (const json& text : child["texts"])
                    if (text["text"] == caption && child["class"] == className) return text["color"];
        }
        return "no button";
    }

    // The rows the list shows now, top first: both columns of a row draw
    // their texts on the same line.
    static std::vector<Row> shownRows(const json& list) {
        std::map<int, Row> byY;
        for (const json& t : list["texts"]) {
            Row& row = byY[t["y"].get<int>()];
            if (t["x"].get<int>() < 40) {
                row.hanzi = t["text"];
                row.hanziColour = t["color"];
            } else {
                row.text = t["text"];
                row.textColour = t["color"];
            }
        }
        std::vector<Row> rows;
        for (auto& [y, row] : byY) rows.push_back(row);
        return rows;
    }
    // The height of a row: how far apart the first two shown rows draw their
    // texts (the list's font decides it).
    static int rowPitch(const json& list) {
        std::vector<int> lines;
        for (const json& t : list["texts"])
            if (lines.empty() || lines.back() != t["y"].get<int>()) lines.push_back(t["y"].get<int>());
        return lines.size() >= 2 ? lines[1] - lines[0] : 16;
    }
    std::vector<Row> visibleRows() { return shownRows(addWordPart(tree(), "PenvListControl")); }
    // Screen point of a row that is shown, counted from the top shown row.
    std::string shownRowPoint(int shownRow) {
        const json list = addWordPart(tree(), "PenvListControl");
        const json rect = list["rect"];
        return std::to_string(rect[0].get<int>() + 60) + " " +
               std::to_string(rect[1].get<int>() + rowPitch(list) / 2 + rowPitch(list) * shownRow);
    }
    std::string scrollDownArrow() {
        const json rect = addWordPart(tree(), "PenvListControl")["rect"];
        return std::to_string(rect[0].get<int>() + rect[2].get<int>() - 6) + " " +
               std::to_string(rect[1].get<int>() + rect[3].get<int>() - 5);
    }

    // Every row of the list: the first row is tapped (which picks it) and
    // the list paged down until its end, a tree read at every page. Every
    // hanzi is a different character, which joins the pages.
    std::vector<Row> allRows() {
        std::vector<Row> rows = visibleRows();
        if (rows.empty()) return rows;
        exec("tap " + shownRowPoint(0) + "\nkey home");
        for (int batch = 0; batch < 10; ++batch) {
            std::string commands;
            for (int page = 0; page < 60; ++page)
                commands += "key pagedown\ntree " + dir_.file("page" + std::to_string(page) + ".json") + "\n";
            exec(commands);
            const std::size_t before = rows.size();
            for (int page = 0; page < 60; ++page) {
                json t = readTree(dir_.file("page" + std::to_string(page) + ".json"));
                for (const Row& row : shownRows(addWordPart(t, "PenvListControl"))) {
                    auto known = std::find_if(rows.begin(), rows.end(),
                                              [&](const Row& r) { return r.hanzi == row.hanzi; });
                    if (known == rows.end()) rows.push_back(row);
                }
            }
            if (rows.size() == before) break;
        }
        return rows;
    }

    // Chooses the mode, replaces the box's text and presses "Search".
    void search(const std::string& text, const std::string& mode) {
        const ScreenRect box = rectOf(addWordPart(tree(), "PenvTextField"));
        exec("tapon " + mode + "\ntap " + std::to_string(box.x + 5) + " " + std::to_string(box.y + 5) +
             "\nkey home\nkey shift+end\nkey delete\ntype " + text + "\ntapon Search");
    }

    ProgramDirectory dir_;
    std::unique_ptr<InteractiveRun> run_;
};

TEST_F(AddWordWindow, OpensWithEveryCharacterInIdOrderAndItsRowColours) {
    dir_.writeLearningList({1, 4});
    writeCompleted({2});
    start();
    json before = tree();
    exec("tapon Add Word");
    json t = tree();

    // Rows 0 to 3: on the Learning List, completed, other, on the list.
    std::vector<Row> top = shownRows(addWordPart(t, "PenvListControl"));
    ASSERT_GE(top.size(), 4u);
    const std::pair<std::string, std::string> colours[4] = {
        {"0x0000DC", "0x0000DC"}, {"0xA5A5A5", "0xA5A5A5"}, {"0x000080", "0x808080"}, {"0x0000DC", "0x0000DC"}};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(top[std::size_t(r)].hanziColour, colours[r].first) << "row " << r;
        EXPECT_EQ(top[std::size_t(r)].textColour, colours[r].second) << "row " << r;
    }
    EXPECT_EQ(captionColour(t, "Search"), kDisabledCaption);
    EXPECT_EQ(captionColour(t, "Add Word"), kDisabledCaption);
    EXPECT_EQ(captionColour(t, "Show All"), kEnabledCaption);
    EXPECT_EQ(addWordPart(t, "PenvTextField")["focused"], true) << "the search text has the focus";
    EXPECT_EQ(textsOf(addWordPart(t, "FWClass")), (std::vector<std::string>{"Meaning:", "Pronunciation:"}));

    EXPECT_EQ(allRows(), expectedRows(everyEntry(), SearchField::meaning));
}

TEST_F(AddWordWindow, SearchIsEnabledOnlyWhileTheBoxHoldsText) {
    startAndOpen();
    exec("type a");
    EXPECT_EQ(captionColour(tree(), "Search"), kEnabledCaption);
    exec("key backspace");
    EXPECT_EQ(captionColour(tree(), "Search"), kDisabledCaption);
}

// The search ranks, it does not filter: the whole text first, then its parts
// from the longest, by where they start; the rest last, each group in id order.
TEST_F(AddWordWindow, MeaningSearchRanksEveryCharacterByTheLongestPartItContains) {
    startAndOpen();
    search("One", "Meaning");
    json t = tree();
    EXPECT_EQ(captionColour(t, "Search"), kEnabledCaption);
    EXPECT_EQ(captionColour(t, "Add Word"), kDisabledCaption);

    const std::vector<Row> rows = allRows();
    EXPECT_EQ(rows.size(), 1000u);
    EXPECT_EQ(rows, expectedRows(referenceRanking(realSearchTable().entries, SearchField::meaning, u"one"),
                                 SearchField::meaning));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].text, "one, 1, single, a(n)");
}

TEST_F(AddWordWindow, PinyinSearchComparesPinyinAndListsIt) {
    startAndOpen();
    search("yi1", "Pinyin");
    EXPECT_EQ(allRows(), expectedRows(referenceRanking(realSearchTable().entries, SearchField::pinyin, u"yi1"),
                                      SearchField::pinyin));
}

TEST_F(AddWordWindow, RadicalSearchListsThatRadicalsCharactersWithTheirPinyin) {
    std::vector<std::int32_t> withNine;
    for (const SearchEntry& entry : realSearchTable().entries)
        if (entry.radicalNumber == 9) withNine.push_back(entry.entryNumber);
    ASSERT_GT(withNine.size(), 4u);

    startAndOpen();
    search("9", "\"Radical Num.\"");
    EXPECT_EQ(allRows(), expectedRows(withNine, SearchField::pinyin));

    for (const char* nothing : {"abc", "0"}) {
        exec("tapon Show All");
        search(nothing, "\"Radical Num.\"");
        EXPECT_TRUE(visibleRows().empty()) << nothing;
    }
}

// Show All lists everything with meanings, whatever was searched, and waits
// for a new pick before "Add Word" acts again.
TEST_F(AddWordWindow, ShowAllListsEveryCharacterWithItsMeaning) {
    startAndOpen();
    search("shi4", "Pinyin");
    exec("tap " + shownRowPoint(0));
    EXPECT_EQ(captionColour(tree(), "Add Word"), kEnabledCaption);
    exec("tapon Show All");
    json t = tree();
    EXPECT_EQ(captionColour(t, "Add Word"), kDisabledCaption);
    EXPECT_EQ(textsOf(addWordPart(t, "FWClass")), (std::vector<std::string>{"Meaning:", "Pronunciation:"}));
    EXPECT_EQ(allRows(), expectedRows(everyEntry(), SearchField::meaning));
}

// A search text longer than the 99 units the box hands out is searched by
// those 99.
TEST_F(AddWordWindow, ALongSearchTextIsSearchedByItsFirst99Units) {
    std::string text;
    for (int i = 0; text.size() < 120; ++i) text += "to be " + std::to_string(i) + " ";
    text.resize(120);
    startAndOpen();
    search(text, "Meaning");
    const std::u16string read = fromUtf8(text).substr(0, 99);
    EXPECT_EQ(allRows(), expectedRows(referenceRanking(realSearchTable().entries, SearchField::meaning, read),
                                      SearchField::meaning));
}

TEST_F(AddWordWindow, APickedRowShowsItsCharacterAndATapBelowTheRowsClearsIt) {
    // A radical with few characters leaves room below the rows.
    std::map<int, std::vector<std::int32_t>> byRadical;
    for (const SearchEntry& entry : realSearchTable().entries) byRadical[entry.radicalNumber].push_back(entry.entryNumber);
    int radical = 0;
    for (auto& [number, entries] : byRadical)
        if (entries.size() == 2 && radical == 0) radical = number;
    ASSERT_NE(radical, 0);
    const std::int32_t id = byRadical[radical][0] + 1;
    dir_.writeScores({{id, {1, 0, 1}}});

    startAndOpen();
    search(std::to_string(radical), "\"Radical Num.\"");
    exec("tap " + shownRowPoint(0) + "\nshot " + dir_.file("pane.png"));
    json t = tree();
    const json pane = addWordPart(t, "FWClass");
    const SearchEntry& entry = realSearchTable().entries[std::size_t(id - 1)];
    std::vector<std::string> texts = textsOf(pane);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(fromUtf8(texts[1]), entry.pinyin);
    EXPECT_EQ(captionColour(t, "Add Word"), kEnabledCaption);
    for (const json& text : pane["texts"]) {
        if (text["text"] == "Meaning:") {
            EXPECT_EQ(text["color"], "0x000080");
        }
    }

    // The bar: the meaning and tones exercises passed.
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(readPng(dir_.file("pane.png"), pixels, w, h));
    const int barLeft = pane["rect"][0].get<int>() + 10, barTop = pane["rect"][1].get<int>() + 68;
    const std::uint32_t segments[5] = {0xEBEBEB, 0x78D278, 0xEBEBEB, 0xFF924C, 0xB2EAEA};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pixels[std::size_t((barTop + 8) * w + barLeft + 22 * i + 12)] & 0xFFFFFF, segments[i]) << i;

    exec("tap " + shownRowPoint(2));
    t = tree();
    EXPECT_EQ(textsOf(addWordPart(t, "FWClass")), (std::vector<std::string>{"Meaning:", "Pronunciation:"}));
    EXPECT_EQ(captionColour(t, "Add Word"), kDisabledCaption);
}

// The character on the first row, already on the Learning List: each case
// answers the question (or has it suppressed) and checks what was added.
TEST_F(AddWordWindow, AddingACharacterAlreadyOnTheListAsksForACopy) {
    const struct {
        const char* name;
        const char* answer;  // none: the question is suppressed
        bool suppressed;
        std::vector<std::int32_t> list;
    } cases[] = {
        {"No", "No", false, {1, 5}},
        {"Yes", "Yes", false, {1, 5, 1}},
        {"suppressed", nullptr, true, {1, 5, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quit();
        dir_.writeLearningList({1, 5});
        writeSetting(31, c.suppressed ? 1 : -65000);
        startAndOpen();
        exec("tap " + shownRowPoint(0));
        std::vector<std::string> lines = exec("tapon Add Word");
        EXPECT_EQ(said(lines, kCopyQuestion), !c.suppressed);
        if (c.answer) exec(std::string("tapon ") + c.answer);
        EXPECT_EQ(dir_.learningList(), c.list);
        // The main screen's list has the new row at once.
        exec("tapon Close");
        std::vector<std::string> rows = textsOf(part(tree(), "PenvListControl", "PenvestaMainWindow"));
        std::vector<std::string> expected;
        for (std::int32_t id : c.list) expected.push_back(hanziOf(id));
        EXPECT_EQ(rows, expected);
        std::vector<std::string> counts = statistics();
        ASSERT_FALSE(counts.empty());
        EXPECT_EQ(counts[0], std::to_string(c.list.size()) + " words") << "the statistics count the added row";
    }
}

TEST_F(AddWordWindow, AddingACompletedCharacterClearsItsScoresOnlyWhenAnsweredYes) {
    const std::int32_t id = 3;  // on row 2
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        quit();
        dir_.writeLearningList({1});
        writeCompleted({id, 700});
        startAndOpen();
        exec("tap " + shownRowPoint(2));
        std::vector<std::string> lines = exec("tapon Add Word");
        EXPECT_TRUE(said(lines, kCompletedQuestion));
        exec(yes ? "tapon Yes" : "tapon No");
        if (yes) {
            EXPECT_EQ(dir_.scoresOf(id), std::vector<std::int32_t>(20, 0));
            EXPECT_EQ(completedCount(), 1);
            EXPECT_EQ(dir_.learningList(), (std::vector<std::int32_t>{1, id}));
        } else {
            EXPECT_EQ(dir_.scoresOf(id)[19], 1);
            EXPECT_EQ(completedCount(), 2);
            EXPECT_EQ(dir_.learningList(), (std::vector<std::int32_t>{1}));
        }
    }
}

// Row 3 picked, then row 7 added with Ctrl held: both appended, row 3 first.
TEST_F(AddWordWindow, SeveralSelectedRowsAreAddedInRowOrder) {
    dir_.writeLearningList({100});
    startAndOpen();
    const std::string arrow = scrollDownArrow();
    exec("tap " + arrow + "\ntap " + arrow + "\ntap " + arrow);
    ASSERT_EQ(visibleRows()[0].hanzi, hanziOf(4));
    exec("tap " + shownRowPoint(0));
    exec("tap " + arrow + "\ntap " + arrow + "\ntap " + arrow + "\ntap " + arrow);
    ASSERT_EQ(visibleRows()[0].hanzi, hanziOf(8));
    exec("keydown ctrl\ntap " + shownRowPoint(0) + "\nkeyup ctrl\ntapon Add Word");
    EXPECT_EQ(dir_.learningList(), (std::vector<std::int32_t>{100, 4, 8}));
}

// "Add Word" adds the rows selected when it is pressed, however they were
// chosen: a tap on the first row, then the arrow keys.
TEST_F(AddWordWindow, AddWordAddsTheRowsSelectedByStylusOrKeys) {
    const struct {
        const char* name;
        const char* keys;  // after the tap on the first row
        std::vector<std::int32_t> added;
        std::string paneShows;  // the hanzi whose pinyin the pane shows
    } cases[] = {
        {"tap", "", {1}, ""},
        {"Down", "key down\n", {2}, ""},
        {"Down twice, then Up", "key down\nkey down\nkey up\n", {2}, ""},
        {"Shift+Down", "key shift+down\n", {1, 2}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quit();
        dir_.writeLearningList({100});
        startAndOpen();
        exec("tap " + shownRowPoint(0) + "\n" + c.keys);
        // The pane follows the keys: it shows the last row the keys reached.
        const std::int32_t shown = c.added.size() == 1 ? c.added[0] : 1;
        const std::vector<std::string> pane = textsOf(addWordPart(tree(), "FWClass"));
        ASSERT_EQ(pane.size(), 4u);
        EXPECT_EQ(fromUtf8(pane[1]), realSearchTable().entries[std::size_t(shown - 1)].pinyin);
        exec("tapon Add Word");
        std::vector<std::int32_t> expected{100};
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(dir_.learningList(), expected);
    }
}

// Close leaves the main screen's detail pane and row buttons as the list's
// selection has them: empty and disabled with no row picked, the picked
// row's character and enabled with one.
TEST_F(AddWordWindow, CloseLeavesTheMainScreenAsItsListsSelectionHasIt) {
    for (bool picked : {false, true}) {
        SCOPED_TRACE(picked ? "a row picked" : "no row picked");
        quit();
        dir_.writeLearningList({5, 7});
        start();
        if (picked) exec("tapon " + hanziOf(7));
        exec("tapon Add Word");
        exec("tap " + shownRowPoint(2) + "\ntapon Add Word\ntapon Close");
        EXPECT_EQ(dir_.learningList(), (std::vector<std::int32_t>{5, 7, 3}));
        json t = tree();
        std::vector<std::string> texts = textsOf(mainScreenPanel(t, 26 + 82));
        std::vector<std::string> labels{"Meaning:", "Pronunciation:", "Incomplete Exercises:"};
        if (picked) {
            ASSERT_EQ(texts.size(), 5u);
            EXPECT_EQ(fromUtf8(texts[1]), realSearchTable().entries[6].pinyin);
        } else {
            EXPECT_EQ(texts, labels) << "no row is picked: the pane shows no character";
        }
        EXPECT_EQ(captionColour(t, "Remove Word", "ButtonClassWndClass", "PenvestaMainWindow"),
                  picked ? kEnabledCaption : kDisabledCaption);
        std::vector<std::string> counts = statistics();
        ASSERT_FALSE(counts.empty());
        EXPECT_EQ(counts[0], "3 words") << "the statistics count the added row";
    }
}

// Every opening lists all characters with their meanings, by meaning, whatever
// the last opening searched.
TEST_F(AddWordWindow, CloseAndOpenAgainStartsAfresh) {
    startAndOpen();
    search("ren2", "Pinyin");
    exec("tapon Close");
    EXPECT_TRUE(windowsOfClass(tree(), "AddWord Window").empty());
    exec("tapon Add Word");
    json t = tree();
    std::vector<Row> rows = shownRows(addWordPart(t, "PenvListControl"));
    std::vector<Row> firstRows = expectedRows({0, 1, 2}, SearchField::meaning);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(std::vector<Row>(rows.begin(), rows.begin() + 3), firstRows);
    EXPECT_EQ(captionColour(t, "Meaning", "RBCW"), "0x000080") << "Meaning is set again";
    EXPECT_EQ(captionColour(t, "Pinyin", "RBCW"), "0x808080");
    EXPECT_EQ(captionColour(t, "Search"), kDisabledCaption);
}

}  // namespace
