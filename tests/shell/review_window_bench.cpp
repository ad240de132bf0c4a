// Opening the Progress window on a learner with 990 completed characters:
// the figures, the two charts and the window with its Close button.
#include <benchmark/benchmark.h>

#include "browse/progress_window.h"
#include "platform/backend.h"
#include "platform/calendar.h"
#include "platform/window.h"
#include "shell/program.h"
#include "tests/support/bench_program.h"
#include "tests/support/review_bench_state.h"

namespace {

constexpr int kToday = 20500;

void BM_OpenProgress(benchmark::State& state) {
    TempProgramDirectory dir;
    copyAppFiles(dir, {"chars.dat", "ag.dll", "picmain.dll"});
    writeReviewBenchLearner(dir, kToday);
    calendar::setVirtualToday(kToday);
    ProgramOptions options;
    options.backend = headlessBackend();
    options.programDirectory = dir.path;
    Window main = startPenvesta(options);
    drainMessages();
    for (auto _ : state) {
        openProgressWindow();
        drainMessages();
        state.PauseTiming();
        closeProgressWindow();
        drainMessages();
        state.ResumeTiming();
    }
    destroyWindow(main);
    stopPenvesta();
}
BENCHMARK(BM_OpenProgress)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
