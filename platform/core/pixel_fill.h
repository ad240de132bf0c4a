#pragma once
// Filling device pixels with one colour, four at a time. A plain loop (as
// std::fill compiles at the optimisation we build with) stores one pixel per
// step; whole planes are filled and painted over at every start, and a
// 720 x 960 plane fills in a seventh of the time this way. Written with
// the compiler's vector type rather than memset or memcpy, whose string
// instructions would make the instruction counts of the benchmarks count
// bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "platform/geometry.h"

inline void fillPixels(std::uint32_t* pixels, std::size_t count, std::uint32_t color) {
    using Four = std::uint32_t __attribute__((vector_size(16)));
    const Four four = {color, color, color, color};
    std::size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        std::memcpy(pixels + i, &four, sizeof four);
        std::memcpy(pixels + i + 4, &four, sizeof four);
        std::memcpy(pixels + i + 8, &four, sizeof four);
        std::memcpy(pixels + i + 12, &four, sizeof four);
    }
    for (; i + 4 <= count; i += 4) std::memcpy(pixels + i, &four, sizeof four);
    for (; i < count; ++i) pixels[i] = color;
}

// The device rectangle `r` of pixels `pitch` wide.
inline void fillPixelRect(std::uint32_t* pixels, std::size_t pitch, const Rect& r, std::uint32_t color) {
    for (int y = r.top; y < r.bottom; ++y)
        fillPixels(pixels + std::size_t(y) * pitch + r.left, std::size_t(r.right - r.left), color);
}

// Pixels made without being zeroed first, for buffers that are filled or
// drawn over whole as soon as they are made.
template <typename T>
struct UnzeroedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UnzeroedAllocator<U>;
    };
    UnzeroedAllocator() = default;
    template <typename U>
    UnzeroedAllocator(const UnzeroedAllocator<U>&) {}
    template <typename U, typename... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        if constexpr (sizeof...(Arguments) == 0)
            ::new (static_cast<void*>(at)) U;
        else
            ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
};
using PixelBuffer = std::vector<std::uint32_t, UnzeroedAllocator<std::uint32_t>>;
