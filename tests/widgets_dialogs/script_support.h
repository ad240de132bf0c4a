#pragma once
// Running dialogs_host and penvesta-script on scripts, and reading what they
// leave behind: output lines, window trees and screenshots.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_program.h"

ProgramRun runHost(const std::string& script, const std::string& arguments = "");
ProgramRun runPenvestaScript(const std::string& script, const std::string& arguments = "");

// The output split into lines.
std::vector<std::string> outputLines(const std::string& out);
// The lines of the output that start with `kind` and a blank.
std::vector<std::string> eventLines(const std::string& out, const std::string& kind);

nlohmann::json readTree(const std::string& path);
// Every window of that class in the tree, front to back, children included.
std::vector<nlohmann::json> windowsOfClass(const nlohmann::json& tree, const std::string& className);

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};
ScreenRect rectOf(const nlohmann::json& window);

// Compares a screenshot with golden/NAME.png; a missing golden image is
// created (look at it and commit it), a mismatch leaves golden/NAME_err.png.
void expectMatchesGolden(const std::string& shot, const std::string& name);

// The height of a text word-wrapped to 120 pixels in bold Tahoma 11, as the
// message box measures it.
int wrappedTextHeight(const std::u16string& text);
