#include "tools/sounds/sound_synth.h"

#include <algorithm>
#include <cmath>

namespace sounds {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// One note: a sine with a few harmonics (weights per harmonic), a short
// attack against clicks and an exponential decay, ending in silence.
struct Note {
    double start;      // seconds
    double length;     // seconds
    double frequency;  // Hz at the start
    double glide;      // frequency factor reached at the end (1 = steady)
    double volume;     // 0..1 of full scale
    double decay;      // decay rate, 1/s
    std::vector<double> harmonics;
};

std::vector<std::int16_t> render(const std::vector<Note>& notes) {
    double total = 0;
    for (const Note& n : notes) total = std::max(total, n.start + n.length);
    std::vector<double> mix(static_cast<std::size_t>(total * kSampleRate) + 1, 0.0);
    for (const Note& n : notes) {
        auto first = static_cast<std::size_t>(n.start * kSampleRate);
        auto count = static_cast<std::size_t>(n.length * kSampleRate);
        double phase = 0;
        for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
            double t = static_cast<double>(i) / kSampleRate;
            double progress = t / n.length;
            phase += kTwoPi * n.frequency * std::pow(n.glide, progress) / kSampleRate;
            double attack = std::min(1.0, t / 0.003);
            double release = std::min(1.0, (n.length - t) / 0.01);  // fade to zero at the end
            double envelope = n.volume * attack * release * std::exp(-n.decay * t);
            double value = 0;
            for (std::size_t h = 0; h < n.harmonics.size(); ++h) value += n.harmonics[h] * std::sin(phase * (h + 1));
            mix[first + i] += envelope * value;
        }
    }
    std::vector<std::int16_t> samples;
    for (double v : mix) samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000)));
    return samples;
}

// Little-endian field of `bytes` bytes at `at`.
void put(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out[at + k] = static_cast<std::uint8_t>(value >> (8 * k));
}

void put(std::vector<std::uint8_t>& out, std::size_t at, const char (&tag)[5]) {
    for (int k = 0; k < 4; ++k) out[at + k] = static_cast<std::uint8_t>(tag[k]);
}

}  // namespace

std::vector<std::int16_t> synthesise(int number) {
    const std::vector<double> bell{1.0, 0.35, 0.12};
    const std::vector<double> reed{1.0, 0.0, 0.3, 0.0, 0.15};
    const std::vector<double> pure{1.0};
    switch (number) {
        case 0:  // wrong answer: a low falling two-note "uh-oh"
            return render({{0.00, 0.14, 330, 0.97, 0.45, 6, reed}, {0.14, 0.20, 247, 0.94, 0.45, 7, reed}});
        case 1:  // last right answer: a rising major arpeggio that rings out
            return render({{0.00, 0.10, 523.25, 1, 0.35, 8, bell},
                           {0.07, 0.10, 659.26, 1, 0.35, 8, bell},
                           {0.14, 0.10, 783.99, 1, 0.35, 8, bell},
                           {0.21, 0.17, 1046.5, 1, 0.40, 9, bell}});
        case 2:  // button press: a short falling tick
            return render({{0.00, 0.035, 1400, 0.65, 0.50, 60, pure}});
        case 6:  // button release: a lighter rising tick
            return render({{0.00, 0.025, 1800, 1.3, 0.30, 80, pure}});
        case 7:  // right answer: a bright two-note chime
            return render({{0.00, 0.09, 659.26, 1, 0.40, 10, bell}, {0.08, 0.17, 987.77, 1, 0.40, 9, bell}});
        default:
            return {};
    }
}

std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t>& samples) {
    auto dataBytes = static_cast<std::uint32_t>(2 * samples.size());
    std::vector<std::uint8_t> out(44 + dataBytes);
    put(out, 0, "RIFF");
    put(out, 4, 36 + dataBytes, 4);
    put(out, 8, "WAVE");
    put(out, 12, "fmt ");
    put(out, 16, 16, 4);               // fmt chunk size
    put(out, 20, 1, 2);                // PCM
    put(out, 22, 1, 2);                // mono
    put(out, 24, kSampleRate, 4);
    put(out, 28, kSampleRate * 2, 4);  // bytes per second
    put(out, 32, 2, 2);                // block align
    put(out, 34, 16, 2);               // bits per sample
    put(out, 36, "data");
    put(out, 40, dataBytes, 4);
    for (std::size_t i = 0; i < samples.size(); ++i) put(out, 44 + 2 * i, static_cast<std::uint16_t>(samples[i]), 2);
    return out;
}

}  // namespace sounds
