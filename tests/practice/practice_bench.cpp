// Stroke practice figures on the headless backend, in the real program: one
// stylus move of a learner tracing a character in the writing exercise, all
// the way through the window system (the input queue, the practice view's
// judgement, the ink line, the repaint, pumpMessages, the paint and the
// composition of the screen).
// `practice_bench --moves N [--step S]` runs only N moves (tracing the
// Learning List's characters over and over, S pixels apart along the
// strokes, 1 unless given: 40 is a quick stroke on a mouse), with
// valgrind's instruction counting switched on around them:
//   valgrind --tool=callgrind --collect-atstart=no build/bench/practice_bench --moves 2000 --step 40
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/input.h"
#include "practice/writing_exercise.h"
#include "shell/program.h"
#include "tests/support/bench_program.h"
#include "tests/support/learner_pen.h"
#include "tests/support/skin_button_lookup.h"

namespace {

void tapButton(const char16_t* caption) {
    SkinButton* button = skinButtonWithCaption(writingExercise().window, caption);
    if (!button) return;
    Rect r = windowRect(button->window);
    inputStylus(Msg::StylusDown, Point{r.left + 5, r.top + 5});
    drainMessages();
    inputStylus(Msg::StylusUp, Point{r.left + 5, r.top + 5});
    drainMessages();
}

// The program with stroke practice open in practice mode.
bool startPracticing() {
    ProgramOptions options;
    options.backend = headlessBackend();
    options.programDirectory = benchProgramCopy();
    if (startPenvesta(options) == Window::None) return false;
    drainMessages();
    openWritingExercise();
    drainMessages();
    tapButton(u" Practice");
    composeScreen();
    return writingExercise().practice && writingExercise().practice->practiceMode == 1;
}

// The learner's pen over the Learning List's characters, one stroke at a
// time: `next` gives the next move of the stroke being traced; `nextStroke`
// lifts the stylus and puts it down on the next stroke (on the next
// character after the last one, back to the first after the last character).
struct Learner {
    double step = 1.0;
    int stroke = -1;
    std::vector<Point> moves;
    std::size_t m = 0;

    Point screen(Point p) const {
        Point origin = clientToScreen(writingExercise().practiceView->window, Point{0, 0});
        return Point{origin.x + p.x, origin.y + p.y};
    }
    bool next(Point& q) {
        if (m >= moves.size()) return false;
        q = screen(moves[m++]);
        return true;
    }
    void nextStroke() {
        const StrokeBuffer& buffer = writingExercise().practiceView->buffer;
        if (stroke >= 0) {
            inputStylus(Msg::StylusUp, screen(strokeLine(buffer, stroke).back()));
            drainMessages();
        }
        if (++stroke >= buffer.strokeCount) {
            WritingExerciseView w = writingExercise();
            tapButton(w.position + 1 < w.count ? u"Next" : u"Previous");
            tapButton(u" Practice");
            stroke = 0;
        }
        std::vector<Point> line = strokeLine(writingExercise().practiceView->buffer, stroke);
        inputStylus(Msg::StylusDown, screen(line.front()));
        drainMessages();
        moves = penAlong(line, step);
        m = 0;
    }
};

void move(Point q) {
    inputStylus(Msg::StylusMove, q);
    drainMessages();
    benchmark::DoNotOptimize(composeScreen());
}

void BM_PracticeMove(benchmark::State& state) {
    if (!startPracticing()) {
        state.SkipWithError("stroke practice did not open");
        return;
    }
    Learner learner;
    for (auto _ : state) {
        Point q;
        while (!learner.next(q)) {
            state.PauseTiming();
            learner.nextStroke();
            state.ResumeTiming();
        }
        move(q);
    }
    stopPenvesta();
}
BENCHMARK(BM_PracticeMove)->Unit(benchmark::kMicrosecond);

int countMoves(int wanted, double step) {
    if (!startPracticing()) return 1;
    Learner learner;
    learner.step = step;
    CALLGRIND_ZERO_STATS;
    for (int moves = 0; moves < wanted; ++moves) {
        Point q;
        while (!learner.next(q)) learner.nextStroke();
        CALLGRIND_TOGGLE_COLLECT;
        move(q);
        CALLGRIND_TOGGLE_COLLECT;
    }
    std::printf("%d practice moves, %g px apart\n", wanted, step);
    stopPenvesta();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if ((argc == 3 || (argc == 5 && std::string(argv[3]) == "--step")) && std::string(argv[1]) == "--moves")
        return countMoves(std::atoi(argv[2]), argc == 5 ? std::atof(argv[4]) : 1.0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
