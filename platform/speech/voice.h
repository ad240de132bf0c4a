#pragma once
// The synthesiser's Mandarin voice. The library is not reentrant: every
// function here serialises on one lock, so the speech worker and a caller of
// synthesisePinyin (tests, the documentation tool) may share it.
#include <cstddef>
#include <cstdint>
#include <string>

// Takes mono 16-bit samples at voiceSampleRate(); returns false to stop the
// synthesis.
using VoiceSampleSink = bool (*)(const std::int16_t* samples, std::size_t count, void* context);

// Whether the program was built with the synthesiser.
bool voiceBuiltIn();
// Loads the voice on the first call; later calls give the first result. On
// failure one line on standard error says why.
bool loadVoice();
// 0 until the voice is loaded.
int voiceSampleRate();
// Synthesises one reading spelled for the voice ("ma3", "nv3"). False when
// the voice is not loaded or the sink stopped it.
bool synthesiseReading(const std::string& reading, VoiceSampleSink sink, void* context);
// The voice's phonemes for one reading ("n'y214_|" for "nv3"); empty when
// the voice is not loaded.
std::string readingPhonemes(const std::string& reading);
// Where the voice's data is looked for; only before the voice loads ("" = the
// library's own place).
void setVoiceDataPath(const std::string& path);
