#pragma once
// Characters with strokes laid out for the view tests, and a program
// directory holding them with a Learning List.
#include <cstdint>
#include <vector>

#include "tests/support/chars_fixture.h"
#include "tests/support/temp_directory.h"

namespace hanzi_fixture {

// Learning List positions (1-based) and ids are the same.
constexpr int kCross = 1;     // 十: a level stroke with a corner flag halfway, then a short vertical one
constexpr int kPerson = 2;    // 人: two strokes from the same start (their markers collide)
constexpr int kDew = 3;       // 露: 21 strokes, the most of any character
constexpr int kShortStrokes = 4;  // strokes of 2 and 1 points

// Where stroke i of 露 starts.
inline int dewX(int i) { return 30 + 40 * (i % 7); }
inline int dewY(int i) { return 30 + 90 * (i / 7); }

inline FixtureStroke stroke(std::vector<std::int32_t> xyTurn) { return FixtureStroke{std::move(xyTurn)}; }

inline std::vector<FixtureCharacter> characters() {
    FixtureCharacter cross{u'十', u"ten", u"shi2", 24, {}};
    cross.strokes = {stroke({100, 100, 0, 150, 100, 1, 200, 100, 0}), stroke({150, 150, 0, 150, 250, 0})};
    FixtureCharacter person{u'人', u"person, people", u"ren2", 9, {}};
    person.strokes = {stroke({150, 40, 0, 147, 52, 0, 143, 64, 0, 130, 120, 0, 100, 200, 0, 40, 280, 0}),
                      stroke({152, 42, 0, 156, 52, 0, 160, 62, 0, 180, 120, 0, 220, 200, 0, 280, 280, 0})};
    FixtureCharacter dew{u'露', u"dew", u"lu4", 173, {}};
    for (int i = 0; i < 21; ++i) {  // seven columns, three rows
        const int x = dewX(i), y = dewY(i);
        dew.strokes.push_back(stroke({x, y, 0, x, y + 6, 0, x, y + 12, 0, x, y + 60, 0}));
    }
    FixtureCharacter shortStrokes{u'丶', u"dot", u"zhu3", 3, {}};
    shortStrokes.strokes = {stroke({100, 100, 0, 200, 200, 0}), stroke({250, 60, 0})};
    return {FixtureCharacter{}, cross, person, dew, shortStrokes};
}

// chars.dat with the characters above, and the Learning List 1, 2, 3, 4.
inline void writeProgramFiles(const TempProgramDirectory& dir) {
    writeBytes(dir.file("chars.dat"), buildCharsDat(characters()));
    writeWords(dir.file("llist.dat"), {4, 1, 2, 3, 4});
}

}  // namespace hanzi_fixture
