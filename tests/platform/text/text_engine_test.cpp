// Fonts, metrics, extents and drawing of the text engine, with the Debian
// fonts that scripts/install-deps.sh installs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/text.h"

namespace {

using text::FontDescription;

// Lets a unique_ptr release a font through the engine's own deleteFont. A font is then also
// released when an ASSERT leaves the test early.
struct FontDeleter {
    void operator()(text::Font* font) const { text::deleteFont(font); }
};
using FontPtr = std::unique_ptr<text::Font, FontDeleter>;

// The caller owns the result through FontPtr. Tests that name a Chinese face without a charset ask
// for it with the Western one, so the face name alone has to select the Chinese font.
FontPtr makeFont(const std::string& face, int height, int weight = 400, int charset = text::WesternCharset,
                 bool antialiased = true, bool underline = false) {
    FontDescription d;
    d.face = face;
    d.height = height;
    d.weight = weight;
    d.charset = charset;
    d.antialiased = antialiased;
    d.underline = underline;
    return FontPtr(text::createFont(d));
}

// A white canvas with a frame of guard pixels around the part a test draws on.
struct Canvas {
    static constexpr std::uint32_t white = 0xFFFFFF;
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    // The width is widened to size_t before the multiplication, so the product is not computed in
    // int. A negative size would turn into a huge one and is not allowed.
    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, white) {}
    // The target holds a bare pointer into the pixels, so the canvas must outlive it and the
    // vector must not be resized meanwhile. Rows follow each other without padding, which is also
    // how at() finds a pixel.
    text::PixelTarget target(Rect clip) { return text::PixelTarget{pixels.data(), width, height, width, clip}; }
    text::PixelTarget target() { return target(Rect{0, 0, width, height}); }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // Counts each pixel that differs from white at all, so faint antialiased edges count as ink.
    // The right and bottom edges are exclusive, and the rectangle must lie inside the canvas
    // because at() does no range check.
    int inkIn(Rect r) const {
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) count += at(x, y) != white;
        return count;
    }
    Rect bounds() const { return Rect{0, 0, width, height}; }
};

// The height is the character height asked for; ascent and descent are the expected parts of the
// cell, which can be taller than that.
struct MetricsCase {
    const char* face;
    int height;
    int weight;
    int ascent;
    int descent;
};

// The Windows cell of each face: its Windows ascent and descent scaled to the
// character height and rounded (checked against the fonts' OS/2 tables).
TEST(TextEngine, FontMetricsFollowTheWindowsCell) {
    // For Tahoma at 11, 2049 * 11 / 2048 is 11.005 and gives ascent 11, while 423 * 11 / 2048 is
    // 2.27 and gives descent 2. At 14 the descent is 2.89 and rounds up to 3. The two parts are
    // rounded separately, so the cell height is the sum of two rounded numbers.
    const MetricsCase cases[] = {
        {"Tahoma", 11, 700, 11, 2},   // 2049/423 of 2048 units
        {"Tahoma", 14, 400, 14, 3},
        {"Arial", 11, 400, 10, 2},    // Liberation Sans: 1854/434
        {"Arial", 12, 400, 11, 3},
        {"Times New Roman", 12, 400, 11, 3},
        {"Verdana", 11, 400, 10, 3},  // DejaVu Sans: 1901/483
        {"", 11, 400, 10, 3},
        // The Chinese faces lie on their ideographic em box (AR PL UKai:
        // 900/-124 of 1024): the cell is exactly the character height.
        {"MingLiU", 38, 700, 33, 5},
        {"MingLiU", 99, 400, 87, 12},
        {"MS Gothic", 14, 700, 12, 2},
    };
    for (const MetricsCase& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.height));
        FontPtr font = makeFont(c.face, c.height, c.weight);
        text::FontMetrics m = text::fontMetrics(font.get());
        EXPECT_EQ(m.ascent, c.ascent);
        EXPECT_EQ(m.descent, c.descent);
        EXPECT_EQ(m.height, c.ascent + c.descent);
        // Internal leading is what the cell has beyond the character height: 11 + 2 - 11 = 2 for
        // Tahoma at 11, and 33 + 5 - 38 = 0 for MingLiU at 38.
        EXPECT_EQ(m.internalLeading, m.height - c.height);
        EXPECT_GT(m.averageCharWidth, 0);
        // The description must keep the name that was asked for, even the empty one, although
        // another font file supplies the glyphs.
        EXPECT_EQ(text::fontDescription(font.get()).face, c.face);
    }
}

