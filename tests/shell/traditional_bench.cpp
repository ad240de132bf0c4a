// Switching "Traditional Characters" on the real main window (headless, the
// build's two databases): the stored setting, the other database chosen and
// opened, the Learning List's rows read again and the main screen painted.
// Measured with a long list too: the relabelling grows with the list.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/backend.h"
#include "platform/window.h"
#include "shell/commands.h"
#include "shell/program.h"
#include "tests/support/bench_program.h"
#include "tests/support/temp_directory.h"

namespace {

struct BenchDirectory {
    TempProgramDirectory dir;
    explicit BenchDirectory(int entries) {
        copyAppFiles(dir, {"chars.dat", "tchars.dat", "ag.dll", "picmain.dll"});
        std::vector<std::int32_t> words{entries};
        for (int i = 0; i < entries; ++i) words.push_back(1 + i % 1000);
        writeWords(dir.file("llist.dat"), words);
    }
};

// One command of the Options menu, again and again, on a running program.
void toggleRepeatedly(benchmark::State& state, int command) {
    BenchDirectory d(int(state.range(0)));
    ProgramOptions options;
    options.backend = headlessBackend();
    options.programDirectory = d.dir.path;
    Window main = startPenvesta(options);
    drainMessages();
    for (auto _ : state) {
        sendMessage(main, Msg::Command, makeCommand(command), 0);
        drainMessages();  // the repaints the switch asked for
    }
    destroyWindow(main);
    stopPenvesta();
}

void BM_SwitchScript(benchmark::State& state) { toggleRepeatedly(state, CommandTraditionalCharacters); }
BENCHMARK(BM_SwitchScript)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// For comparison: "Speak Pinyin" only stores its slot (the settings file is
// written through, flushed and renamed on every change).
void BM_ToggleSpeakPinyin(benchmark::State& state) { toggleRepeatedly(state, CommandSpeakPinyin); }
BENCHMARK(BM_ToggleSpeakPinyin)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
