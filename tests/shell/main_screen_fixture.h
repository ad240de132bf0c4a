#pragma once
// The main screen's tests run the program on a program directory with a
// small character database of twelve characters (ids 1 to 12).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/program_directory.h"
#include "tests/support/window_tree.h"

// The characters of the test database, by id (0 is the dummy entry).
struct TestCharacter {
    char16_t hanzi;
    const char* meaning;
    const char* pinyin;
};
const std::vector<TestCharacter>& testCharacters();
std::string hanziUtf8(int id);

// A program directory with the test database.
struct MainScreenDirectory : ProgramDirectory {
    MainScreenDirectory();
};

// The statistics panel (the upper panel) and the detail pane (the lower one).
nlohmann::json statisticsPanel(const nlohmann::json& tree);
nlohmann::json detailPane(const nlohmann::json& tree);
