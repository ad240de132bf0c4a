// Without the voice's data speech is simply absent: one line on standard
// error, nothing queued for the audio output, and the controls that speak
// are greyed (speechAvailable). The voice loads once per process, so this
// test has a program of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/audio/voice_output.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "platform/speech/speech_probe.h"
#include "tests/support/temp_directory.h"

TEST(MissingVoice, SpeechIsAbsentWithOneLineOnStandardError) {
    TempProgramDirectory emptyData;
    setSpeechDataPath(emptyData.path);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setAudioEnabled(true);

    testing::internal::CaptureStderr();
    speakPinyin(u"ma1");
    waitUntilSpeechIdle();
    speakPinyin(u"de5, di2, di4");
    waitUntilSpeechIdle();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("no spoken pinyin"), std::string::npos) << err;
    EXPECT_FALSE(speechAvailable());
    EXPECT_EQ(voiceBytesQueued(), 0u);
    EXPECT_TRUE(synthesisePinyin(u"ma1").empty());
    shutdownSpeech();
    shutdownAudio();
}