struct ExtentCase {
    const char* face;
    int height;
    int weight;
    const char16_t* text;
    int width;
};

// The widths are exact pixel sums for the installed fonts, so replacing a font file or changing
// how advances are rounded shows up here.
TEST(TextEngine, TextExtentsOfKnownStrings) {
    const ExtentCase cases[] = {
        {"Tahoma", 11, 700, u"Hello World", 64},
        {"Tahoma", 11, 400, u"Hello World", 57},
        {"Tahoma", 11, 700, u" OK ", 22},   // blanks count
        {"Tahoma", 12, 700, u"Hello World", 71},
        {"Arial", 12, 400, u"Hello World", 64},
        {"Verdana", 11, 400, u"Hello World", 65},
        {"MingLiU", 38, 700, u"\u4E2D\u6587", 78},
        {"Tahoma", 11, 700, u"", 0},
    };
    for (const ExtentCase& c : cases) {
        FontPtr font = makeFont(c.face, c.height, c.weight);
        Size size = text::textExtent(font.get(), c.text);
        EXPECT_EQ(size.cx, c.width) << c.face << " " << c.height;
        // The height does not depend on the text: even the empty string, with width 0, is one full
        // cell high.
        EXPECT_EQ(size.cy, text::fontMetrics(font.get()).height);
    }
}

// An unknown name is compared with the empty name instead of with fixed numbers, so the test holds
// whichever font is the default.
TEST(TextEngine, UnknownFaceFallsBackToTheDefaultFace) {
    FontPtr unknown = makeFont("No Such Face", 11);
    FontPtr fallback = makeFont("", 11);
    EXPECT_EQ(text::textExtent(unknown.get(), u"Hello").cx, text::textExtent(fallback.get(), u"Hello").cx);
    EXPECT_EQ(text::fontMetrics(unknown.get()).height, text::fontMetrics(fallback.get()).height);
}

TEST(TextEngine, BoldIsWiderAndDarkerThanNormal) {
    // Tahoma has a bold file; AR PL UKai has none and is emboldened.
    for (const char* face : {"Tahoma", "Arial", "MingLiU"}) {
        SCOPED_TRACE(face);
        FontPtr normal = makeFont(face, 16, 400);
        FontPtr bold = makeFont(face, 16, 700);
        // The sample mixes Latin letters with a hanzi, so in the Latin faces the bold weight also
        // has to work beside a character that comes from the Chinese font.
        const char16_t* sample = u"Learn \u5B78";
        EXPECT_GT(text::textExtent(bold.get(), sample).cx, text::textExtent(normal.get(), sample).cx);
        Canvas a(200, 30), b(200, 30);
        text::drawText(a.target(), normal.get(), 0, 0, sample, 0);
        text::drawText(b.target(), bold.get(), 0, 0, sample, 0);
        EXPECT_GT(b.inkIn(b.bounds()), a.inkIn(a.bounds()));
    }
}

TEST(TextEngine, HanziRendersInkInsideItsCell) {
    FontPtr font = makeFont("MingLiU", 38, 700, text::Big5Charset);
    Canvas canvas(80, 60);
    Rect cell = text::drawText(canvas.target(), font.get(), 8, 1, u"\u5B78", 0x0000C0);
    EXPECT_EQ(cell.left, 8);
    EXPECT_EQ(cell.top, 1);
    EXPECT_EQ(rectHeight(cell), text::fontMetrics(font.get()).height);
    int ink = canvas.inkIn(canvas.bounds());
    EXPECT_GT(ink, 200);
    // The ink inside the cell equals the ink on the whole canvas, so no pixel fell outside the
    // cell. The canvas is larger than the cell on every side to make such a stray pixel visible.
    EXPECT_EQ(canvas.inkIn(cell), ink);
    // Full coverage gives exactly the text colour.
    EXPECT_TRUE(std::count(canvas.pixels.begin(), canvas.pixels.end(), 0x0000C0u) > 50);
}

