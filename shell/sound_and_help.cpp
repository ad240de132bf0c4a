/*
 * Turns requests into program files: sound 3 is reported as a "sound" event, then plays
 * "res/3.wav".
 */
#include "shell/sound_and_help.h"

#include <string>

#include "data/program_files.h"
#include "platform/sound.h"
#include "platform/system.h"

void playSound(int number) {
    reportProgramEvent("sound", std::to_string(number));
    playWaveFile(programFile("res/" + std::to_string(number) + ".wav"));
}

void openHelp(Window) { openDocument(programFile("help/help.htm")); }
