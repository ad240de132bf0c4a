#include "tests/support/window_tree.h"

#include <fstream>

nlohmann::json readTree(const std::string& path) {
    std::ifstream in(path);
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
    const nlohmann::json& r = window["rect"];
    return ScreenRect{r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()};
}
