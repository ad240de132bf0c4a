// Reading all 1000 records, loading all 1000 stroke blocks, the start-up
// check of the whole file, and one score write-through. Uses the real database of the build when it is there,
// otherwise a synthetic one of the same shape.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/character_database.h"
#include "platform/program_files.h"
#include "data/scores.h"
#include "tests/support/chars_fixture.h"
#include "tests/support/temp_directory.h"

namespace {

struct BenchDirectory {
    TempProgramDirectory dir;
    BenchDirectory() {
        const std::string real = std::string(PENV_APP_DIR) + "/chars.dat";
        if (std::filesystem::exists(real)) {
            std::filesystem::copy_file(real, dir.file("chars.dat"));
            return;
        }
        std::vector<FixtureCharacter> all(1001);
        for (int id = 1; id <= 1000; ++id) {
            all[id].hanzi = static_cast<char16_t>(0x4E00 + id);
            all[id].meaning = u"meaning, another meaning";
            all[id].pinyin = u"zhong1";
            for (int s = 0; s < 10; ++s) {
                FixtureStroke stroke;
                for (int p = 0; p < 30; ++p) stroke.xyTurn.insert(stroke.xyTurn.end(), {p * 5, s * 20, 0});
                all[id].strokes.push_back(stroke);
            }
        }
        writeBytes(dir.file("chars.dat"), buildCharsDat(all));
    }
};

BenchDirectory& benchDirectory() {
    static BenchDirectory d;
    setProgramDirectory(d.dir.path);
    return d;
}

void BM_ReadAllRecords(benchmark::State& state) {
    benchDirectory();
    chars::closeDatabase();
    for (auto _ : state) {
        for (int id = 1; id <= 1000; ++id) benchmark::DoNotOptimize(chars::readCharacter(id)->character);
    }
}
BENCHMARK(BM_ReadAllRecords)->Unit(benchmark::kMicrosecond);

void BM_LoadAllStrokeBlocks(benchmark::State& state) {
    benchDirectory();
    chars::closeDatabase();
    for (auto _ : state) {
        for (int id = 1; id <= 1000; ++id) benchmark::DoNotOptimize(chars::load(id));
    }
}
BENCHMARK(BM_LoadAllStrokeBlocks)->Unit(benchmark::kMicrosecond);

// The start-up check: every record and stroke block of the file, once.
void BM_CheckWholeDatabase(benchmark::State& state) {
    benchDirectory();
    for (auto _ : state) {
        chars::closeDatabase();
        benchmark::DoNotOptimize(chars::databaseIsUsable());
    }
}
BENCHMARK(BM_CheckWholeDatabase)->Unit(benchmark::kMicrosecond);

void BM_SetScoreWriteThrough(benchmark::State& state) {
    benchDirectory();
    scores::loadScores();
    int value = 0;
    for (auto _ : state) scores::setScore(17, 2, value ^= 1);
}
BENCHMARK(BM_SetScoreWriteThrough)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
