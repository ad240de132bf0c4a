// Opening the Add Word window on the real database, in the real program on
// the headless backend: the search table read from the 1000 records, the
// window and its parts made and the list filled with 1000 rows, painted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "browse/add_word.h"
#include "platform/backend.h"
#include "shell/program.h"
#include "tests/support/temp_directory.h"

namespace {

void drain() {
    Message m;
    while (peekMessage(m)) {
        translateMessage(m);
        dispatchMessage(m);
    }
}

void BM_OpenAddWordWith1000Rows(benchmark::State& state) {
    TempProgramDirectory dir;
    copyAppFiles(dir, {"chars.dat", "ag.dll", "picmain.dll"});
    ProgramOptions options;
    options.backend = headlessBackend();
    options.programDirectory = dir.path;
    if (startPenvesta(options) == Window::None) {
        state.SkipWithError("the program did not start");
        return;
    }
    drain();
    for (auto _ : state) {
        openAddWord();
        drain();
        benchmark::DoNotOptimize(composeScreen());
        state.PauseTiming();
        closeAddWord();
        drain();
        state.ResumeTiming();
    }
    stopPenvesta();
}
BENCHMARK(BM_OpenAddWordWith1000Rows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
