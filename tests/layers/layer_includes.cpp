// layer_includes SOURCE_DIR: fails on a quoted include of the program's
// folders that reaches a folder (or, where the table names single headers,
// a header) that the layer table of docs/architecture.md does not allow.
//
// The table is read from the document itself, so the rule the build checks
// is the rule a reader finds there: the rows of the table whose header starts
// "| folder | may include |", the folders in the first cell, the allowed
// folders (`widgets/`) and single headers (`platform/program_files.h`) in the
// second, each in backquotes. A folder may always include itself and the
// folders inside it. A folder of the table inside another (`widgets/lists/`)
// has a row of its own: its files keep to that row, not to the outer one.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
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

// The names between pairs of backquotes.
std::vector<std::string> quotedNames(const std::string& cell) {
    std::vector<std::string> names;
    std::size_t open = cell.find('`');
    while (open != std::string::npos) {
        const std::size_t close = cell.find('`', open + 1);
        if (close == std::string::npos) break;
        if (close > open + 1) names.push_back(cell.substr(open + 1, close - open - 1));
        open = cell.find('`', close + 1);
    }
    return names;
}

// The target of a line `#include "target"` (blanks allowed around the #), or
// nothing for any other line.
bool quotedInclude(const std::string& line, std::string& target) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return false;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return false;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"') return false;
    const std::size_t close = line.find('"', at + 1);
    if (close == std::string::npos) return false;
    // "widgets/lists/../controls/x.h" is judged as the folder it reaches.
    target = fs::path(line.substr(at + 1, close - at - 1)).lexically_normal().generic_string();
    return true;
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

bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// Whether `folder` (e.g. "data/") may include `target` ("platform/window.h").
// An include without a folder is the file's neighbour.
bool mayInclude(const std::string& folder, const Allowed& allowed, const std::string& target) {
    if (target.find('/') == std::string::npos || startsWith(target, folder)) return true;
    for (const std::string& allowedFolder : allowed.folders)
        if (startsWith(target, allowedFolder)) return true;
    return allowed.headers.count(target) > 0;
}

// The row a file keeps to: the innermost folder of the table that holds it.
std::string rowOf(const std::map<std::string, Allowed>& table, const std::string& file) {
    std::string row;
    for (const auto& [folder, allowed] : table)
        if (startsWith(file, folder) && folder.size() > row.size()) row = folder;
    return row;
}

std::string allowedText(const Allowed& allowed) {
    std::string text = "itself";
    for (const std::string& f : allowed.folders) text += ", " + f;
    for (const std::string& h : allowed.headers) text += ", " + h;
    return text;
}

// Prints every include of the folder's own files that the table forbids;
// returns their number.
int checkFolder(const fs::path& root, const std::map<std::string, Allowed>& table, const std::string& folder,
                const Allowed& allowed) {
    int faults = 0;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder))
        if (entry.is_regular_file() && isSource(entry.path()) &&
            rowOf(table, fs::relative(entry.path(), root).generic_string()) == folder)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::string target;
            if (!quotedInclude(line, target) || mayInclude(folder, allowed, target)) continue;
            std::cout << fs::relative(file, root).string() << ":" << number << ": includes \"" << target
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
        faults += checkFolder(root, table, folder, allowed);
    }
    if (faults > 0) {
        std::cout << faults << " include(s) against the layers\n";
        return 1;
    }
    std::cout << "the includes of " << table.size() << " folders keep to the layers\n";
    return 0;
}
