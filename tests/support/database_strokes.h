#pragma once
// A character's strokes as a view shows them, read from the build's own
// character database in the test's process (the program under test reads
// its copy): for checking, on a screenshot, that every stroke is drawn.
#include <cstdint>
#include <vector>

#include "data/character_database.h"
#include "platform/geometry.h"
#include "tests/support/real_characters.h"

namespace database_strokes {

// The id of a hanzi (one UTF-16 unit) in the build's database; 0 when absent.
inline std::int32_t idOf(char16_t hanzi) { return realIdOf(hanzi); }

// Every stroke of the character, each point through the view's transform.
inline std::vector<std::vector<Point>> strokesOf(std::int32_t id, Point (*transform)(int x, int y)) {
    std::vector<std::vector<Point>> strokes;
    inBuildDatabase([&] {
        const std::int32_t* block = chars::load(id);  // the stroke count, then per stroke n and n triples
        strokes.resize(static_cast<std::size_t>(block[0]));
        std::size_t at = 1;
        for (auto& stroke : strokes) {
            for (std::int32_t j = 0; j < block[at]; ++j)
                stroke.push_back(transform(block[at + 1 + 3 * j], block[at + 2 + 3 * j]));
            at += 1 + 3 * std::size_t(block[at]);
        }
    });
    return strokes;
}

// How many of the stroke's points show `ink` in a picture of the view
// (`size` x `size` pixels, row by row).
inline int inkedPoints(const std::vector<Point>& stroke, const std::vector<std::uint32_t>& view, int size,
                       std::uint32_t ink) {
    int inked = 0;
    for (Point p : stroke) inked += (view[std::size_t(p.y * size + p.x)] & 0xFFFFFF) == ink;
    return inked;
}

}  // namespace database_strokes