TEST(TextEngine, HanziInsideALatinFaceUsesTheChineseFont) {
    FontPtr arial = makeFont("Arial", 14);
    FontPtr chinese = makeFont("MingLiU", 14);
    EXPECT_EQ(text::textExtent(arial.get(), u"\u4E2D").cx, text::textExtent(chinese.get(), u"\u4E2D").cx);
    Canvas canvas(40, 20);
    text::drawText(canvas.target(), arial.get(), 0, 0, u"\u4E2D", 0);
    EXPECT_GT(canvas.inkIn(canvas.bounds()), 15);
}

TEST(TextEngine, DrawingNeverWritesOutsideTheClip) {
    FontPtr font = makeFont("MingLiU", 30, 700);
    FontPtr underlined = makeFont("Tahoma", 16, 700, text::WesternCharset, true, true);
    // Inside the 60 by 32 canvas this clip leaves 10 columns free at the left and right and 6 rows
    // at the top and bottom. Writes past the clip land there and are seen.
    const Rect clip{10, 6, 50, 26};
    // Text that starts before, straddles and passes every edge of the clip and
    // of the pixel buffer itself.
    const Point origins[] = {{-20, -15}, {0, 0}, {30, 15}, {45, 20}, {-500, 3}, {55, -40}, {35, 100}};
    for (Point p : origins) {
        // The second font adds the underline, which is drawn across the text's width and has to
        // obey the clip just as the glyphs do.
        for (const text::Font* f : {font.get(), underlined.get()}) {
            Canvas canvas(60, 32);
            text::drawText(canvas.target(clip), f, p.x, p.y, u"\u5B78W\u4E2Dg_", 0);
            for (int y = 0; y < canvas.height; ++y) {
                for (int x = 0; x < canvas.width; ++x) {
                    if (!rectContains(clip, Point{x, y})) {
                        // ASSERT ends the test at the first stray pixel instead of reporting each
                        // of them.
                        ASSERT_EQ(canvas.at(x, y), Canvas::white) << x << "," << y;
                    }
                }
            }
        }
    }
    // A clip larger than the buffer is cut to the buffer.
    Canvas small(20, 10);
    text::drawText(small.target(Rect{-100, -100, 100, 100}), font.get(), -5, -5, u"\u5B78\u5B78", 0);
    EXPECT_GT(small.inkIn(small.bounds()), 0);
    // And some text inside the clip does land there.
    Canvas inside(60, 32);
    text::drawText(inside.target(clip), font.get(), 12, 0, u"\u5B78", 0);
    // The loop above would also pass if drawText drew nothing at all, so this asks for real ink
    // inside the clip.
    EXPECT_GT(inside.inkIn(clip), 20);
}

TEST(TextEngine, DrawTextBlendsOntoWhatIsThereAndReturnsTheCell) {
    FontPtr font = makeFont("Tahoma", 11, 700);
    Canvas canvas(100, 20);
    std::fill(canvas.pixels.begin(), canvas.pixels.end(), 0x00FF00u);
    Rect cell = text::drawText(canvas.target(), font.get(), 3, 2, u"Yes", 0xFF0000);
    EXPECT_EQ(cell.left, 3);
    EXPECT_EQ(cell.top, 2);
    EXPECT_EQ(cell.right, 3 + text::textExtent(font.get(), u"Yes").cx);
    // 13 is the cell of bold Tahoma at 11: ascent 11 plus descent 2.
    EXPECT_EQ(cell.bottom, 2 + 13);
    bool partlyCovered = false;
    for (std::uint32_t p : canvas.pixels) {
        EXPECT_EQ(p & 0x0000FF, 0u);  // only red and green are mixed
        unsigned red = p >> 16, green = (p >> 8) & 0xFF;
        // Red text over green splits 255 between the two channels. A pixel covered to 100 parts of
        // 255 gets red 100 and green 155. Rounding may move the sum by one.
        EXPECT_NEAR(static_cast<int>(red + green), 255, 1);
        if (red > 0 && red < 255) partlyCovered = true;
    }
    EXPECT_TRUE(partlyCovered);  // antialiased edges
}

