// Platform figures, all on the headless backend:
// - start-up to the first composed frame (the real start-up of the program);
// - composing the full screen;
// each at the device's scale and at scale 3 (a desktop window of 720 x 960);
// - one stylus move through the window system;
// - one wide stroke segment, a usual one and one reaching far outside.
// `platform_bench --stylus-moves N` runs only N stylus moves, with valgrind's
// instruction counting switched on around them:
//   valgrind --tool=callgrind --collect-atstart=no build/bench/platform_bench --stylus-moves 1000
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/surface.h"
#include "shell/program.h"
#include "tests/support/bench_program.h"

namespace {

ProgramOptions headlessOptions() {
    ProgramOptions options;
    options.backend = headlessBackend();
    options.programDirectory = benchProgramCopy();
    return options;
}

// The argument is the display's scale: 1 as on the device, 3 as in a desktop
// window three times the device's size (every surface drawn at 720 x 960).
void BM_StartUpToFirstFrame(benchmark::State& state) {
    setDisplayScale(int(state.range(0)));
    for (auto _ : state) {
        Window main = startPenvesta(headlessOptions());
        drainMessages();
        benchmark::DoNotOptimize(composeScreen());
        if (main != Window::None) stopPenvesta();
    }
    setDisplayScale(1);
}
BENCHMARK(BM_StartUpToFirstFrame)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_FullScreenCompose(benchmark::State& state) {
    setDisplayScale(int(state.range(0)));
    Window main = startPenvesta(headlessOptions());
    drainMessages();
    for (auto _ : state) {
        // Any change of a window's surface makes the whole screen be composed again.
        setPixel(windowSurface(main), 0, 0, 0xFFFFFF);
        benchmark::DoNotOptimize(composeScreen());
    }
    stopPenvesta();
    setDisplayScale(1);
}
BENCHMARK(BM_FullScreenCompose)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void moveStylus(int i) {
    inputStylus(Msg::StylusMove, Point{20 + i % 200, 60 + i % 200});
    drainMessages();
}

void BM_StylusMove(benchmark::State& state) {
    Window main = startPenvesta(headlessOptions());
    drainMessages();
    inputStylus(Msg::StylusDown, Point{20, 60});
    drainMessages();
    int i = 0;
    for (auto _ : state) moveStylus(i++);
    stopPenvesta();
    (void)main;
}
BENCHMARK(BM_StylusMove);

// One segment of a stroke in the 150 x 150 stroke-order view with its pen
// of 7: from the middle to a point 2 pixels away (a stroke's usual step), or
// to one about 48 000 pixels away (a stroke point at 100 000 design units of
// a damaged database). A line is rasterised only where it meets the
// surface, so the far one costs about as much as a line across the view.
void BM_StrokeSegment(benchmark::State& state) {
    setDisplayScale(int(state.range(0)));
    const int far = int(state.range(1));
    Surface* view = createSurface(150, 150);
    selectPen(view, solidPen(7, 0x0000FF));
    for (auto _ : state) {
        moveTo(view, 75, 75);
        lineTo(view, 75 + far, 75 + far / 2);
    }
    deleteSurface(view);
    setDisplayScale(1);
}
BENCHMARK(BM_StrokeSegment)->Args({1, 2})->Args({1, 48000})->Args({3, 2})->Args({3, 48000});

int countStylusMoves(int moves) {
    Window main = startPenvesta(headlessOptions());
    if (main == Window::None) return 1;
    drainMessages();
    inputStylus(Msg::StylusDown, Point{20, 60});
    drainMessages();
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < moves; ++i) moveStylus(i);
    CALLGRIND_TOGGLE_COLLECT;
    std::printf("%d stylus moves\n", moves);
    stopPenvesta();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--stylus-moves") return countStylusMoves(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
