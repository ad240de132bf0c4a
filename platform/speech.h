#pragma once
// Spoken pinyin: a character's readings said aloud by the speech
// synthesiser (libespeak-ng's Mandarin voice), offline, beside the numbered
// sounds of platform/sound.h.
#include <string_view>

// Says numbered pinyin readings ("de5, di2, di4": one after another with a
// short pause between them) and returns at once: a worker thread
// synthesises them and plays the samples through the audio output, mixed
// with the numbered sounds. A new request stops the one still playing.
// Tells a checker "speak TEXT" (the script driver prints it; headless runs
// synthesise nothing). Silent when speech is absent or the audio output off.
void speakPinyin(std::u16string_view readings);
// Stops what is being said.
void stopSpeech();
// False when the program was built without the synthesiser or its voice
// could not be loaded: the controls that speak are then greyed or silent.
bool speechAvailable();
// Ends the worker thread (the program's end); a later request starts a new one.
void shutdownSpeech();
