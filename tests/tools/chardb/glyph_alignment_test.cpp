// How well the strokes of "chars.dat" lie on the glyph the review view draws:
// the glyph drawn by the program's text engine as that view draws it
// ("MingLiU" - AR PL UKai - 99 pixels, Big5 character set, antialiased, at
// (1, 0), colour 0x000080 on white) and every stroke point mapped with
// toReviewPixels. A point counts as on the glyph when ink (a pixel at least
// half covered) lies within 2 pixels of it. Prints the mean over the
// characters and the ten worst characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "data/character_database.h"
#include "platform/program_files.h"
#include "hanzi/view_transforms.h"
#include "platform/text.h"
#include "tools/chardb/text_rules.h"

namespace {

constexpr int kView = 100;
constexpr int kCharacters = 1000;
constexpr int kReach = 2;  // pixels between a point and the ink
constexpr std::uint32_t kWhite = 0xFFFFFF;

struct View {
    std::uint32_t pixel[kView][kView];
};

// Half covered: the blue channel stays full for 0x000080 text, red and green
// fall from 0xFF towards 0.
bool isInk(std::uint32_t rgb) { return ((rgb >> 16) & 0xFF) <= 0x7F; }

void drawGlyph(const text::Font* font, char16_t hanzi, View& view) {
    for (auto& row : view.pixel) std::fill(std::begin(row), std::end(row), kWhite);
    text::PixelTarget target{&view.pixel[0][0], kView, kView, kView, Rect{0, 0, kView, kView}};
    text::drawText(target, font, 1, 0, std::u16string_view(&hanzi, 1), 0x000080);
}

bool nearInk(const View& view, Point p) {
    for (int dy = -kReach; dy <= kReach; ++dy) {
        for (int dx = -kReach; dx <= kReach; ++dx) {
            int x = p.x + dx, y = p.y + dy;
            if (dx * dx + dy * dy <= kReach * kReach && x >= 0 && x < kView && y >= 0 && y < kView &&
                isInk(view.pixel[y][x]))
                return true;
        }
    }
    return false;
}

struct Score {
    double fraction;
    char16_t hanzi;
};

TEST(GlyphAlignment, StrokePointsLieOnTheReviewGlyph) {
    ASSERT_NE(std::find(text::fontFamilies().begin(), text::fontFamilies().end(), "MingLiU"),
              text::fontFamilies().end())
        << "AR PL UKai is not installed (Debian package fonts-arphic-ukai)";
    text::FontDescription description;
    description.face = "MingLiU";
    description.height = 99;
    description.charset = text::Big5Charset;
    text::Font* font = text::createFont(description);
    text::FontMetrics metrics = text::fontMetrics(font);

    setProgramDirectory(std::string(PENV_APP_DIR) + "/");
    chars::closeDatabase();
    std::vector<Score> scores;
    static View view;
    for (int id = 1; id <= kCharacters; ++id) {
        char16_t hanzi = chars::readCharacter(id)->character;
        drawGlyph(font, hanzi, view);
        const std::int32_t* w = chars::load(id);
        int points = 0, onGlyph = 0;
        std::size_t at = 1;
        for (int s = 0; s < w[0]; ++s) {
            int n = w[at];
            for (int j = 0; j < n; ++j) {
                const std::int32_t* triple = w + at + 1 + 3 * j;
                ++points;
                onGlyph += nearInk(view, toReviewPixels(triple[0], triple[1]));
            }
            at += 1 + 3 * static_cast<std::size_t>(n);
        }
        ASSERT_GT(points, 0) << "id " << id;
        scores.push_back({static_cast<double>(onGlyph) / points, hanzi});
    }
    chars::closeDatabase();
    text::deleteFont(font);

    double mean = 0;
    for (const Score& s : scores) mean += s.fraction;
    mean /= static_cast<double>(scores.size());
    std::sort(scores.begin(), scores.end(), [](const Score& a, const Score& b) { return a.fraction < b.fraction; });
    std::printf("glyph alignment (ascent %d): mean %.2f%% of stroke points within %d pixels of ink\n", metrics.ascent,
                100 * mean, kReach);
    std::printf("worst ten:");
    for (int i = 0; i < 10; ++i)
        std::printf(" %s %.1f%%", chardb::utf16ToUtf8(std::u16string(1, scores[i].hanzi)).c_str(),
                    100 * scores[i].fraction);
    std::printf("\n");
    EXPECT_GT(mean, 0.95);
}

// Every hanzi of the database stays inside the box it is drawn in: the
// exercises' hanzi display (38 pixels, bold, at (8, 1) in a 40-pixel panel
// whose sunken border takes its two top and two bottom rows), a row of the
// learning-list view (14 pixels, bold, centred in a 25-pixel row) and the
// review view (99 pixels at (1, 0) in 100 pixels). Ink is a pixel at least
// half covered.
TEST(GlyphAlignment, EveryHanziStaysInsideItsBox) {
    struct Box {
        const char* name;
        int height;
        int weight;
        int rows;      // the box's height
        int firstRow;  // inside the box: rows firstRow to lastRow
        int lastRow;
        int (*top)(int cellHeight);
    };
    const Box boxes[] = {
        {"hanzi display", 38, 700, 40, 2, 37, [](int) { return 1; }},
        {"list row", 14, 700, 25, 0, 24, [](int cell) { return (25 - cell) / 2; }},
        {"review view", 99, 400, 100, 0, 99, [](int) { return 0; }},
    };
    setProgramDirectory(std::string(PENV_APP_DIR) + "/");
    chars::closeDatabase();
    for (const Box& box : boxes) {
        text::FontDescription description;
        description.face = "MingLiU";
        description.height = box.height;
        description.weight = box.weight;
        description.charset = text::Big5Charset;
        text::Font* font = text::createFont(description);
        const int cell = text::fontMetrics(font).height;
        constexpr int kCanvas = 170;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kCanvas * kCanvas));
        int crossing = 0, aboveTop = 0, lowest = 0, highest = kCanvas;
        std::string examples;
        for (int id = 1; id <= kCharacters; ++id) {
            char16_t hanzi = chars::readCharacter(id)->character;
            std::fill(pixels.begin(), pixels.end(), kWhite);
            // Drawn into a taller target, so ink beyond the box is seen.
            const int margin = 30;
            text::PixelTarget target{pixels.data(), kCanvas, kCanvas, kCanvas, Rect{0, 0, kCanvas, kCanvas}};
            text::drawText(target, font, 1, margin + box.top(cell), std::u16string_view(&hanzi, 1), 0x000080);
            int first = kCanvas, last = -1;
            for (int y = 0; y < kCanvas; ++y)
                for (int x = 0; x < kCanvas; ++x)
                    if (isInk(pixels[static_cast<std::size_t>(y * kCanvas + x)])) {
                        first = std::min(first, y - margin);
                        last = std::max(last, y - margin);
                    }
            lowest = std::max(lowest, last);
            highest = std::min(highest, first);
            if (first < box.firstRow) ++aboveTop;
            if (last > box.lastRow) {
                if (++crossing <= 5) examples += " " + chardb::utf16ToUtf8(std::u16string(1, hanzi));
            }
        }
        text::deleteFont(font);
        std::printf("%s: ink in rows %d to %d of %d; %d characters cross its bottom%s, %d its top\n", box.name,
                    highest, lowest, box.rows, crossing, examples.c_str(), aboveTop);
        EXPECT_EQ(crossing, 0) << box.name << ":" << examples;
    }
    chars::closeDatabase();
}

}  // namespace
