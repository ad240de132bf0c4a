// The voice of a program that plays nothing (the script driver): it keeps
// the audio output switched off, so the voice is never loaded; built in or
// not as the real program is, so that what the learner can choose (Speak
// Pinyin) is the same.
#include "platform/speech/voice.h"

#ifndef PENV_VOICE_BUILT_IN
#define PENV_VOICE_BUILT_IN 0
#endif

bool voiceBuiltIn() { return PENV_VOICE_BUILT_IN != 0; }
bool loadVoice() { return false; }
int voiceSampleRate() { return 0; }
bool synthesiseReading(const std::string&, VoiceSampleSink, void*) { return false; }
std::string readingPhonemes(const std::string&) { return {}; }
void setVoiceDataPath(const std::string&) {}
