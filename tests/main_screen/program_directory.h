#pragma once
// A program directory for one run of penvesta-script: a small character
// database, the two resource libraries, and whatever learner files a test
// writes before the run. Removed afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../platform/run_program.h"

// The characters of the test database, by id (0 is the dummy entry).
struct TestCharacter {
    char16_t hanzi;
    const char* meaning;
    const char* pinyin;
};
const std::vector<TestCharacter>& testCharacters();
std::string utf8(std::u16string_view text);
std::string hanziUtf8(int id);

struct ProgramDirectory {
    ProgramDirectory();
    ~ProgramDirectory();
    ProgramDirectory(const ProgramDirectory&) = delete;
    ProgramDirectory& operator=(const ProgramDirectory&) = delete;

    std::string file(const std::string& name) const { return path + name; }
    // Runs the script on this directory; `tree FILE` and `shot FILE` names
    // without a slash land in the directory too.
    ProgramRun run(const std::string& script, const std::string& extraArguments = "") const;

    std::vector<std::int32_t> words(const std::string& name) const;
    void writeWords(const std::string& name, const std::vector<std::int32_t>& words) const;
    // The learner's files as the program writes them.
    std::vector<std::int32_t> learningList() const;  // the ids, without the count
    std::vector<std::int32_t> scoresOf(int id) const;  // the 20 slots
    void writeLearningList(const std::vector<std::int32_t>& ids) const;
    void writeScores(const std::vector<std::pair<int, std::vector<std::int32_t>>>& records) const;
    nlohmann::json tree(const std::string& name) const;

    std::string path;  // ends with "/"
};

// --- The window tree --------------------------------------------------------

// Every window of the tree, depth first.
std::vector<nlohmann::json> allWindows(const nlohmann::json& tree);
std::vector<nlohmann::json> windowsOfClass(const nlohmann::json& tree, const std::string& className);
// The texts a window shows, in drawing order.
std::vector<std::string> textsOf(const nlohmann::json& window);
bool shows(const nlohmann::json& window, const std::string& text);
// The button whose face shows `caption`.
nlohmann::json buttonWithCaption(const nlohmann::json& tree, const std::string& caption);
// The statistics panel (the upper panel) and the detail pane (the lower one).
nlohmann::json statisticsPanel(const nlohmann::json& tree);
nlohmann::json detailPane(const nlohmann::json& tree);
