#pragma once
// What the wave player is doing, for tests and diagnostics.
#include <string>

// The file whose samples are still being played; empty when silent.
std::string playingWaveFile();

// True while the audio device is open.
bool audioDeviceOpen();
