#pragma once
// The integer steps of the stroke geometry. The tracing thresholds are tuned
// to exactly these results, so every conversion truncates toward zero and
// every integer product wraps in 32 bits the way the thresholds expect.
#include <cstdint>
#include <limits>

namespace exact {

// Truncation toward zero into 32 bits; values beyond the range saturate and
// a NaN gives 0, instead of being undefined (a damaged stroke block may hold
// anything).
inline int trunc32(double v) {
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    if (v != v) return 0;
    if (!(v > kLow)) return std::numeric_limits<std::int32_t>::min();
    if (v >= kHigh) return std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(v);
}

// a * b + c * d in wrapping 32-bit arithmetic.
inline std::int32_t dot32(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    std::uint32_t sum = static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b) +
                        static_cast<std::uint32_t>(c) * static_cast<std::uint32_t>(d);
    return static_cast<std::int32_t>(sum);
}

// a - b in wrapping 32-bit arithmetic.
inline std::int32_t minus32(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace exact
