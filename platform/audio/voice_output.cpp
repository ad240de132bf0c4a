// The voice stream of the audio output: the synthesiser's thread converts
// its samples to the device's format and queues them; the device's callback
// mixes the queue into what the wave player plays.
#include "platform/audio/voice_output.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "platform/audio/audio_output.h"

namespace {

// The queue the callback reads; guarded by queueLock (taken by the callback
// after the wave player's own lock, and never the other way round).
std::mutex queueLock;
std::vector<Uint8> queued;
std::size_t readPosition = 0;
std::uint64_t playing = 0;  // the utterance whose samples count
std::atomic<std::uint64_t> totalQueued{0};
std::atomic<std::uint64_t> totalPlayed{0};

// The converter of the utterance being synthesised, its rate and the device
// format it converts to; guarded by converterLock.
std::mutex converterLock;
SDL_AudioStream* converter = nullptr;
std::uint64_t converterUtterance = 0;
int converterRate = 0;
SDL_AudioSpec converterTarget{};

// Played bytes are dropped from the front once they are a good part of the
// buffer, so a long utterance does not keep its whole past.
constexpr std::size_t kCompactAfter = 64 * 1024;

bool append(std::uint64_t utterance, const Uint8* bytes, std::size_t count) {
    std::lock_guard<std::mutex> lock(queueLock);
    if (utterance != playing) return false;
    if (readPosition == queued.size()) {
        queued.clear();
        readPosition = 0;
    } else if (readPosition > kCompactAfter && readPosition > queued.size() / 2) {
        queued.erase(queued.begin(), queued.begin() + static_cast<std::ptrdiff_t>(readPosition));
        readPosition = 0;
    }
    queued.insert(queued.end(), bytes, bytes + count);
    totalQueued.fetch_add(count);
    return true;
}

bool samePlaying(std::uint64_t utterance) {
    std::lock_guard<std::mutex> lock(queueLock);
    return utterance == playing;
}

bool sameTarget(const SDL_AudioSpec& a, const SDL_AudioSpec& b) {
    return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}

// With converterLock held: a converter for this utterance, rate and device.
bool prepareConverter(std::uint64_t utterance, int rate, const SDL_AudioSpec& target) {
    if (converter && converterRate == rate && sameTarget(converterTarget, target)) {
        if (converterUtterance != utterance) SDL_AudioStreamClear(converter);
    } else {
        if (converter) SDL_FreeAudioStream(converter);
        converter = SDL_NewAudioStream(AUDIO_S16SYS, 1, rate, target.format, target.channels, target.freq);
        converterRate = rate;
        converterTarget = target;
    }
    converterUtterance = utterance;
    return converter != nullptr;
}

// With converterLock held: queues whatever the converter has ready.
bool drainConverter(std::uint64_t utterance) {
    int ready = SDL_AudioStreamAvailable(converter);
    if (ready <= 0) return true;
    std::vector<Uint8> bytes(static_cast<std::size_t>(ready));
    int got = SDL_AudioStreamGet(converter, bytes.data(), ready);
    if (got <= 0) return true;
    return append(utterance, bytes.data(), static_cast<std::size_t>(got));
}

}  // namespace

void startVoiceOutput(std::uint64_t utterance) {
    std::lock_guard<std::mutex> lock(queueLock);
    playing = utterance;
    queued.clear();
    readPosition = 0;
}

bool queueVoiceSamples(std::uint64_t utterance, const std::int16_t* samples, std::size_t count, int rate) {
    if (rate <= 0 || !samePlaying(utterance)) return false;
    SDL_AudioSpec target{};
    if (!openAudioOutput(target)) return false;
    std::lock_guard<std::mutex> lock(converterLock);
    if (!prepareConverter(utterance, rate, target)) return false;
    if (count > 0 && SDL_AudioStreamPut(converter, samples, static_cast<int>(count * sizeof *samples)) != 0)
        return false;
    return drainConverter(utterance);
}

void finishVoiceOutput(std::uint64_t utterance) {
    std::lock_guard<std::mutex> lock(converterLock);
    if (!converter || converterUtterance != utterance) return;
    SDL_AudioStreamFlush(converter);
    drainConverter(utterance);
}

void mixVoiceOutput(Uint8* stream, int length, SDL_AudioFormat format) {
    std::lock_guard<std::mutex> lock(queueLock);
    std::size_t count = std::min(static_cast<std::size_t>(length), queued.size() - readPosition);
    if (count == 0) return;
    SDL_MixAudioFormat(stream, queued.data() + readPosition, format, static_cast<Uint32>(count), SDL_MIX_MAXVOLUME);
    readPosition += count;
    totalPlayed.fetch_add(count);
}

void clearVoiceOutput() {
    {
        std::lock_guard<std::mutex> lock(converterLock);
        if (converter) SDL_FreeAudioStream(converter);
        converter = nullptr;
        converterRate = 0;
    }
    std::lock_guard<std::mutex> lock(queueLock);
    std::vector<Uint8>().swap(queued);
    readPosition = 0;
}

void endVoiceThread() { SDL_TLSCleanup(); }

std::uint64_t voiceBytesQueued() { return totalQueued.load(); }

std::uint64_t voiceBytesPlayed() { return totalPlayed.load(); }

std::size_t voiceBytesWaiting() {
    std::lock_guard<std::mutex> lock(queueLock);
    return queued.size() - readPosition;
}
