// penvesta: the program on the desktop.
#include "shell/program.h"

int main() {
    ProgramOptions options;
    options.backend = sdlBackend();
    return runPenvesta(options);
}
