#pragma once
// Reading the window tree a script's `tree FILE` writes: every window with its
// class, caption, rectangle on the screen, state, children and shown texts.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The tree in the file (an empty array when it cannot be read).
nlohmann::json readTree(const std::string& path);
// Every window of the tree (an array of windows), depth first, parents
// before their children.
std::vector<nlohmann::json> allWindows(const nlohmann::json& tree);
std::vector<nlohmann::json> windowsOfClass(const nlohmann::json& tree, const std::string& className);
// Those of them that are visible themselves.
std::vector<nlohmann::json> visibleWindowsOfClass(const nlohmann::json& tree, const std::string& className);
// The texts a window shows, in drawing order.
std::vector<std::string> textsOf(const nlohmann::json& window);
bool shows(const nlohmann::json& window, const std::string& text);
// The skinned button whose face shows `caption` (an empty object when none).
nlohmann::json buttonWithCaption(const nlohmann::json& tree, const std::string& caption);

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};
ScreenRect rectOf(const nlohmann::json& window);

// The lines of a word-wrapped text as a window shows them: its texts whose
// top-left corner lies in the area (window coordinates), in drawing order.
// `cut` tells whether the window's clip cut any of them (only part of the
// line can be seen).
struct ShownLines {
    std::vector<std::string> lines;
    bool cut = false;
};
ShownLines linesWithin(const nlohmann::json& window, const ScreenRect& area);
// Whether the lines read as the whole text, or as its beginning ended with
// "..": blanks aside, since the lines break at them.
bool readWholeOrShortened(const std::vector<std::string>& lines, const std::string& whole);
