// Wave playback on SDL's "dummy" audio driver, which runs the real device
// thread and callback without a sound card.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/audio/wave_player_probe.h"
#include "platform/sound.h"

namespace {

namespace fs = std::filesystem;

void putU32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void putU16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putTag(std::vector<std::uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// An 8-bit mono PCM wave of the given length: a quiet square wave.
std::vector<std::uint8_t> waveBytes(int rate, int seconds) {
    std::uint32_t samples = static_cast<std::uint32_t>(rate * seconds);
    std::vector<std::uint8_t> b;
    putTag(b, "RIFF");
    putU32(b, 36 + samples);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    putU32(b, 16);
    putU16(b, 1);      // PCM
    putU16(b, 1);      // mono
    putU32(b, static_cast<std::uint32_t>(rate));
    putU32(b, static_cast<std::uint32_t>(rate));  // bytes per second
    putU16(b, 1);      // block align
    putU16(b, 8);      // bits per sample
    putTag(b, "data");
    putU32(b, samples);
    for (std::uint32_t i = 0; i < samples; ++i) b.push_back((i / 20) % 2 ? 0x90 : 0x70);
    return b;
}

class WavePlayer : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        directory = fs::temp_directory_path() / ("penv_audio_" + std::to_string(::getpid()));
        fs::create_directories(directory);
        setAudioEnabled(true);
    }
    void TearDown() override {
        shutdownAudio();
        fs::remove_all(directory);
    }
    std::string file(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::string path = (directory / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // Long enough that it cannot end while a test looks at it.
    std::string longWave(const std::string& name) { return file(name, waveBytes(8000, 20)); }
    fs::path directory;
};

TEST_F(WavePlayer, PlaysAValidFile) {
    std::string path = longWave("7.wav");
    playWaveFile(path);
    EXPECT_TRUE(audioDeviceOpen());
    EXPECT_EQ(playingWaveFile(), path);
}

TEST_F(WavePlayer, ANewRequestReplacesThePlayingSound) {
    std::string first = longWave("2.wav");
    std::string second = longWave("6.wav");
    playWaveFile(first);
    playWaveFile(second);
    EXPECT_EQ(playingWaveFile(), second);
    // Many quick replacements while the device thread keeps reading.
    for (int i = 0; i < 9; ++i) playWaveFile(i % 2 ? second : first);
    EXPECT_EQ(playingWaveFile(), first);
}

TEST_F(WavePlayer, MissingAndBrokenFilesAreSilent) {
    std::string good = file("1.wav", waveBytes(8000, 2));  // only needs to be playing before
    std::vector<std::uint8_t> wave = waveBytes(8000, 1);
    std::vector<std::uint8_t> truncated(wave.begin(), wave.begin() + 30);
    std::vector<std::uint8_t> badFormat = wave;
    badFormat[20] = 0x55;  // an unknown encoding
    std::vector<std::uint8_t> hugeChunk = wave;
    for (int i = 0; i < 4; ++i) hugeChunk[40 + i] = 0xFF;  // data size past the end
    const std::string broken[] = {
        (directory / "missing.wav").string(),
        file("empty.wav", {}),
        file("text.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'}),
        file("truncated.wav", truncated),
        file("format.wav", badFormat),
        directory.string(),
    };
    for (const std::string& path : broken) {
        playWaveFile(good);
        playWaveFile(path);  // returns, stops the sound before, plays nothing
        EXPECT_EQ(playingWaveFile(), "") << path;
    }
    // A data chunk that claims more than the file holds plays what is there
    // or nothing, but never reads past the end.
    playWaveFile(file("huge.wav", hugeChunk));
}

TEST_F(WavePlayer, DisabledAudioIgnoresRequests) {
    setAudioEnabled(false);
    playWaveFile(longWave("0.wav"));
    EXPECT_EQ(playingWaveFile(), "");
    EXPECT_FALSE(audioDeviceOpen());
    setAudioEnabled(true);
    std::string path = longWave("0.wav");
    playWaveFile(path);
    EXPECT_EQ(playingWaveFile(), path);
    setAudioEnabled(false);  // also silences what plays
    EXPECT_EQ(playingWaveFile(), "");
}

TEST_F(WavePlayer, NoAudioOutputIsSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string path = longWave("2.wav");
    playWaveFile(path);
    playWaveFile(path);  // no second attempt at the device, no error
    EXPECT_FALSE(audioDeviceOpen());
    EXPECT_EQ(playingWaveFile(), "");
    shutdownAudio();  // forgets the failure
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    playWaveFile(path);
    EXPECT_EQ(playingWaveFile(), path);
}

TEST_F(WavePlayer, ShutdownAndPlayAgain) {
    std::string path = longWave("7.wav");
    playWaveFile(path);
    shutdownAudio();
    EXPECT_FALSE(audioDeviceOpen());
    EXPECT_EQ(playingWaveFile(), "");
    playWaveFile(path);
    EXPECT_EQ(playingWaveFile(), path);
}

}  // namespace
