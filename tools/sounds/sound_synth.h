#pragma once
// The program's short sounds, synthesised from tones: no recordings to ship.
#include <cstdint>
#include <vector>

namespace sounds {

constexpr int kSampleRate = 22050;

// The numbered sounds the program plays: 0 wrong answer, 1 last right answer,
// 2 button press, 6 button release, 7 right answer. Empty for other numbers.
std::vector<std::int16_t> synthesise(int number);

// A complete mono 16-bit PCM WAV file of the samples.
std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t>& samples);

}  // namespace sounds
