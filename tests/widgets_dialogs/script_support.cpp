/*
 * Runs the two programs on a script and turns what they leave behind into values a test can
 * compare. Output text is split into lines and filtered by kind; a window tree is read from its
 * JSON file, searched by class and reduced to rectangles. wrappedTextHeight() computes an expected
 * size in the test process itself. No state is kept between calls.
 */
#include "script_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/png_image.h"
#include "tests/support/golden_image.h"
#include "platform/text.h"

ProgramRun runHost(const std::string& script, const std::string& arguments) {
    return runScript(script, std::string(PENV_DIALOGS_HOST) + " " + arguments);
}

ProgramRun runPenvestaScript(const std::string& script, const std::string& arguments) {
    return runScript(script, std::string(PENV_PENVESTA_SCRIPT) + " " + arguments);
}

std::vector<std::string> outputLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> eventLines(const std::string& out, const std::string& kind) {
    std::vector<std::string> lines;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The added blank keeps kind "sound" from matching a line "sounds 2".
    for (const std::string& line : outputLines(out))
        if (line.rfind(kind + " ", 0) == 0) lines.push_back(line);
    return lines;
}

nlohmann::json readTree(const std::string& path) {
    std::ifstream in(path);
    // With exceptions switched off, a missing or malformed file gives a discarded value. It
    // becomes an empty array, in which windowsOfClass() simply finds nothing.
    nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    return tree.is_discarded() ? nlohmann::json::array() : tree;
}

namespace {

void collect(const nlohmann::json& windows, const std::string& className, std::vector<nlohmann::json>& out) {
    for (const nlohmann::json& w : windows) {
        // A parent is added before its children are searched. Each match is a copy with its whole
        // subtree, so it stays valid after the tree is gone, and a match inside another match
        // appears both nested and on its own.
        if (w.value("class", "") == className) out.push_back(w);
        if (w.contains("children")) collect(w["children"], className, out);
    }
}

}  // namespace

std::vector<nlohmann::json> windowsOfClass(const nlohmann::json& tree, const std::string& className) {
    std::vector<nlohmann::json> out;
    collect(tree, className, out);
    return out;
}

ScreenRect rectOf(const nlohmann::json& window) {
    // The window must have a "rect" of four numbers, in the order x, y, width, height; looking up
    // a key in a const object does not add a missing one.
    const nlohmann::json& r = window["rect"];
    return ScreenRect{r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()};
}

void expectMatchesGolden(const std::string& shot, const std::string& name) {
    ::expectMatchesGolden(shot, PENV_GOLDEN_DIR, name);
}

int wrappedTextHeight(const std::u16string& text) {
    text::FontDescription description;
    description.face = "Tahoma";
    description.height = 11;
    description.weight = 700;
    text::Font* font = text::createFont(description);
    // Number of wrapped lines times the font's line height: three lines of 13 pixels give 39. The
    // font must still exist for both measurements, so it is deleted only afterwards.
    int height = int(text::wrapText(font, text, 120).size()) * text::fontMetrics(font).height;
    text::deleteFont(font);
    return height;
}
