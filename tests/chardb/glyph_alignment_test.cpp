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

}  // namespace
