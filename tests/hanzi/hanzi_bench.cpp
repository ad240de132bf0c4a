// Hanzi view figures:
// - one animation segment: the thick line to the next point, its dot, and
//   the copy of the 100 x 100 view that the repaint makes;
// - filling a view's stroke buffer and start list for the character with the
//   most points in the build's database (from the loaded block, and with the
//   load from the file).
// `hanzi_bench --segments N` / `--fills N` run only that many, with valgrind's
// instruction counting switched on around them:
//   valgrind --tool=callgrind --collect-atstart=no build/bench/hanzi_bench --segments 1000
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdlib>
#include <string>

#include "data/character_database.h"
#include "platform/program_files.h"
#include "hanzi/hanzi_drawing.h"
#include "hanzi/view_transforms.h"
#include "platform/surface.h"

namespace {

// The id with the most points, from the build's program directory.
std::int32_t largestCharacter() {
    static const std::int32_t id = [] {
        setProgramDirectory(std::string(PENV_APP_DIR) + "/");
        chars::closeDatabase();
        std::int32_t best = 1;
        std::int32_t mostWords = 0;
        for (std::int32_t i = 1; i <= 1000; ++i) {
            chars::load(i);
            if (chars::strokeBlockLength() > mostWords) {
                mostWords = chars::strokeBlockLength();
                best = i;
            }
        }
        return best;
    }();
    return id;
}

struct SegmentScene {
    HanziView view;
    Surface* window = nullptr;  // stands for the view window's surface
    SegmentScene() {
        view.kind = ViewKind::Review;
        view.size = viewSize(ViewKind::Review);
        view.surface = createSurface(view.size, view.size);
        window = createSurface(view.size, view.size);
    }
    ~SegmentScene() {
        deleteSurface(view.surface);
        deleteSurface(window);
    }
    // What the animation thread does per point, and the copy its repaint causes.
    void segment(int i) {
        Surface* s = view.surface;
        const int x = 10 + i % 80, y = 10 + (i / 80) % 80;
        selectPen(s, solidPen(8, 0x0000FF));
        lineTo(s, x, y);
        selectPen(s, solidPen(1, 0x0000FF));
        drawDot(s, Point{x, y}, 4);
        blit(window, 0, 0, view.size, view.size, s, 0, 0);
    }
};

void BM_AnimationSegment(benchmark::State& state) {
    SegmentScene scene;
    selectBrush(scene.view.surface, solidBrush(0x0000FF));
    int i = 0;
    for (auto _ : state) scene.segment(i++);
}
BENCHMARK(BM_AnimationSegment)->Unit(benchmark::kMicrosecond);

struct FillScene {
    HanziView view;
    FillScene() {
        view.kind = ViewKind::Review;
        view.buffer = makeStrokeBuffer(kReviewStrokes);
    }
};

void BM_FillViewFromLoadedBlock(benchmark::State& state) {
    const std::int32_t id = largestCharacter();
    FillScene scene;
    const std::int32_t* block = chars::load(id);
    const std::size_t words = static_cast<std::size_t>(chars::strokeBlockLength() - 4) / 4;
    for (auto _ : state) {
        fillStrokeBuffer(scene.view.buffer, block, words, toReviewPixels);
        fillStartList(scene.view.starts, block, words, toReviewPixels);
        benchmark::DoNotOptimize(scene.view.buffer.strokeCount);
    }
    state.SetLabel("id " + std::to_string(id) + ", " + std::to_string(block[0]) + " strokes, " +
                   std::to_string(words) + " words");
}
BENCHMARK(BM_FillViewFromLoadedBlock)->Unit(benchmark::kMicrosecond);

void BM_LoadAndFillView(benchmark::State& state) {
    const std::int32_t id = largestCharacter();
    FillScene scene;
    for (auto _ : state) {
        loadViewStrokes(scene.view, id);
        benchmark::DoNotOptimize(scene.view.buffer.strokeCount);
    }
}
BENCHMARK(BM_LoadAndFillView)->Unit(benchmark::kMicrosecond);

int countSegments(int n) {
    SegmentScene scene;
    selectBrush(scene.view.surface, solidBrush(0x0000FF));
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < n; ++i) scene.segment(i);
    CALLGRIND_TOGGLE_COLLECT;
    return 0;
}

int countFills(int n) {
    const std::int32_t id = largestCharacter();
    FillScene scene;
    const std::int32_t* block = chars::load(id);
    const std::size_t words = static_cast<std::size_t>(chars::strokeBlockLength() - 4) / 4;
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < n; ++i) {
        fillStrokeBuffer(scene.view.buffer, block, words, toReviewPixels);
        fillStartList(scene.view.starts, block, words, toReviewPixels);
    }
    CALLGRIND_TOGGLE_COLLECT;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--segments") return countSegments(std::atoi(argv[2]));
    if (argc == 3 && std::string(argv[1]) == "--fills") return countFills(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
