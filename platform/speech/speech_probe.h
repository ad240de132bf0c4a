#pragma once
// What the speech service does, for tests, benchmarks and the tool that
// writes the documentation's samples.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The samples speakPinyin would play for these readings (mono 16-bit at
// speechSampleRate(), pauses included), synthesised on the calling thread;
// empty when there is no voice.
std::vector<std::int16_t> synthesisePinyin(std::u16string_view readings);
// The voice's phonemes for each reading, separated by blanks: what it makes
// of the spelling it is given ("nü3" -> "n'y214_|").
std::string pinyinPhonemes(std::u16string_view readings);
// The voice's sample rate; loads the voice. 0 when there is none.
int speechSampleRate();
// Where the voice's data is looked for, before the voice loads ("" = the
// library's own place).
void setSpeechDataPath(const std::string& path);
// Whether the worker thread is running.
bool speechWorkerRunning();
// Waits until the worker has nothing left to synthesise (what it made may
// still be playing).
void waitUntilSpeechIdle();
