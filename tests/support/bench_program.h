#pragma once
// What the benchmarks that start the whole program share: a private copy of
// the program directory (start-up writes the settings file into it) and a
// drain of the message queue between measured steps.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/window.h"

inline const std::string& benchProgramCopy() {
    static const std::string dir = [] {
        char pattern[] = "/tmp/penv-bench-XXXXXX";
        std::string d = mkdtemp(pattern) ? pattern : "/tmp/penv-bench";
        std::error_code ignored;
        std::filesystem::copy(PENV_APP_DIR, d, std::filesystem::copy_options::recursive, ignored);
        return d + "/";
    }();
    return dir;
}

inline void drainMessages() {
    Message m;
    while (peekMessage(m)) {
        translateMessage(m);
        dispatchMessage(m);
    }
}
