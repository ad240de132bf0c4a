// Stand-in for the audio library while it is not part of the build: every
// request is accepted and nothing is heard.
#include "platform/sound.h"

void playWaveFile(const std::string&) {}
void setAudioEnabled(bool) {}
void shutdownAudio() {}
