#pragma once
// The exercise windows in the real program, driven through penvesta-script
// the way a person uses them: a test writes the program's files, starts the
// program, opens an exercise from the menu, reads the screen (window tree:
// which hanzi is asked, what the windows show) and taps; it checks the
// events printed (sounds, message boxes, the audit's debug lines) and the
// files written.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "data/scores.h"
#include "platform/unicode.h"
#include "tests/exercises/exercise_fixture.h"
#include "tests/platform/run_program.h"

namespace exercise_test {

using nlohmann::json;

inline void collect(const json& window, const std::string& className, std::vector<json>& out) {
    if (window["class"] == className && window["visible"] == true) out.push_back(window);
    for (const json& child : window["children"]) collect(child, className, out);
}

inline bool showsText(const json& window, const std::string& text) {
    for (const json& t : window["texts"])
        if (t["text"] == text) return true;
    for (const json& child : window["children"])
        if (showsText(child, text)) return true;
    return false;
}

// A program directory and the program running on it.
class ExerciseProgram : public ::testing::Test {
protected:
    void start(const std::vector<std::int32_t>& learningList) {
        fixture::writeProgramFiles(dir_, learningList);
        startWithFiles();
    }
    void startWithFiles() {
        fixture::copyResourceLibraries(dir_);
        run_ = std::make_unique<InteractiveRun>("--dir " + dir_.path);
    }
    void TearDown() override {
        if (run_) {
            run_->send("quit\n");
            run_->finish();
        }
    }

    // Runs script commands; returns the event lines they printed. A command
    // that fails ends the program, which shows up as a missing end marker.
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
    static int countLines(const std::vector<std::string>& lines, const std::string& text) {
        return int(std::count(lines.begin(), lines.end(), text));
    }
    static bool hasSound(const std::vector<std::string>& lines) {
        return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("sound", 0) == 0; });
    }

    json tree() {
        std::string path = dir_.file("tree.json");
        exec("tree " + path);
        std::ifstream in(path);
        return json::parse(in);
    }
    std::vector<json> windows(const std::string& className) {
        std::vector<json> found;
        for (const json& top : tree()) collect(top, className, found);
        return found;
    }
    bool shows(const std::string& text) {
        json t = tree();
        return std::any_of(t.begin(), t.end(), [&](const json& w) { return showsText(w, text); });
    }

    // The asked character, from the hanzi display.
    std::int32_t askedId() {
        auto display = windows("UnicodeDisplayClass");
        if (display.empty() || display[0]["texts"].empty()) return 0;
        std::u16string hanzi = fromUtf8(display[0]["texts"][0]["text"].get<std::string>());
        return hanzi.empty() ? 0 : fixture::idOfHanzi(hanzi[0]);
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

    TempProgramDirectory dir_;
    std::unique_ptr<InteractiveRun> run_;
};

}  // namespace exercise_test
