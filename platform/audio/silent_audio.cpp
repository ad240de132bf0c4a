// The audio output of a program that plays nothing: the script driver, which
// switches the output off at its start and only reports what would be
// played. It keeps the switch and answers like the real output switched off,
// without SDL2 and its sound servers loaded into every scripted run.
#include <atomic>

#include "platform/audio/voice_output.h"
#include "platform/audio/wave_player_probe.h"
#include "platform/sound.h"

namespace {
std::atomic<bool> enabled{true};
}  // namespace

void playWaveFile(const std::string&) {}
void setAudioEnabled(bool on) { enabled.store(on); }
bool audioEnabled() { return enabled.load(); }
void shutdownAudio() {}

std::string playingWaveFile() { return {}; }
bool audioDeviceOpen() { return false; }

void startVoiceOutput(std::uint64_t) {}
bool queueVoiceSamples(std::uint64_t, const std::int16_t*, std::size_t, int) { return false; }
void finishVoiceOutput(std::uint64_t) {}
void endVoiceThread() {}
std::uint64_t voiceBytesQueued() { return 0; }
std::uint64_t voiceBytesPlayed() { return 0; }
std::size_t voiceBytesWaiting() { return 0; }
