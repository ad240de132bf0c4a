/*
 * Searches a window tree held as JSON. The tree is flattened parents first, and the searches by
 * class, visibility and caption each filter the result of the one before, so they keep that order.
 * The matches are copies, which stay valid without the tree. Missing keys mostly count as empty,
 * hidden or not cut.
 */
#include "tests/support/window_tree.h"

#include <algorithm>
#include <fstream>

nlohmann::json readTree(const std::string& path) {
    std::ifstream in(path);
    // With exceptions turned off, a missing or broken file gives a discarded value, which becomes
    // the empty array.
    nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    return tree.is_discarded() ? nlohmann::json::array() : tree;
}

namespace {

void collect(const nlohmann::json& window, std::vector<nlohmann::json>& out) {
    out.push_back(window);
    if (window.contains("children"))
        for (const auto& child : window["children"]) collect(child, out);
}

}  // namespace

std::vector<nlohmann::json> allWindows(const nlohmann::json& tree) {
    std::vector<nlohmann::json> out;
    if (tree.is_array())
        for (const auto& top : tree) collect(top, out);
    return out;
}

std::vector<nlohmann::json> windowsOfClass(const nlohmann::json& tree, const std::string& className) {
    std::vector<nlohmann::json> out;
    for (const auto& w : allWindows(tree))
        if (w.value("class", "") == className) out.push_back(w);
    return out;
}

std::vector<nlohmann::json> visibleWindowsOfClass(const nlohmann::json& tree, const std::string& className) {
    std::vector<nlohmann::json> out;
    for (const auto& w : windowsOfClass(tree, className))
        if (w.value("visible", false)) out.push_back(w);
    return out;
}

std::vector<std::string> textsOf(const nlohmann::json& window) {
    std::vector<std::string> out;
    if (window.contains("texts"))
        for (const auto& t : window["texts"]) out.push_back(t.value("text", ""));
    return out;
}

bool shows(const nlohmann::json& window, const std::string& text) {
    for (const std::string& t : textsOf(window))
        if (t == text) return true;
    return false;
}

nlohmann::json buttonWithCaption(const nlohmann::json& tree, const std::string& caption) {
    for (const auto& w : windowsOfClass(tree, "ButtonClassWndClass"))
        if (shows(w, caption)) return w;
    return nlohmann::json::object();
}

ScreenRect rectOf(const nlohmann::json& window) {
    // The window must have a "rect" of four numbers, x, y, width, height; there is no default for
    // it.
    const nlohmann::json& r = window["rect"];
    return ScreenRect{r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()};
}

ShownLines linesWithin(const nlohmann::json& window, const ScreenRect& area) {
    ShownLines shown;
    if (!window.contains("texts")) return shown;
    for (const auto& t : window["texts"]) {
        const int x = t.value("x", -1), y = t.value("y", -1);
        // The right and bottom edges are outside: an area with x 10 and width 20 takes texts at x
        // 10 to 29.
        if (x < area.x || y < area.y || x >= area.x + area.width || y >= area.y + area.height) continue;
        shown.lines.push_back(t.value("text", ""));
        shown.cut = shown.cut || t.value("cut", false);
    }
    return shown;
}

bool readWholeOrShortened(const std::vector<std::string>& lines, const std::string& whole) {
    auto withoutBlanks = [](std::string s) {
        std::erase(s, ' ');
        return s;
    };
    std::string read;
    for (const std::string& line : lines) read += withoutBlanks(line);
    const std::string wanted = withoutBlanks(whole);
    if (read == wanted) return true;
    // At least one character must stand before the dots, so ".." alone does not pass as a
    // beginning.
    if (read.size() < 3 || !read.ends_with("..")) return false;
    // For "to be long", the lines "to be" and "lo.." join to "tobelo..", and "tobelo" begins
    // "tobelong".
    return wanted.starts_with(read.substr(0, read.size() - 2));
}
