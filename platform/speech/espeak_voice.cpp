// The Mandarin voice of libespeak-ng ("cmn-latn-pinyin"), which reads
// numbered pinyin and gives each tone its contour. Synthesis runs in the
// library's synchronous mode: its callback hands over each block of samples
// on the calling thread. (Setting the library up starts one idle thread of
// its own for its asynchronous mode; it stays until the process ends.)
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <atomic>
#include <mutex>

#include "platform/program_identity.h"
#include "platform/speech/voice.h"

namespace {

constexpr char kVoiceName[] = "cmn-latn-pinyin";
// Samples come in blocks of this many milliseconds: the first one reaches
// the audio output soon after the request.
constexpr int kBlockMs = 20;
// Words per minute: slower than the voice's 175, so that a learner hears
// each contour whole.
constexpr int kWordsPerMinute = 130;
// The voice's pitch range, 0 to 100 (50 by default): at its widest the four
// contours stand furthest apart (a rising tone rises by a quarter instead of
// a tenth, a falling one falls by a third).
constexpr int kPitchRange = 100;

enum class VoiceState { NotLoaded, Loaded, Missing };

std::mutex voiceLock;
VoiceState state = VoiceState::NotLoaded;
std::atomic<int> sampleRate{0};  // read by the sinks inside a synthesis
std::string dataPath;
// The sink of the synthesis under way (voiceLock held).
VoiceSampleSink currentSink = nullptr;
void* currentContext = nullptr;
bool stopped = false;

int onSamples(short* samples, int count, espeak_EVENT*) {
    if (!samples || count <= 0 || !currentSink) return 0;
    if (!currentSink(samples, static_cast<std::size_t>(count), currentContext)) {
        stopped = true;
        return 1;  // ends the synthesis
    }
    return 0;
}

void reportMissing(const char* what, espeak_ng_STATUS status) {
    char message[160] = "";
    espeak_ng_GetStatusCodeMessage(status, message, sizeof message);
    sayOnStandardError("no spoken pinyin: %s (%s); is espeak-ng-data installed?", what, message);
}

// The library is set up once per process: it cannot be set up again after
// it was ended, so the voice stays loaded until the process ends.
bool loadWithLockHeld() {
    state = VoiceState::Missing;
    espeak_ng_InitializePath(dataPath.empty() ? nullptr : dataPath.c_str());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK) {
        reportMissing("the synthesiser's data cannot be read", status);
        return false;
    }
    status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, kBlockMs, nullptr);
    if (status == ENS_OK) status = espeak_ng_SetVoiceByName(kVoiceName);
    if (status != ENS_OK) {
        reportMissing("the Mandarin voice cannot be loaded", status);
        return false;
    }
    espeak_SetSynthCallback(onSamples);
    espeak_ng_SetParameter(espeakRATE, kWordsPerMinute, 0);
    espeak_ng_SetParameter(espeakRANGE, kPitchRange, 0);
    sampleRate.store(espeak_ng_GetSampleRate());
    state = VoiceState::Loaded;
    return true;
}

}  // namespace

bool voiceBuiltIn() { return true; }

bool loadVoice() {
    std::lock_guard<std::mutex> lock(voiceLock);
    if (state != VoiceState::NotLoaded) return state == VoiceState::Loaded;
    return loadWithLockHeld();
}

int voiceSampleRate() { return sampleRate.load(); }

bool synthesiseReading(const std::string& reading, VoiceSampleSink sink, void* context) {
    std::lock_guard<std::mutex> lock(voiceLock);
    if (state != VoiceState::Loaded) return false;
    currentSink = sink;
    currentContext = context;
    stopped = false;
    espeak_ng_STATUS status = espeak_ng_Synthesize(reading.c_str(), reading.size() + 1, 0, POS_CHARACTER, 0,
                                                   espeakCHARS_UTF8, nullptr, nullptr);
    currentSink = nullptr;
    currentContext = nullptr;
    return status == ENS_OK && !stopped;
}

std::string readingPhonemes(const std::string& reading) {
    std::lock_guard<std::mutex> lock(voiceLock);
    if (state != VoiceState::Loaded) return {};
    const void* text = reading.c_str();
    const char* phonemes = espeak_TextToPhonemes(&text, espeakCHARS_UTF8, 0);
    return phonemes ? phonemes : "";
}

void setVoiceDataPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(voiceLock);
    if (state == VoiceState::NotLoaded) dataPath = path;
}
