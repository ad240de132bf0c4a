// Spoken pinyin on the real voice, into SDL's "dummy" audio driver (the real
// device thread and callback, paced like a sound card, without one):
// - the time from a tap's request to the first samples queued for the audio
//   device and to the first samples its callback takes, for one syllable and
//   for a character with three readings;
// - the user-interface thread's CPU time per request (the CPU column);
// - what the first request costs: loading the voice, and the memory the
//   voice adds (measured once, before the benchmarks, as counters of
//   BM_VoiceLoad).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "platform/audio/audio_output.h"
#include "platform/audio/voice_output.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "platform/speech/speech_probe.h"

namespace {

using Clock = std::chrono::steady_clock;

struct FirstRequest {
    double queuedMs = 0;
    double playedMs = 0;
    double heapKiB = 0;
    double residentKiB = 0;
} gFirst;

double residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

double heapKiB() {
    struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1024.0;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits (spinning) until the counter moves past `before`; the time it took,
// or -1 when it did not move within five seconds (no voice).
template <typename Counter>
double untilMoved(Counter counter, std::uint64_t before, Clock::time_point start) {
    while (counter() == before) {
        if (msSince(start) > 5000) return -1;
        std::this_thread::yield();
    }
    return msSince(start);
}

// The first request of the run: the worker starts and loads the voice.
void measureFirstRequest() {
    SDL_AudioSpec spec{};
    openAudioOutput(spec);  // the device is not the voice's cost
    const double heap = heapKiB();
    const double resident = residentKiB();
    const std::uint64_t played = voiceBytesPlayed();
    const Clock::time_point start = Clock::now();
    speakPinyin(u"ma1");
    gFirst.queuedMs = untilMoved(voiceBytesQueued, 0, start);
    gFirst.playedMs = untilMoved(voiceBytesPlayed, played, start);
    waitUntilSpeechIdle();
    stopSpeech();
    gFirst.heapKiB = heapKiB() - heap;
    gFirst.residentKiB = residentKiB() - resident;
}

void BM_VoiceLoad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(speechSampleRate());
    state.counters["first_request_queued_ms"] = gFirst.queuedMs;
    state.counters["first_request_played_ms"] = gFirst.playedMs;
    state.counters["voice_heap_KiB"] = gFirst.heapKiB;
    state.counters["voice_resident_KiB"] = gFirst.residentKiB;
}
BENCHMARK(BM_VoiceLoad)->Iterations(1);

// Tap to first sample with the voice loaded. Manual time: queued; counter:
// taken by the device's callback.
void tapToFirstSample(benchmark::State& state, const char16_t* readings) {
    if (speechSampleRate() == 0) {
        state.SkipWithError("no Mandarin voice (espeak-ng-data)");
        return;
    }
    double played = 0;
    for (auto _ : state) {
        stopSpeech();
        waitUntilSpeechIdle();
        const std::uint64_t queued = voiceBytesQueued();
        const std::uint64_t taken = voiceBytesPlayed();
        const Clock::time_point start = Clock::now();
        speakPinyin(readings);
        state.SetIterationTime(untilMoved(voiceBytesQueued, queued, start) / 1000.0);
        played += untilMoved(voiceBytesPlayed, taken, start);
    }
    stopSpeech();
    state.counters["to_callback_ms"] = benchmark::Counter(played, benchmark::Counter::kAvgIterations);
}
void BM_TapToFirstSample_OneSyllable(benchmark::State& state) { tapToFirstSample(state, u"ma1"); }
void BM_TapToFirstSample_ThreeReadings(benchmark::State& state) { tapToFirstSample(state, u"de5, di2, di4"); }
BENCHMARK(BM_TapToFirstSample_OneSyllable)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TapToFirstSample_ThreeReadings)->UseManualTime()->Unit(benchmark::kMillisecond);

// What a request costs the user-interface thread (the CPU column): the
// requests follow one another faster than the worker takes them.
void BM_RequestOnTheInterfaceThread(benchmark::State& state) {
    const char16_t* texts[] = {u"ma1", u"de5, di2, di4", u"nü3", u"hao3, hao4"};
    std::size_t i = 0;
    for (auto _ : state) speakPinyin(texts[i++ % 4]);
    waitUntilSpeechIdle();
    stopSpeech();
}
BENCHMARK(BM_RequestOnTheInterfaceThread)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setAudioEnabled(true);
    measureFirstRequest();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shutdownSpeech();
    shutdownAudio();
    return 0;
}
