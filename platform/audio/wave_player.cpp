// Asynchronous wave playback through SDL2's audio callback: the request
// decodes and converts the file to the device's format on the caller's
// thread, then hands the samples to the callback, which plays them out.
#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/wave_player_probe.h"
#include "platform/sound.h"

namespace {

// What the callback plays; guarded by samplesLock, which the callback takes
// too, so a new request can swap the buffer while the device runs.
struct Playback {
    std::vector<Uint8> samples;
    std::size_t position = 0;
    std::string path;
};

std::mutex samplesLock;
Playback playback;

// The device; guarded by deviceLock. Closing the device waits for the
// callback, so samplesLock is never held while opening or closing.
std::mutex deviceLock;
SDL_AudioDeviceID device = 0;
SDL_AudioSpec deviceSpec{};
bool subsystemStarted = false;
bool deviceFailed = false;  // no output to be had: requests stay silent until shutdownAudio

std::atomic<bool> enabled{true};

void fillFromPlayback(void*, Uint8* stream, int length) {
    std::lock_guard<std::mutex> lock(samplesLock);
    std::size_t wanted = static_cast<std::size_t>(length);
    std::size_t left = playback.samples.size() - playback.position;
    std::size_t copied = std::min(wanted, left);
    if (copied) std::memcpy(stream, playback.samples.data() + playback.position, copied);
    std::memset(stream + copied, deviceSpec.silence, wanted - copied);
    playback.position += copied;
    mixVoiceOutput(stream, length, deviceSpec.format);
}

bool openDevice() {
    std::lock_guard<std::mutex> lock(deviceLock);
    if (device) return true;
    if (deviceFailed) return false;
    deviceFailed = true;  // until the device is open
    if (!subsystemStarted) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        subsystemStarted = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = fillFromPlayback;
    SDL_AudioSpec obtained{};
    SDL_AudioDeviceID opened = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (opened == 0) return false;
    {
        std::lock_guard<std::mutex> samples(samplesLock);
        deviceSpec = obtained;
    }
    device = opened;
    deviceFailed = false;
    SDL_PauseAudioDevice(device, 0);
    return true;
}

SDL_AudioSpec currentDeviceSpec() {
    std::lock_guard<std::mutex> lock(samplesLock);
    return deviceSpec;
}

// The file's samples in the device's format; empty when the file is missing
// or not a wave file SDL can read.
std::vector<Uint8> decodeWave(const std::string& path, const SDL_AudioSpec& target) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) return {};
    std::vector<Uint8> samples;
    SDL_AudioCVT conversion;
    int needed = SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, target.format,
                                   target.channels, target.freq);
    if (needed == 0) {
        samples.assign(data, data + length);
    } else if (needed > 0 && conversion.len_mult > 0 &&
               length <= static_cast<Uint32>(INT32_MAX / conversion.len_mult)) {
        samples.resize(static_cast<std::size_t>(length) * static_cast<std::size_t>(conversion.len_mult));
        std::memcpy(samples.data(), data, length);
        conversion.buf = samples.data();
        conversion.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&conversion) == 0) {
            samples.resize(static_cast<std::size_t>(conversion.len_cvt));
        } else {
            samples.clear();
        }
    }
    SDL_FreeWAV(data);
    return samples;
}

void replacePlayback(std::vector<Uint8> samples, const std::string& path) {
    std::lock_guard<std::mutex> lock(samplesLock);
    playback.samples.swap(samples);
    playback.position = 0;
    playback.path = playback.samples.empty() ? std::string() : path;
    // The old buffer is freed when `samples` goes out of scope, after the
    // lock is released: never inside the callback's way for long.
}

}  // namespace

void playWaveFile(const std::string& path) {
    if (!enabled.load()) return;
    if (!openDevice()) return;
    // A missing or unreadable file stops the current sound and plays nothing.
    replacePlayback(decodeWave(path, currentDeviceSpec()), path);
}

bool openAudioOutput(SDL_AudioSpec& spec) {
    if (!enabled.load() || !openDevice()) return false;
    spec = currentDeviceSpec();
    return true;
}

void setAudioEnabled(bool on) {
    enabled.store(on);
    if (!on) {
        replacePlayback({}, {});
        clearVoiceOutput();
    }
}

bool audioEnabled() { return enabled.load(); }

void shutdownAudio() {
    std::lock_guard<std::mutex> lock(deviceLock);
    if (device) SDL_CloseAudioDevice(device);  // waits for the callback to finish
    device = 0;
    if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted = false;
    deviceFailed = false;
    replacePlayback({}, {});
    clearVoiceOutput();
}

std::string playingWaveFile() {
    std::lock_guard<std::mutex> lock(samplesLock);
    return playback.position < playback.samples.size() ? playback.path : std::string();
}

bool audioDeviceOpen() {
    std::lock_guard<std::mutex> lock(deviceLock);
    return device != 0;
}
