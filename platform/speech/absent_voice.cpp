// The program built without the synthesiser: there is no voice, and the
// controls that speak stay greyed or silent.
#include "platform/program_identity.h"
#include "platform/speech/voice.h"

bool voiceBuiltIn() { return false; }

bool loadVoice() {
    static const bool reported = [] {
        sayOnStandardError("no spoken pinyin: built without libespeak-ng");
        return true;
    }();
    return !reported;
}

int voiceSampleRate() { return 0; }

bool synthesiseReading(const std::string&, VoiceSampleSink, void*) { return false; }

std::string readingPhonemes(const std::string&) { return {}; }

void setVoiceDataPath(const std::string&) {}
