#pragma once
// Each fuzz input becomes one file of a private program directory, which the
// loader under test then reads.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/program_files.h"

inline void installFuzzFile(const char* name, const std::uint8_t* data, std::size_t size) {
    static std::string directory = [] {
        char pattern[] = "/tmp/penv-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made) std::abort();
        return std::string(made) + "/";
    }();
    setProgramDirectory(directory);
    std::ofstream out(directory + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