// Without antialiasing a pixel is either untouched or exactly the text colour. The ink count at
// the end keeps an empty drawing from passing.
TEST(TextEngine, NotAntialiasedDrawsOnlyTheTextColour) {
    FontPtr font = makeFont("Tahoma", 11, 700, text::WesternCharset, false);
    Canvas canvas(100, 20);
    text::drawText(canvas.target(), font.get(), 0, 0, u"Current Hanzi:", 0x000080);
    int ink = 0;
    for (std::uint32_t p : canvas.pixels) {
        EXPECT_TRUE(p == Canvas::white || p == 0x000080u);
        ink += p == 0x000080u;
    }
    EXPECT_GT(ink, 40);
}

TEST(TextEngine, UnderlineRunsUnderTheWholeTextInsideTheCell) {
    FontPtr plain = makeFont("Tahoma", 11, 700);
    FontPtr underlined = makeFont("Tahoma", 11, 700, text::WesternCharset, true, true);
    Canvas a(100, 20), b(100, 20);
    Rect cell = text::drawText(a.target(), plain.get(), 2, 0, u"Hanzi", 0);
    text::drawText(b.target(), underlined.get(), 2, 0, u"Hanzi", 0);
    int baseline = text::fontMetrics(plain.get()).ascent;
    int underlineRow = -1;
    // Searches from the first row below the baseline down to the cell's bottom for a row that is
    // black over the text's whole width, and stops at the first one. If there is none,
    // underlineRow stays -1 and the range checks below fail.
    for (int y = baseline; y < cell.bottom && underlineRow < 0; ++y) {
        bool full = true;
        for (int x = cell.left; x < cell.right; ++x) full = full && b.at(x, y) == 0;
        if (full) underlineRow = y;
    }
    EXPECT_GE(underlineRow, baseline);
    EXPECT_LT(underlineRow, cell.bottom);
    // The cell's right edge is exclusive, so this is the first pixel after the text.
    EXPECT_EQ(b.at(cell.right, underlineRow), Canvas::white);  // ends with the text
    // The plain drawing is not black in this row at the left edge, so the full row found above
    // comes from the underline and not from the letters.
    EXPECT_NE(a.at(cell.left, underlineRow), 0u);
}

// The first font is still alive when the second is made, so two separate font objects of one
// description have to give identical buffers.
TEST(TextEngine, SameTextDrawsTheSamePixelsEveryTime) {
    FontPtr first = makeFont("Arial", 11);
    Canvas a(120, 16), b(120, 16);
    text::drawText(a.target(), first.get(), 1, 1, u"Penvesta \u4E2D\u6587", 0x0000A8);
    FontPtr second = makeFont("Arial", 11);  // a new font object, cached glyphs
    text::drawText(b.target(), second.get(), 1, 1, u"Penvesta \u4E2D\u6587", 0x0000A8);
    EXPECT_EQ(a.pixels, b.pixels);
}

TEST(TextEngine, FontFamiliesNameEveryInstalledFace) {
    std::vector<std::string> families = text::fontFamilies();
    // Names are compared exactly, including case. The list may hold further families; only these
    // must be present.
    for (const char* name : {"Tahoma", "Arial", "Times New Roman", "Verdana", "MingLiU", "simsun", "MS Gothic"}) {
        EXPECT_NE(std::find(families.begin(), families.end(), name), families.end()) << name;
    }
}

