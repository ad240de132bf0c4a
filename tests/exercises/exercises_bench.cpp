// Drawing up one question of each exercise that searches the database: the
// grid search's 40 cells (every CharacterList position is looked at once,
// the fitting ones drawn at random) and the multiple-choice wrong choices,
// on the build's own database with the default Learning List.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/character_database.h"
#include "exercises/choice_drawing.h"
#include "exercises/grid_search_drawing.h"
#include "platform/program_files.h"
#include "tests/exercises/exercise_fixture.h"

namespace {

struct BenchDirectory {
    TempProgramDirectory dir;
    BenchDirectory() {
        copyAppFiles(dir, {"chars.dat"});
        setProgramDirectory(dir.path);
        fixture::loadProgramFiles();  // the default CharacterList and Learning List (ids 1 to 10)
    }
};

void useBenchDirectory() { static BenchDirectory d; }

void BM_GridQuestion(benchmark::State& state) {
    useBenchDirectory();
    std::vector<std::int32_t> questionSet{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    CharacterRecord asked = *chars::readCharacter(1);
    for (auto _ : state) benchmark::DoNotOptimize(drawUpGrid(questionSet, 0, asked).hanzi[0]);
}
BENCHMARK(BM_GridQuestion);

void BM_PinyinChoices(benchmark::State& state) {
    useBenchDirectory();
    std::int32_t d[choice_drawing::kDistractorCount];
    for (auto _ : state) {
        choice_drawing::drawPinyinDistractors(1, d);
        benchmark::DoNotOptimize(d[0]);
    }
}
BENCHMARK(BM_PinyinChoices);

}  // namespace

BENCHMARK_MAIN();
