#pragma once
// The exercise windows in the real program, driven through penvesta-script
// the way a person uses them: a test writes the program's files, starts the
// program, opens an exercise from the menu, reads the screen (window tree:
// which hanzi is asked, what the windows show) and taps; it checks the
// events printed (sounds, message boxes, the audit's debug lines) and the
// files written.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "data/scores.h"
#include "platform/unicode.h"
#include "tests/exercises/exercise_fixture.h"
#include "tests/support/program_directory.h"
#include "tests/support/window_tree.h"

namespace exercise_test {

using nlohmann::json;

// A program directory and the program running on it.
class ExerciseProgram : public ::testing::Test {
protected:
    void start(const std::vector<std::int32_t>& learningList) {
        fixture::writeProgramFiles(dir_, learningList);
        startWithFiles();
    }
    void startWithFiles() { run_ = dir_.start(); }
    void TearDown() override {
        if (run_) {
            run_->send("quit\n");
            run_->finish();
            run_.reset();
        }
    }

    // Runs script commands; returns the event lines they printed.
    std::vector<std::string> exec(const std::string& commands) { return run_->exec(commands); }
    static int countLines(const std::vector<std::string>& lines, const std::string& text) {
        return int(std::count(lines.begin(), lines.end(), text));
    }
    static bool hasSound(const std::vector<std::string>& lines) {
        return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("sound", 0) == 0; });
    }

    json tree() {
        exec("tree " + dir_.file("tree.json"));
        return dir_.tree("tree.json");
    }
    std::vector<json> windows(const std::string& className) { return visibleWindowsOfClass(tree(), className); }
    // Whether any window shows the text.
    bool shows(const std::string& text) {
        auto all = allWindows(tree());
        return std::any_of(all.begin(), all.end(), [&](const json& w) { return ::shows(w, text); });
    }

    // The asked hanzi, from the hanzi display (0 when none is shown).
    char16_t askedHanzi() {
        auto display = windows("UnicodeDisplayClass");
        if (display.empty() || display[0]["texts"].empty()) return 0;
        std::u16string hanzi = fromUtf8(display[0]["texts"][0]["text"].get<std::string>());
        return hanzi.empty() ? 0 : hanzi[0];
    }
    // The asked character of the fixture database.
    std::int32_t askedId() { return fixture::idOfHanzi(askedHanzi()); }

    // --- The tones exercise's boxes --------------------------------------------

    // The tone boxes in syllable order: line by line, left to right.
    std::vector<json> toneBoxes() {
        auto found = windows("DropDownBoxClass");
        std::sort(found.begin(), found.end(), [](const json& a, const json& b) {
            return std::make_pair(a["rect"][1].get<int>(), a["rect"][0].get<int>()) <
                   std::make_pair(b["rect"][1].get<int>(), b["rect"][0].get<int>());
        });
        return found;
    }
    // Picks tone "1" to "5" in box i: press the box, which opens its list
    // below it, and lift on the item.
    void pickTone(std::size_t box, int tone) {
        auto all = toneBoxes();
        ASSERT_LT(box, all.size());
        exec(toneDrag(all[box], tone));
    }
    // The drag that picks tone "1" to "5" in the box.
    static std::string toneDrag(const json& box, int tone) {
        json rect = box["rect"];
        int x = rect[0].get<int>() + 10;
        int y = rect[1].get<int>() + 10;
        int listTop = rect[1].get<int>() + rect[3].get<int>() - 1;
        int itemY = listTop + 2 + 15 * (tone - 1) + 7;
        return "drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x) + " " +
               std::to_string(itemY);
    }

    // --- The grid search -----------------------------------------------------------

    struct GridCell {
        int column = -1;
        int row = -1;
        char16_t hanzi = 0;
        std::string color;
        bool sameCell(const GridCell& other) const { return column == other.column && row == other.row; }
    };
    // Every filled cell of the grid, from the texts it shows.
    std::vector<GridCell> gridCells() {
        std::vector<GridCell> out;
        json grid = windows("KanjiGrid_GridWindow").at(0);
        for (const json& t : grid["texts"]) {
            std::u16string hanzi = fromUtf8(t["text"].get<std::string>());
            out.push_back(GridCell{(t["x"].get<int>() - 3) / 21, (t["y"].get<int>() - 4) / 21, hanzi.at(0),
                                   t["color"]});
        }
        return out;
    }
    // The prompt below the grid: its label and its text (the lines joined by blanks).
    std::pair<std::string, std::string> gridPrompt() {
        std::string label, text;
        json details = windows("KanjiGrid_Details").at(0);
        for (const json& t : details["texts"]) {
            std::string s = t["text"];
            if (s == "Meaning:" || s == "Pinyin Pronunciation:")
                label = s;
            else
                text += (text.empty() ? "" : " ") + s;
        }
        return {label, text};
    }
    std::string gridPoint(const GridCell& c) {
        return at("KanjiGrid_GridWindow", 21 * c.column + 10, 21 * c.row + 10);
    }
    // Screen position of a point in the first visible window of the class.
    std::string at(const std::string& className, int x, int y) {
        auto found = windows(className);
        if (found.empty()) {
            ADD_FAILURE() << "no window " << className;
            return "0 0";
        }
        json rect = found[0]["rect"];
        return std::to_string(rect[0].get<int>() + x) + " " + std::to_string(rect[1].get<int>() + y);
    }
    // The counter's two numbers: total and current.
    std::pair<std::string, std::string> counter() {
        auto c = windows("ExerciseCounterClassWndClass");
        std::string total, current;
        if (c.empty()) return {};
        for (const json& t : c[0]["texts"]) {
            if (t["x"] != 146) continue;
            (t["y"] == 0 ? total : current) = t["text"];
        }
        return {total, current};
    }
    // A button's caption is pale grey while it is disabled.
    bool buttonEnabled(const std::string& caption) {
        for (const json& b : windows("ButtonClassWndClass"))
            for (const json& t : b["texts"])
                if (t["text"] == caption) return t["color"] != "0xE1E1E1";
        ADD_FAILURE() << "no button " << caption;
        return false;
    }
    ScoreRecord scoresOf(std::int32_t id) {
        ScoreRecord r{};
        auto words = readWords(dir_.file("scores.dat"));
        for (int s = 0; s < 20; ++s) r.slot[s] = words.at(std::size_t(id) * 20 + std::size_t(s));
        return r;
    }
    void writeScores(const std::vector<std::pair<std::int32_t, std::vector<int>>>& passed) {
        std::vector<std::int32_t> words(1001 * 20, 0);
        for (const auto& [id, slots] : passed)
            for (int s : slots) words[std::size_t(id) * 20 + std::size_t(s)] = 1;
        writeWords(dir_.file("scores.dat"), words);
    }

    ProgramDirectory dir_;
    std::unique_ptr<InteractiveRun> run_;
};

}  // namespace exercise_test
