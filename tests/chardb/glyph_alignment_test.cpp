// How well the strokes of "chars.dat" lie on the glyph the review view draws:
// the glyph rasterised as that view draws it (AR PL UKai, the face that
// "MingLiU" maps to, with a 99-pixel em at (1, 0), baseline at the font's
// ascender) and every stroke point mapped with toReviewPixels. A point counts
// as on the glyph when ink lies within 2 pixels of it. Prints the mean over
// the characters and the ten worst characters.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

#include "data/character_database.h"
#include "data/program_files.h"
#include "hanzi/view_transforms.h"
#include "tools/chardb/text_rules.h"

namespace {

constexpr int kView = 100;
constexpr int kCharacters = 1000;
constexpr int kReach = 2;           // pixels between a point and the ink
constexpr unsigned char kInk = 128;  // coverage that counts as ink

struct FontFile {
    std::string path;
    int index = 0;
};

// The traditional-Chinese variant, as the review view asks for the Big5 character set.
bool findKaiFont(FontFile& font) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("AR PL UKai TW"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
              FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
              std::string(reinterpret_cast<char*>(family)).rfind("AR PL UKai", 0) == 0;
    if (ok) {
        font.path = reinterpret_cast<char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &font.index);
    }
    FcPatternDestroy(match);
    FcFini();  // releases the configuration loaded on first use
    return ok;
}

struct Coverage {
    unsigned char pixel[kView][kView] = {};
};

void rasterise(FT_Face face, char16_t hanzi, Coverage& view) {
    view = Coverage{};
    ASSERT_EQ(FT_Load_Char(face, hanzi, FT_LOAD_RENDER), 0);
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    int ascent = static_cast<int>((face->size->metrics.ascender + 63) / 64);
    int left = 1 + face->glyph->bitmap_left, top = ascent - face->glyph->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned column = 0; column < bitmap.width; ++column) {
            int x = left + static_cast<int>(column), y = top + static_cast<int>(row);
            if (x >= 0 && x < kView && y >= 0 && y < kView)
                view.pixel[y][x] = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column];
        }
    }
}

bool nearInk(const Coverage& view, Point p) {
    for (int dy = -kReach; dy <= kReach; ++dy) {
        for (int dx = -kReach; dx <= kReach; ++dx) {
            int x = p.x + dx, y = p.y + dy;
            if (dx * dx + dy * dy <= kReach * kReach && x >= 0 && x < kView && y >= 0 && y < kView &&
                view.pixel[y][x] >= kInk)
                return true;
        }
    }
    return false;
}

struct Score {
    double fraction;
    char16_t hanzi;
    int points;
};

TEST(GlyphAlignment, StrokePointsLieOnTheReviewGlyph) {
    FontFile font;
    ASSERT_TRUE(findKaiFont(font)) << "AR PL UKai is not installed (Debian package fonts-arphic-ukai)";
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face;
    ASSERT_EQ(FT_New_Face(library, font.path.c_str(), font.index, &face), 0);
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, 99), 0);

    setProgramDirectory(std::string(PENV_APP_DIR) + "/");
    chars::closeDatabase();
    std::vector<Score> scores;
    static Coverage view;
    for (int id = 1; id <= kCharacters; ++id) {
        char16_t hanzi = chars::readCharacter(id)->character;
        rasterise(face, hanzi, view);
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
        scores.push_back({static_cast<double>(onGlyph) / points, hanzi, points});
    }
    chars::closeDatabase();
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    double mean = 0;
    for (const Score& s : scores) mean += s.fraction;
    mean /= static_cast<double>(scores.size());
    std::sort(scores.begin(), scores.end(), [](const Score& a, const Score& b) { return a.fraction < b.fraction; });
    std::printf("glyph alignment (%s, face %d): mean %.2f%% of stroke points within %d pixels of ink\n",
                font.path.c_str(), font.index, 100 * mean, kReach);
    std::printf("worst ten:");
    for (int i = 0; i < 10; ++i)
        std::printf(" %s %.1f%%", chardb::utf16ToUtf8(std::u16string(1, scores[i].hanzi)).c_str(),
                    100 * scores[i].fraction);
    std::printf("\n");
    EXPECT_GT(mean, 0.95);
}

}  // namespace
