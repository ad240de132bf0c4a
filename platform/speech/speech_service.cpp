// The speech service: requests come from the user-interface thread and are
// handed to one worker thread, which loads the voice on its first request
// and synthesises the readings into the audio output's voice stream. Every
// request and every stop takes a new utterance number; the worker drops
// the samples of any older utterance, so a new request cuts the old one off
// at the next block of samples.
#include <atomic>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/audio/voice_output.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "platform/speech/speech_probe.h"
#include "platform/speech/spoken_readings.h"
#include "platform/speech/voice.h"
#include "platform/system.h"
#include "platform/unicode.h"

namespace {

// The pause between two readings of a character.
constexpr int kPauseMs = 250;

std::mutex requestLock;
std::condition_variable wake;
std::condition_variable idle;
std::thread worker;
bool stopping = false;
bool pending = false;
bool busy = false;  // the worker is saying something
std::vector<std::string> pendingReadings;
std::uint64_t pendingUtterance = 0;

std::atomic<std::uint64_t> latestUtterance{0};
std::atomic<bool> voiceMissing{false};

// Hands samples to a sink; between two readings, a pause of silence.
bool synthesiseReadings(const std::vector<std::string>& readings, VoiceSampleSink sink, void* context) {
    const std::vector<std::int16_t> pause(static_cast<std::size_t>(voiceSampleRate() * kPauseMs / 1000), 0);
    for (std::size_t i = 0; i < readings.size(); ++i) {
        if (i > 0 && !sink(pause.data(), pause.size(), context)) return false;
        if (!synthesiseReading(readings[i], sink, context)) return false;
    }
    return true;
}

// The worker's sink: the samples of the utterance that is still the latest.
bool toVoiceOutput(const std::int16_t* samples, std::size_t count, void* context) {
    const std::uint64_t utterance = *static_cast<const std::uint64_t*>(context);
    if (latestUtterance.load() != utterance) return false;
    return queueVoiceSamples(utterance, samples, count, voiceSampleRate());
}

void say(const std::vector<std::string>& readings, std::uint64_t utterance) {
    if (!loadVoice()) {
        voiceMissing.store(true);
        return;
    }
    if (synthesiseReadings(readings, toVoiceOutput, &utterance)) finishVoiceOutput(utterance);
}

void work() {
    std::unique_lock<std::mutex> lock(requestLock);
    for (;;) {
        wake.wait(lock, [] { return pending || stopping; });
        if (stopping) {
            endVoiceThread();
            return;
        }
        std::vector<std::string> readings = std::move(pendingReadings);
        const std::uint64_t utterance = pendingUtterance;
        pending = false;
        busy = true;
        lock.unlock();
        say(readings, utterance);
        lock.lock();
        busy = false;
        if (!pending) idle.notify_all();
    }
}

// A new utterance number: whatever plays or is being synthesised stops.
std::uint64_t silence() {
    const std::uint64_t utterance = latestUtterance.fetch_add(1) + 1;
    startVoiceOutput(utterance);
    return utterance;
}

bool collectSamples(const std::int16_t* samples, std::size_t count, void* context) {
    static_cast<std::vector<std::int16_t>*>(context)->insert(static_cast<std::vector<std::int16_t>*>(context)->end(),
                                                               samples, samples + count);
    return true;
}

}  // namespace

void speakPinyin(std::u16string_view readings) {
    reportProgramEvent("speak", toUtf8(readings));
    if (!audioEnabled()) return;
    std::vector<std::string> spoken = spokenReadings(readings);
    const std::uint64_t utterance = silence();
    if (spoken.empty() || voiceMissing.load()) return;
    {
        std::lock_guard<std::mutex> lock(requestLock);
        pendingReadings = std::move(spoken);
        pendingUtterance = utterance;
        pending = true;
        if (!worker.joinable()) {
            stopping = false;
            worker = std::thread(work);
            // A process that ends without shutdownSpeech still joins the
            // worker before its thread object is destroyed.
            static const int joinedAtExit = std::atexit(shutdownSpeech);
            (void)joinedAtExit;
        }
    }
    wake.notify_one();
}

void stopSpeech() {
    silence();
    std::lock_guard<std::mutex> lock(requestLock);
    pending = false;
    if (!busy) idle.notify_all();
}

bool speechAvailable() { return voiceBuiltIn() && !voiceMissing.load(); }

void shutdownSpeech() {
    stopSpeech();
    {
        std::lock_guard<std::mutex> lock(requestLock);
        stopping = true;
    }
    wake.notify_one();
    if (worker.joinable()) worker.join();
    std::lock_guard<std::mutex> lock(requestLock);
    stopping = false;
}

std::vector<std::int16_t> synthesisePinyin(std::u16string_view readings) {
    std::vector<std::int16_t> samples;
    if (!loadVoice()) return samples;
    synthesiseReadings(spokenReadings(readings), collectSamples, &samples);
    return samples;
}

std::string pinyinPhonemes(std::u16string_view readings) {
    std::string phonemes;
    if (!loadVoice()) return phonemes;
    for (const std::string& reading : spokenReadings(readings))
        phonemes += (phonemes.empty() ? "" : " ") + readingPhonemes(reading);
    return phonemes;
}

int speechSampleRate() { return loadVoice() ? voiceSampleRate() : 0; }

void setSpeechDataPath(const std::string& path) { setVoiceDataPath(path); }

bool speechWorkerRunning() {
    std::lock_guard<std::mutex> lock(requestLock);
    return worker.joinable();
}

void waitUntilSpeechIdle() {
    std::unique_lock<std::mutex> lock(requestLock);
    idle.wait(lock, [] { return !pending && !busy; });
}
