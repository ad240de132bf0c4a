// A stroke median of arbitrary points (pairs of 16-bit values, far outside
// the source box too): the converted stroke always fits every view.
#include <cstdint>
#include <cstring>
#include <vector>

#include "tools/chardb/stroke_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<chardb::DesignPoint> median;
    for (std::size_t at = 0; at + 4 <= size && median.size() < 200; at += 4) {
        std::int16_t xy[2];
        std::memcpy(xy, data + at, 4);
        median.push_back({static_cast<double>(xy[0]), static_cast<double>(xy[1])});
    }
    if (median.empty()) return 0;
    std::vector<chardb::StrokePoint> stroke = chardb::convertStroke(median);
    if (stroke.size() < chardb::kMinPointsPerStroke || stroke.size() > chardb::kMaxPointsPerStroke) __builtin_trap();
    for (std::size_t i = 0; i < stroke.size(); ++i) {
        const chardb::StrokePoint& p = stroke[i];
        if (p.x < 0 || p.x > chardb::kDesignMax || p.y < 0 || p.y > chardb::kDesignMax) __builtin_trap();
        if (p.turn != 0 && (p.turn != 1 || i == 0 || i + 1 == stroke.size())) __builtin_trap();
    }
    return 0;
}
