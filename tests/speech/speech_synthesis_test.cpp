// The synthesis on the real library: the contour of each tone as a small
// pitch tracker follows it, the readings of a character one after another,
// ü, the neutral tone; and the worker playing into SDL's "dummy" audio
// driver (the real device thread and callback without a sound card): a stop
// or a new request cuts the utterance off, and a thousand requests keep one
// worker and no memory. Skipped when the voice's data is not installed.
#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/voice_output.h"
#include "platform/audio/wave_player_probe.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "platform/speech/speech_probe.h"
#include "platform/unicode.h"
#include "tools/sounds/sound_synth.h"
#include "tools/speech/pitch_track.h"

namespace {

class Synthesis : public ::testing::Test {
protected:
    void SetUp() override {
        rate = speechSampleRate();
        if (rate == 0) GTEST_SKIP() << "no Mandarin voice: espeak-ng-data is not installed (or the build lacks libespeak-ng-dev)";
    }
    ContourShape shapeOf(const char16_t* readings) const {
        return contourShape(voicedPitch(trackPitch(synthesisePinyin(readings), rate)));
    }
    int rate = 0;
};

struct ToneCase {
    const char16_t* syllable;
    const char* contour;
    bool (*fits)(const ContourShape&);
};

bool hasNoDip(const ContourShape& s) { return s.lowestInMiddle > 0.97 * std::min(s.start, s.end); }

// Tone 1 (55) stays level, 2 (35) rises, 3 (214) dips lowest in its middle,
// 4 (51) falls. The voice drifts up a little even on a level tone.
const ToneCase kTones[] = {
    {u"ma1", "level", [](const ContourShape& s) { return s.rise() > 0.93 && s.rise() < 1.12 && hasNoDip(s); }},
    {u"ma2", "rising", [](const ContourShape& s) { return s.rise() > 1.15 && hasNoDip(s); }},
    {u"ma3", "lowest in the middle", [](const ContourShape& s) { return s.lowestInMiddle < 0.95 * std::min(s.start, s.end); }},
    {u"ma4", "falling", [](const ContourShape& s) { return s.rise() < 0.85; }},
};

TEST(PitchTrack, ARateTooLowToTrackGivesNoFrames) {
    for (int rate : {0, 1, 50, 99}) EXPECT_TRUE(trackPitch(std::vector<std::int16_t>(1000, 100), rate).empty()) << rate;
}

TEST_F(Synthesis, EachToneHasItsContour) {
    for (const ToneCase& c : kTones) {
        ContourShape s = shapeOf(c.syllable);
        ASSERT_GT(s.start, 0) << toUtf8(c.syllable) << ": no voiced frames";
        EXPECT_TRUE(c.fits(s)) << toUtf8(c.syllable) << " should be " << c.contour << ": starts at " << s.start
                               << " Hz, lowest in the middle " << s.lowestInMiddle << " Hz, ends at " << s.end << " Hz";
    }
}

TEST_F(Synthesis, NeutralToneIsShortAndLow) {
    const std::vector<std::int16_t> neutral = synthesisePinyin(u"ma5");
    const std::vector<std::int16_t> first = synthesisePinyin(u"ma1");
    EXPECT_LT(neutral.size(), first.size());
    EXPECT_LT(shapeOf(u"ma5").start, shapeOf(u"ma1").start);
}

// Each reading is said on its own (no tone changes across readings) with a
// quarter second of silence between two.
TEST_F(Synthesis, ReadingsComeOneAfterAnotherWithAPause) {
    const std::vector<std::int16_t> all = synthesisePinyin(u"de5, di2, di4");
    std::vector<std::size_t> silences;  // runs of at least a pause of zeros inside the utterance
    std::size_t run = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == 0) {
            ++run;
            continue;
        }
        if (run >= std::size_t(rate / 4) && run < i) silences.push_back(run);
        run = 0;
    }
    EXPECT_EQ(silences.size(), 2u);
    EXPECT_EQ(pinyinPhonemes(u"de5, di2, di4"), "t'@11_| t'i35_| t'i51_|");
}

