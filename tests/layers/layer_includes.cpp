// layer_includes SOURCE_DIR: fails on a quoted include of the program's
// folders that reaches a folder (or, where the table names single headers,
// a header) that the layer table of docs/architecture.md does not allow.
//
// The table is read from the document itself, so the rule the build checks
// is the rule a reader finds there: the rows of the table whose header starts
// "| folder | may include |", the folders in the first cell, the allowed
// folders (`widgets/`) and single headers (`platform/program_files.h`) in the
// second, each in backquotes. A folder may always include itself.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr char kDocument[] = "docs/architecture.md";

struct Allowed {
    std::set<std::string> folders;  // "widgets/"
    std::set<std::string> headers;  // "platform/program_files.h"
};

std::vector<std::string> cellsOf(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row);
    std::string cell;
    std::getline(in, cell, '|');  // before the first bar
    while (std::getline(in, cell, '|')) cells.push_back(cell);
    return cells;
}

std::vector<std::string> quotedNames(const std::string& cell) {
    static const std::regex name("`([^`]+)`");
    std::vector<std::string> names;
    for (std::sregex_iterator it(cell.begin(), cell.end(), name), end; it != end; ++it) names.push_back((*it)[1]);
    return names;
}

// The folders of the table, each with what it may include.
std::map<std::string, Allowed> readLayerTable(const fs::path& document) {
    std::ifstream in(document);
    std::map<std::string, Allowed> table;
    std::string line;
    bool inTable = false;
    while (std::getline(in, line)) {
        if (line.rfind("| folder | may include |", 0) == 0) {
            inTable = true;
            continue;
        }
        if (!inTable) continue;
        if (line.rfind("|", 0) != 0) break;  // the table ends
        std::vector<std::string> cells = cellsOf(line);
        if (cells.size() < 2 || cells[0].find('`') == std::string::npos) continue;  // the |---| row
        Allowed allowed;
        for (const std::string& name : quotedNames(cells[1])) {
            if (name.back() == '/') allowed.folders.insert(name);
            else allowed.headers.insert(name);
        }
        for (const std::string& folder : quotedNames(cells[0])) table[folder] = allowed;
    }
    return table;
}

bool isSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".inc";
}

// Whether `folder` (e.g. "data/") may include `target` ("platform/window.h").
// An include without a folder is the file's neighbour.
bool mayInclude(const std::string& folder, const Allowed& allowed, const std::string& target) {
    std::size_t slash = target.find('/');
    if (slash == std::string::npos) return true;
    const std::string targetFolder = target.substr(0, slash + 1);
    return targetFolder == folder || allowed.folders.count(targetFolder) || allowed.headers.count(target);
}

std::string allowedText(const Allowed& allowed) {
    std::string text = "itself";
    for (const std::string& f : allowed.folders) text += ", " + f;
    for (const std::string& h : allowed.headers) text += ", " + h;
    return text;
}

// Prints every include of the folder that the table forbids; returns their number.
int checkFolder(const fs::path& root, const std::string& folder, const Allowed& allowed) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    int faults = 0;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder))
        if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include) || mayInclude(folder, allowed, match[1])) continue;
            std::cout << fs::relative(file, root).string() << ":" << number << ": includes \"" << match[1].str()
                      << "\", but " << folder << " may include only " << allowedText(allowed) << " (" << kDocument
                      << ")\n";
            ++faults;
        }
    }
    return faults;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: layer_includes SOURCE_DIR\n";
        return 2;
    }
    const fs::path root = argv[1];
    const std::map<std::string, Allowed> table = readLayerTable(root / kDocument);
    if (table.empty()) {
        std::cout << kDocument << " has no layer table (\"| folder | may include |\")\n";
        return 1;
    }
    int faults = 0;
    for (const auto& [folder, allowed] : table) {
        if (!fs::is_directory(root / folder)) {
            std::cout << kDocument << " names " << folder << ", which does not exist\n";
            ++faults;
            continue;
        }
        faults += checkFolder(root, folder, allowed);
    }
    if (faults > 0) {
        std::cout << faults << " include(s) against the layers\n";
        return 1;
    }
    std::cout << "the includes of " << table.size() << " folders keep to the layers\n";
    return 0;
}
