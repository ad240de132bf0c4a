#pragma once
// Asynchronous playback of wave files.
#include <string>

// Starts playing the file and returns at once. A new request replaces the
// sound that is playing. A missing or unreadable file plays nothing.
void playWaveFile(const std::string& path);

// Plays the program's sound number N ("res/N.wav" of the program directory)
// the same way, and tells a checker about it.
void playSound(int number);

// Audio output is opened on first use; headless runs switch it off and only
// record the requests (see the script driver).
void setAudioEnabled(bool enabled);
bool audioEnabled();
void shutdownAudio();
