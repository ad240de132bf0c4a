// The audit of a learner with 990 completed characters, most of them due:
// one character completed, one brought back (the learner's files in memory,
// /dev/shm, so that the disk does not hide the audit's own work), and the
// choice of the due characters alone.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "data/character_list.h"
#include "data/learning_list.h"
#include "data/review_refill.h"
#include "data/review_state.h"
#include "data/scores.h"
#include "data/settings.h"
#include "platform/calendar.h"
#include "tests/support/review_bench_state.h"

namespace {

constexpr int kToday = 20500;

struct Learner {
    TempProgramDirectory* dir;
    Learner() {
        setenv("TMPDIR", "/dev/shm", 0);
        dir = new TempProgramDirectory;
        calendar::setVirtualToday(kToday);
        settings::loadSettings();
    }
    void load() {
        writeReviewBenchLearner(*dir, kToday);
        clist::loadCharacterList();
        scores::loadScores();
        review::loadReviews();
        llist::loadLearningList();
    }
};

Learner& learner() {
    static Learner l;
    return l;
}

// state.range(0): 1 with the option on, 0 off (the audit as it always was,
// for comparison: the files it writes are most of the time).
void BM_AuditWith990Completed(benchmark::State& state) {
    settings::setSetting(settings::kReviewCompletedOff, state.range(0) ? 0 : 1);
    for (auto _ : state) {
        state.PauseTiming();
        learner().load();
        state.ResumeTiming();
        llist::AuditLearningList();
    }
    state.counters["back"] = double(review::lastAudit().broughtBack.size());
}
BENCHMARK(BM_AuditWith990Completed)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_ChooseDueOf990Completed(benchmark::State& state) {
    learner().load();
    std::size_t due = 0;
    for (auto _ : state) due = review::dueCharacters(kToday).size();
    state.counters["due"] = double(due);
}
BENCHMARK(BM_ChooseDueOf990Completed)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
