/*
 * Resolves sound numbers and relative document names to program files and plays or opens them;
 * sound 7 is res/7.wav.
 */
#include <string>

#include "platform/program_files.h"
#include "platform/sound.h"
#include "platform/system.h"

void playSound(int number) {
    reportProgramEvent("sound", std::to_string(number));
    playWaveFile(programFile("res/" + std::to_string(number) + ".wav"));
}

void openProgramDocument(const std::string& relativeName) { openDocument(programFile(relativeName)); }
