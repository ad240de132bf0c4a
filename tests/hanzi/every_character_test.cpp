// Every character of the build's database in the three hanzi views: each view
// holds and draws every one of its strokes, and counts as many as the
// database gives it. The stroke order exercise and the tracing ask for the
// strokes their view holds, so they ask for exactly what the learner sees.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/character_database.h"
#include "hanzi/hanzi_drawing.h"
#include "hanzi/hanzi_view.h"
#include "hanzi/view_transforms.h"
#include "platform/unicode.h"
#include "tests/support/temp_directory.h"
#include "widgets/look.h"

namespace {

constexpr int kCharacters = 1000;

struct ViewCase {
    const char* name;
    ViewKind kind;
    ViewTransform transform;
    Color ink;
    void (*draw)(HanziView&);
};

const ViewCase kViews[] = {
    // The review view's animation starts from this skeleton and inks the same strokes.
    {"review", ViewKind::Review, toReviewPixels, look::kSkeleton,
     [](HanziView& v) { drawSkeleton(v, look::kSkeleton, 8, 0, 0, 1, 0, -1); }},
    {"practice", ViewKind::Practice, toPracticePixels, 0x0000C0,
     [](HanziView& v) { drawSkeleton(v, 0x0000C0, 6, 0, 0, 1, 0, -1); }},
    {"stroke order", ViewKind::StrokeOrder, toOrderPixels, 0x0000FF, [](HanziView& v) { drawOrderSkeleton(v, 0); }},
};

TEST(EveryCharacter, EveryViewHoldsDrawsAndCountsAllItsStrokes) {
    TempProgramDirectory dir;
    copyAppFiles(dir, {"chars.dat"});
    chars::closeDatabase();
    std::vector<std::string> miscounted, undrawn;
    for (const ViewCase& c : kViews) {
        HanziView view;
        view.kind = c.kind;
        view.size = viewSize(c.kind);
        view.surface = createSurface(view.size, view.size);
        view.buffer = makeStrokeBuffer(viewStrokeCapacity(c.kind));
        for (int id = 1; id <= kCharacters; ++id) {
            const CharacterRecord record = *chars::readCharacter(id);
            const std::string who = toUtf8(std::u16string(1, char16_t(record.character))) + " (" + c.name + ")";
            loadViewStrokes(view, id);
            const std::int32_t* block = chars::load(id);  // the stroke count, then per stroke n and n triples
            const int strokes = block[0];
            const bool startsCounted = c.kind == ViewKind::Practice || view.starts.count == strokes;
            if (strokes != record.strokeCount || view.buffer.strokeCount != strokes || !startsCounted)
                miscounted.push_back(who);
            c.draw(view);
            std::size_t at = 1;
            for (int s = 0; s < strokes; ++s) {
                const int n = block[at];
                for (int j = 0; j < n; ++j) {
                    const Point p = c.transform(block[at + 1 + 3 * j], block[at + 2 + 3 * j]);
                    if (getPixel(view.surface, p.x, p.y) != c.ink) {
                        undrawn.push_back(who + " stroke " + std::to_string(s + 1));
                        break;
                    }
                }
                at += 1 + 3 * static_cast<std::size_t>(n);
            }
        }
        deleteSurface(view.surface);
    }
    chars::closeDatabase();
    EXPECT_TRUE(miscounted.empty()) << testing::PrintToString(miscounted);
    EXPECT_TRUE(undrawn.empty()) << testing::PrintToString(undrawn);
}

}  // namespace
