// The generated sound files: valid PCM WAV, short, clean at both ends, and
// each clearly unlike the others.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/program_files.h"

namespace {

// Loads numbered WAV files from the program's res folder, decodes each into a rate and a run of
// signed samples, and measures the result. Both tests rest on readWave, which checks the header
// field by field but lets the test go on with whatever was decoded. One test judges each sound
// alone by length, peak and end samples, the other compares them in pairs. No samples are kept
// between tests.
struct Wave {
    int rate = 0;
    std::vector<std::int16_t> samples;
};

// Starts at the highest byte and shifts down: 44 AC 00 00 gives 0xAC44, or 44100. at + bytes must
// not pass the end of b.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = v << 8 | b[at + k];
    return v;
}

// Parses a mono 16-bit PCM WAV file; fails the test on anything else.
Wave readWave(int number) {
    std::vector<std::uint8_t> b;
    std::string path = std::string(PENV_APP_DIR) + "/res/" + std::to_string(number) + ".wav";
    EXPECT_TRUE(readWholeFile(path, b)) << path;
    Wave w;
    // The header reads below reach byte 43, so a shorter file returns early with rate 0 and no
    // samples.
    if (b.size() < 44) {
        ADD_FAILURE() << path << " is too short";
        return w;
    }
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // The RIFF size leaves out its own first 8 bytes.
    EXPECT_EQ(le(b, 4, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le(b, 20, 2), 1u);   // PCM
    EXPECT_EQ(le(b, 22, 2), 1u);   // mono
    EXPECT_EQ(le(b, 34, 2), 16u);  // bits
    w.rate = static_cast<int>(le(b, 24, 4));
    EXPECT_EQ(le(b, 28, 4), static_cast<std::uint32_t>(w.rate * 2));
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    std::uint32_t bytes = le(b, 40, 4);
    // The data must run to the end of the file, with no chunk after it.
    EXPECT_EQ(bytes + 44, b.size());
    for (std::size_t at = 44; at + 1 < b.size(); at += 2) w.samples.push_back(static_cast<std::int16_t>(le(b, at, 2)));
    return w;
}

double seconds(const Wave& w) { return static_cast<double>(w.samples.size()) / w.rate; }

// Zero crossings per second: a rough pitch that tells the sounds apart.
double crossingsPerSecond(const Wave& w) {
    int crossings = 0;
    // Zero counts as positive, so -1 to 0 is a crossing and 0 to 5 is none. A pure tone crosses
    // twice per cycle: 440 Hz gives about 880.
    for (std::size_t i = 1; i < w.samples.size(); ++i)
        crossings += (w.samples[i - 1] < 0) != (w.samples[i] < 0);
    return crossings / seconds(w);
}

const int kNumbers[] = {0, 1, 2, 6, 7};

TEST(SoundFiles, AreShortCleanPcmWaves) {
    for (int number : kNumbers) {
        SCOPED_TRACE(number);
        Wave w = readWave(number);
        // A rate of 0 ends the test here, before seconds() divides by it.
        ASSERT_GT(w.rate, 8000);
        EXPECT_GT(seconds(w), 0.015);
        EXPECT_LT(seconds(w), 0.4);
        int peak = 0;
        for (std::int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 32767 / 5);   // clearly audible
        EXPECT_LT(peak, 32767);       // never clipped
        EXPECT_LT(std::abs(w.samples.front()), 330);  // starts and ends without a click
        EXPECT_LT(std::abs(w.samples.back()), 330);
    }
}

TEST(SoundFiles, AreClearlyDistinct) {
    for (int a : kNumbers) {
        for (int b : kNumbers) {
            // Takes each unordered pair once: ten pairs from five numbers.
            if (a >= b) continue;
            SCOPED_TRACE(testing::Message() << a << " and " << b);
            Wave wa = readWave(a), wb = readWave(b);
            double lengthApart = std::abs(seconds(wa) - seconds(wb));
            double pitchRatio = crossingsPerSecond(wa) / crossingsPerSecond(wb);
            // One difference is enough. 0.8 is 1 / 1.25, so it does not matter which sound of the
            // pair comes first.
            EXPECT_TRUE(lengthApart > 0.03 || pitchRatio > 1.25 || pitchRatio < 0.8)
                << lengthApart << " s apart, pitch ratio " << pitchRatio;
        }
    }
}

}  // namespace
