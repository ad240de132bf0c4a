#pragma once
// Every integer in the program's files is little-endian. The in-memory
// records are laid out to match the files byte for byte, which holds on
// little-endian machines only.
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

static_assert(std::endian::native == std::endian::little,
              "the data files are read and written as in-memory images");

inline std::int32_t readInt32(const std::uint8_t* p) {
    std::int32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void appendInt32(std::vector<std::uint8_t>& out, std::int32_t v) {
    std::uint8_t b[4];
    std::memcpy(b, &v, sizeof v);
    out.insert(out.end(), b, b + 4);
}
