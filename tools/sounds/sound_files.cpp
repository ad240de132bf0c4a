// Writes the program's sounds: sound_files DIR makes DIR/0.wav, 1, 2, 6 and 7.
#include <cstdio>
#include <string>

#include "platform/program_files.h"
#include "tools/sounds/sound_synth.h"

// Returns 2 for wrong usage and 1 at the first file that can't be written, leaving the earlier
// ones in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_files DIR\n");
        return 2;
    }
    // These are the numbers synthesise has notes for; another one would give a WAV of 44 header
    // bytes alone.
    for (int number : {0, 1, 2, 6, 7}) {
        std::vector<std::uint8_t> wav = sounds::wavFile(sounds::synthesise(number));
        std::string path = std::string(argv[1]) + "/" + std::to_string(number) + ".wav";
        if (!replaceFile(path, wav.data(), wav.size())) {
            std::fprintf(stderr, "sound_files: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
