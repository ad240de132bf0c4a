// A long Learning List: starting the program (loading the list and filling
// the main screen's list view) and opening an exercise on it, with 50,000
// entries. Both must grow linearly with the list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "platform/backend.h"
#include "platform/window.h"
#include "shell/program.h"
#include "tests/support/temp_directory.h"

namespace {

struct LongListDirectory {
    TempProgramDirectory dir;
    explicit LongListDirectory(int entries) {
        copyAppFiles(dir, {"chars.dat", "ag.dll", "picmain.dll"});
        std::vector<std::int32_t> words{entries};
        for (int i = 0; i < entries; ++i) words.push_back(1 + i % 1000);
        writeWords(dir.file("llist.dat"), words);
    }
};

Window start(const LongListDirectory& d) {
    ProgramOptions options;
    options.backend = headlessBackend();
    options.programDirectory = d.dir.path;
    return startPenvesta(options);
}

void stop(Window main) {
    destroyWindow(main);
    stopPenvesta();
}

void BM_StartWithLongList(benchmark::State& state) {
    LongListDirectory d(int(state.range(0)));
    for (auto _ : state) {
        Window main = start(d);
        state.PauseTiming();
        stop(main);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartWithLongList)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Meaning Multichoice" from the Exercises menu: saves the list, builds the
// question set from it and draws up the first question.
void BM_OpenExerciseOnLongList(benchmark::State& state) {
    LongListDirectory d(int(state.range(0)));
    Window main = start(d);
    for (auto _ : state) {
        sendMessage(main, Msg::Command, makeCommand(50001), 0);
        state.PauseTiming();
        stop(main);
        main = start(d);
        state.ResumeTiming();
    }
    stop(main);
}
BENCHMARK(BM_OpenExerciseOnLongList)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
