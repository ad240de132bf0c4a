#pragma once
// Layout constants of the bitmap library file, shared by reader and writer.
#include <cstddef>
#include <cstdint>

namespace bitmap_format {

constexpr std::uint8_t magic[4] = {'P', 'V', 'B', 'L'};
constexpr std::uint32_t version = 1;
constexpr std::size_t headerSize = 12;      // magic, version, entry count
constexpr std::size_t entrySize = 16;       // number, width, height, offset
constexpr std::uint32_t maxSide = 4096;     // widest or tallest bitmap accepted
constexpr std::uint64_t maxFileSize = 64u << 20;

inline std::uint32_t readU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

inline void appendU32(std::uint8_t* p, std::uint32_t value) {
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
    p[2] = static_cast<std::uint8_t>(value >> 16);
    p[3] = static_cast<std::uint8_t>(value >> 24);
}

}  // namespace bitmap_format
