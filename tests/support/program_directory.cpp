/*
 * Prepares a temporary directory with the files the program reads, runs the program on it and
 * reads back what it wrote. Runs go through runScript for a whole script or InteractiveRun for
 * single commands, both given the directory with --dir. The learner's files are handled as plain
 * lists of 32-bit words.
 */
#include "tests/support/program_directory.h"

#include <filesystem>
#include <memory>

#include "tests/support/window_tree.h"

ProgramDirectory::ProgramDirectory() {
    for (const char* library : {"ag.dll", "picmain.dll"}) {
        std::string source = std::string(PENV_APP_DIR) + "/" + library;
        // A library that was not built is skipped without an error.
        if (std::filesystem::exists(source)) std::filesystem::copy_file(source, file(library));
    }
}

void ProgramDirectory::writeCharacters(const std::vector<FixtureCharacter>& characters) const {
    writeBytes(file("chars.dat"), buildCharsDat(characters));
}

namespace {

// Output files named without a directory go into the program directory.
std::string placeOutputFiles(const std::string& script, const std::string& directory) {
    std::string resolved;
    std::size_t start = 0;
    while (start < script.size()) {
        std::size_t end = script.find('\n', start);
        if (end == std::string::npos) end = script.size();
        std::string line = script.substr(start, end - start);
        for (const char* command : {"tree ", "shot "})
            if (line.rfind(command, 0) == 0 && line.find('/') == std::string::npos)
                line = command + directory + line.substr(5);
        resolved += line + "\n";
        start = end + 1;
    }
    return resolved;
}

}  // namespace

ProgramRun ProgramDirectory::run(const std::string& script, const std::string& extraArguments) const {
    return runScript(placeOutputFiles(script, path), "--dir " + path + " " + extraArguments);
}

// Commands sent to this run are not rewritten as in run(), so output names need their directory.
// The caller owns the run.
std::unique_ptr<InteractiveRun> ProgramDirectory::start(const std::string& extraArguments) const {
    return std::make_unique<InteractiveRun>("--dir " + path + " " + extraArguments);
}

std::vector<std::int32_t> ProgramDirectory::learningList() const {
    std::vector<std::int32_t> all = words("llist.dat");
    if (all.empty()) return all;
    // The first word is the count; it is dropped, not compared with the number of ids.
    return std::vector<std::int32_t>(all.begin() + 1, all.end());
}

std::vector<std::int32_t> ProgramDirectory::scoresOf(int id) const {
    std::vector<std::int32_t> all = words("scores.dat");
    // Id 3 owns words 60 to 79, so the file must hold at least 80; a shorter one gives an empty
    // list.
    if (all.size() < std::size_t(20 * (id + 1))) return {};
    return std::vector<std::int32_t>(all.begin() + 20 * id, all.begin() + 20 * (id + 1));
}

void ProgramDirectory::writeLearningList(const std::vector<std::int32_t>& ids) const {
    std::vector<std::int32_t> values{std::int32_t(ids.size())};
    values.insert(values.end(), ids.begin(), ids.end());
    writeWords("llist.dat", values);
}

void ProgramDirectory::writeScores(const std::vector<std::pair<int, std::vector<std::int32_t>>>& records) const {
    // Room for ids 0 to 1000. Slot 3 of id 2 is word 43; a list longer than 20 would run on into
    // the next id's record.
    std::vector<std::int32_t> all(1001 * 20, 0);
    for (const auto& [id, slots] : records)
        for (std::size_t s = 0; s < slots.size(); ++s) all[std::size_t(id) * 20 + s] = slots[s];
    writeWords("scores.dat", all);
}

nlohmann::json ProgramDirectory::tree(const std::string& name) const { return readTree(file(name)); }