TEST(TextEngine, HiddenChineseFontDisappearsFromFamiliesAndDrawing) {
    FontPtr before = makeFont("MingLiU", 20);
    int hanziWidth = text::textExtent(before.get(), u"\u4E2D").cx;

    // The switch acts on the whole engine, not on one font. What depends on it is therefore
    // gathered first, and the switch is set back before the checks, so later tests find the
    // Chinese font again.
    text::setChineseFontHidden(true);
    std::vector<std::string> families = text::fontFamilies();
    FontPtr hidden = makeFont("MingLiU", 20);
    FontPtr hiddenInArial = makeFont("Arial", 20);
    FontPtr defaultFace = makeFont("", 20);
    text::setChineseFontHidden(false);

    for (const char* name : {"MingLiU", "simsun", "MS Gothic"}) {
        EXPECT_EQ(std::find(families.begin(), families.end(), name), families.end()) << name;
    }
    EXPECT_NE(std::find(families.begin(), families.end(), "Tahoma"), families.end());
    // The Chinese face becomes the default face, hanzi and all.
    EXPECT_EQ(text::fontMetrics(hidden.get()).height, text::fontMetrics(defaultFace.get()).height);
    EXPECT_EQ(text::textExtent(hidden.get(), u"Ab\u4E2D").cx, text::textExtent(defaultFace.get(), u"Ab\u4E2D").cx);
    EXPECT_NE(text::textExtent(hiddenInArial.get(), u"\u4E2D").cx, hanziWidth);

    // A new font gets the Chinese glyphs back at the old width, so nothing remembered from the
    // hidden period may carry over.
    FontPtr after = makeFont("MingLiU", 20);
    EXPECT_EQ(text::textExtent(after.get(), u"\u4E2D").cx, hanziWidth);
}

TEST(TextEngine, DrawsFromSeveralThreadsAtOnce) {
    // Animation threads draw stroke numbers while the UI thread draws and
    // measures: each thread's pixels must come out as when drawn alone.
    const char16_t* sample = u"12 \u5B78\u7FD2 Stroke";
    // Drawn before any thread starts, as the reference for what one thread alone produces.
    Canvas expected(120, 30);
    {
        FontPtr font = makeFont("Arial", 13, 700);
        text::drawText(expected.target(), font.get(), 1, 1, sample, 0x0000C0);
    }
    // The vector gets its final size here. The threads keep references to its elements, so it must
    // not grow while they run.
    std::vector<Canvas> canvases(4, Canvas(120, 30));
    std::vector<std::thread> threads;
    for (Canvas& canvas : canvases) {
        // Each thread writes only to its own canvas, so the engine's own state is all they share.
        // The checks wait until the threads have ended.
        threads.emplace_back([&canvas, sample] {
            for (int round = 0; round < 20; ++round) {
                FontPtr font = makeFont("Arial", 13, 700);
                std::fill(canvas.pixels.begin(), canvas.pixels.end(), Canvas::white);
                text::drawText(canvas.target(), font.get(), 1, 1, sample, 0x0000C0);
                text::wrapText(font.get(), sample, 30 + round);
                // The heights run from 9 to 28, one new size a round, while the other threads are
                // drawing with Arial.
                FontPtr other = makeFont("Tahoma", 9 + round);  // new sizes fill the cache meanwhile
                text::textExtent(other.get(), u"Number of Hanzi in List:");
            }
        });
    }
    // All threads must be joined before the canvases are read, and before the vector goes, since
    // destroying a running std::thread ends the program.
    for (std::thread& t : threads) t.join();
    for (const Canvas& canvas : canvases) EXPECT_EQ(canvas.pixels, expected.pixels);
}

// In UTF-16 U+20000 is the pair D840 DC00, and the lone surrogate measured here is its first half.
// Both must take up some width instead of vanishing.
TEST(TextEngine, SurrogatePairsAreOneCharacter) {
    FontPtr font = makeFont("Arial", 12);
    // U+20000 (a Han extension B character) and a lone surrogate.
    Size pair = text::textExtent(font.get(), u"\U00020000");
    Size lone = text::textExtent(font.get(), std::u16string(1, char16_t(0xD840)));
    EXPECT_GT(pair.cx, 0);
    EXPECT_GT(lone.cx, 0);
    Canvas canvas(40, 20);
    // A second half without its first, followed by a normal letter. The pixels are not compared;
    // the call only has to get through the broken text.
    text::drawText(canvas.target(), font.get(), 0, 0, std::u16string(1, char16_t(0xDC00)) + u"x", 0);
}

}  // namespace
