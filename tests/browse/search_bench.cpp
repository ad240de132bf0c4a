// The ranking search, plain procedure against the fast one, on the real
// database: search texts of 3, 10, 30 and 99 units, by meaning and by pinyin.
// After the runs the speed-up of each pair is printed (from CPU time, which a
// busy machine disturbs less than the clock).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "browse/ranking_search.h"
#include "tests/browse/real_database.h"
#include "tests/browse/reference_ranking.h"

namespace {

// Pieces of stored texts one after the other, with some capitals: what a
// learner pasting text would search for.
std::u16string searchText(SearchField field, int length) {
    const SearchTable& table = realSearchTable();
    std::u16string text;
    for (std::size_t e = 499; static_cast<int>(text.size()) < length; e += 37)
        text += std::u16string(searchedText(table.entries[e % table.entries.size()], field)) + u" ";
    text.resize(static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < text.size(); i += 4)
        if (text[i] >= u'a' && text[i] <= u'z') text[i] = static_cast<char16_t>(text[i] - 32);
    return text;
}

SearchField fieldOf(const benchmark::State& state) {
    return state.range(1) == 0 ? SearchField::meaning : SearchField::pinyin;
}

void BM_PlainRanking(benchmark::State& state) {
    const SearchTable& table = realSearchTable();
    const std::u16string text = searchText(fieldOf(state), static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(referenceRanking(table.entries, fieldOf(state), text));
}

void BM_FastRanking(benchmark::State& state) {
    const SearchTable& table = realSearchTable();
    const std::u16string text = searchText(fieldOf(state), static_cast<int>(state.range(0)));
    if (rankEntries(rankingIndex(table, fieldOf(state)), text) != referenceRanking(table.entries, fieldOf(state), text))
        state.SkipWithError("the fast ranking differs from the plain procedure");
    for (auto _ : state) benchmark::DoNotOptimize(rankEntries(rankingIndex(table, fieldOf(state)), text));
}

// Field 0 meaning, 1 pinyin.
void textSizes(benchmark::internal::Benchmark* b) {
    for (int field : {0, 1})
        for (int length : {3, 10, 30, 99}) b->Args({length, field});
}
BENCHMARK(BM_PlainRanking)->Apply(textSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FastRanking)->Apply(textSizes)->Unit(benchmark::kMicrosecond);

void BM_BuildSearchTable(benchmark::State& state) {
    realSearchTable();
    for (auto _ : state) benchmark::DoNotOptimize(buildSearchTable());
}
BENCHMARK(BM_BuildSearchTable)->Unit(benchmark::kMicrosecond);

// Remembers each run's time by its arguments, to print the speed-ups.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // (field, units) -> CPU time
    std::map<std::pair<int, int>, double> plain, fast;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // The arguments read "units/field".
            const std::string& args = run.run_name.args;
            const std::size_t slash = args.find('/');
            if (slash == std::string::npos) continue;
            const std::pair<int, int> key{std::stoi(args.substr(slash + 1)), std::stoi(args.substr(0, slash))};
            const std::string& name = run.run_name.function_name;
            if (name == "BM_PlainRanking") plain[key] = run.GetAdjustedCPUTime();
            if (name == "BM_FastRanking") fast[key] = run.GetAdjustedCPUTime();
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nspeed-up of the fast ranking (plain CPU time / fast CPU time)\n");
    for (const auto& [key, fastTime] : reporter.fast) {
        auto plainTime = reporter.plain.find(key);
        if (plainTime == reporter.plain.end() || fastTime <= 0) continue;
        std::printf("  %-8s %3d units %8.1f x\n", key.first == 0 ? "meaning" : "pinyin", key.second,
                    plainTime->second / fastTime);
    }
    benchmark::Shutdown();
    return 0;
}
