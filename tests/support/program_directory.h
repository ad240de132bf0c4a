#pragma once
// A program directory for one test (tests/support/temp_directory.h) with the
// build's two resource libraries in it, the program's files that a test
// writes or reads, and runs of the whole program on it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/chars_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_directory.h"

struct ProgramDirectory : TempProgramDirectory {
    ProgramDirectory();  // copies "ag.dll" and "picmain.dll" in

    // "chars.dat" with these characters by id (the first is the dummy id 0).
    void writeCharacters(const std::vector<FixtureCharacter>& characters) const;

    // Runs penvesta-script on this directory; `tree FILE` and `shot FILE`
    // names without a slash land in the directory too.
    ProgramRun run(const std::string& script, const std::string& extraArguments = "") const;
    // penvesta-script on this directory, taking commands one at a time.
    std::unique_ptr<InteractiveRun> start(const std::string& extraArguments = "") const;

    std::vector<std::int32_t> words(const std::string& name) const { return readWords(file(name)); }
    void writeWords(const std::string& name, const std::vector<std::int32_t>& values) const {
        ::writeWords(file(name), values);
    }
    // The learner's files as the program writes them.
    std::vector<std::int32_t> learningList() const;    // the ids, without the count
    std::vector<std::int32_t> scoresOf(int id) const;  // the 20 slots
    void writeLearningList(const std::vector<std::int32_t>& ids) const;
    // Every slot 0 but the given ones.
    void writeScores(const std::vector<std::pair<int, std::vector<std::int32_t>>>& records) const;
    // A window tree the script wrote with `tree NAME`.
    nlohmann::json tree(const std::string& name) const;
};
