#pragma once
// The one audio device of the program, shared by the wave player and the
// voice output: opened on first use, each fills its part of the callback.
#include <SDL2/SDL.h>

// Opens the device when it is not open yet and gives its format. False when
// the output is off or no device can be had.
bool openAudioOutput(SDL_AudioSpec& spec);

// Called by the device's callback after the wave player filled `stream`:
// adds what the voice output has queued (voice_output.cpp).
void mixVoiceOutput(Uint8* stream, int length, SDL_AudioFormat format);
// Drops what the voice output has queued (the output is switched off or closed).
void clearVoiceOutput();