// What the voice makes of the database's spelling: ü is its "y" (the voice
// would read "u:" as u and a colon), the neutral tone its low "11".
TEST_F(Synthesis, UmlautAndTheNeutralToneAreReadAsWritten) {
    struct Case {
        const char16_t* readings;
        const char* phonemes;
    };
    const Case cases[] = {
        {u"nü3", "n'y214_|"}, {u"lü4", "l'y51_|"}, {u"lüe4", "l'yE51_|"},
        {u"nu:3", "n'y214_|"}, {u"nu3", "n'u214_|"}, {u"de5", "t'@11_|"},
    };
    for (const Case& c : cases) EXPECT_EQ(pinyinPhonemes(c.readings), c.phonemes) << toUtf8(c.readings);
}

// --- The worker and the audio output -------------------------------------------

class Playing : public Synthesis {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Synthesis::SetUp();
        setAudioEnabled(true);
    }
    void TearDown() override {
        shutdownSpeech();
        shutdownAudio();
    }
    static int threads() {
        int n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
        return n;
    }
    static std::size_t heapInUse() { return mallinfo2().uordblks; }
};

TEST_F(Playing, AStopOrANewRequestCutsTheUtteranceOff) {
    speakPinyin(u"shuo1, shui4, yue4, tuo1, shuo4");
    waitUntilSpeechIdle();
    // Synthesis is far quicker than playing: nearly all of it still waits.
    ASSERT_GT(voiceBytesWaiting(), 0u);
    // A numbered sound plays beside it and leaves it alone.
    const std::string sound = (std::filesystem::temp_directory_path() / ("penv_speech_7_" + std::to_string(getpid()) + ".wav")).string();
    const std::vector<std::uint8_t> wav = sounds::wavFile(sounds::synthesise(7));
    std::ofstream(sound, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
    playWaveFile(sound);
    EXPECT_EQ(playingWaveFile(), sound);
    EXPECT_GT(voiceBytesWaiting(), 0u);
    std::filesystem::remove(sound);

    stopSpeech();
    EXPECT_EQ(voiceBytesWaiting(), 0u);
    const std::uint64_t queued = voiceBytesQueued();
    waitUntilSpeechIdle();
    EXPECT_EQ(voiceBytesQueued(), queued);

    speakPinyin(u"shuo1, shui4, yue4, tuo1, shuo4");
    waitUntilSpeechIdle();
    const std::uint64_t beforeShort = voiceBytesQueued();
    speakPinyin(u"ma1");
    waitUntilSpeechIdle();
    // Only the new request's samples wait.
    EXPECT_GT(voiceBytesQueued(), beforeShort);
    EXPECT_LE(voiceBytesWaiting(), voiceBytesQueued() - beforeShort);
}

TEST_F(Playing, AThousandRequestsKeepOneWorkerAndNoMemory) {
    const int before = threads();
    speakPinyin(u"ma1");
    waitUntilSpeechIdle();
    const int running = threads();
    EXPECT_TRUE(speechWorkerRunning());
    const std::size_t heap = heapInUse();

    const char16_t* texts[] = {u"ma1", u"de5, di2, di4", u"nü3", u"hao3, hao4"};
    for (int i = 0; i < 1000; ++i) speakPinyin(texts[i % 4]);
    waitUntilSpeechIdle();
    EXPECT_EQ(threads(), running);
    // What the last request queued stays until it is played; a leak of a
    // kilobyte a request would show.
    EXPECT_LT(heapInUse(), heap + 1024 * 1024);

    shutdownSpeech();
    shutdownAudio();
    EXPECT_FALSE(speechWorkerRunning());
    EXPECT_EQ(threads(), before);
}

}  // namespace
