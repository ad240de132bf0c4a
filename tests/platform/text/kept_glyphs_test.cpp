// Glyphs kept between runs: what the next run reads is exactly what this run
// rendered, a damaged file never gives a wrong glyph, and the file is
// written only when there is something new and only where it can be.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/text.h"
#include "platform/text/font_files.h"
#include "platform/text/glyph_cache.h"
#include "platform/text/glyph_file.h"
#include "platform/text/kept_glyphs.h"

namespace {

std::string temporaryDirectory() {
    char name[] = "/tmp/kept_glyphs_XXXXXX";
    const char* made = ::mkdtemp(name);
    return made ? std::string(made) + "/" : std::string();
}

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void expectSameGlyph(const text::Glyph& a, const text::Glyph& b, const std::string& what) {
    EXPECT_EQ(a.present, b.present) << what;
    EXPECT_EQ(a.imageMade, b.imageMade) << what;
    EXPECT_EQ(a.advance, b.advance) << what;
    EXPECT_EQ(a.left, b.left) << what;
    EXPECT_EQ(a.top, b.top) << what;
    EXPECT_EQ(a.width, b.width) << what;
    EXPECT_EQ(a.rows, b.rows) << what;
    EXPECT_EQ(a.coverage, b.coverage) << what;
}

struct Case {
    text::FontFileId file;
    int height;
    bool embolden;
    bool monochrome;
};

text::StrikeKey keyOf(const Case& c) {
    const text::FontFile& file = text::fontFile(c.file);
    const bool chinese = c.file == text::FontFileId::ChineseTraditional || c.file == text::FontFileId::ChineseSimplified;
    return text::StrikeKey{file.path, file.index, c.height, c.embolden, c.embolden ? 2 : 1, c.monochrome, chinese};
}

TEST(KeptGlyphs, TheNextRunReadsEveryGlyphAsThisRunRenderedIt) {
    const std::string dir = temporaryDirectory();
    ASSERT_FALSE(dir.empty());
    const std::string path = dir + "cache/penvesta-chinese/glyphs";
    text::keepGlyphsIn(path);
    const std::vector<Case> cases = {
        {text::FontFileId::ChineseTraditional, 36, false, false}, {text::FontFileId::ChineseSimplified, 22, true, false},
        {text::FontFileId::TahomaRegular, 11, false, false},      {text::FontFileId::DefaultBold, 33, false, false},
        {text::FontFileId::DefaultRegular, 13, false, true},
    };
    const std::u32string drawn = U"学习汉字，。Aāǎ gjy!";
    const std::u32string measured = U"在有Wwǜ";  // laid out only: their advance, no image
    const std::u32string asked = U"\U0001F600€";   // only whether the face has them
    for (const Case& c : cases) {
        if (text::fontFile(c.file).path.empty()) continue;
        text::Strike* strike = text::findStrike(keyOf(c));
        ASSERT_NE(strike, nullptr);
        for (char32_t ch : drawn) text::strikeGlyph(strike, ch);
        for (char32_t ch : measured) text::strikeAdvance(strike, ch);
        for (char32_t ch : asked) text::strikeHasGlyph(strike, ch);
    }
    ASSERT_TRUE(text::writeKeptGlyphs());

    // Read again, as the next run reads it.
    text::keepGlyphsIn("");
    text::keepGlyphsIn(path);
    for (const Case& c : cases) {
        if (text::fontFile(c.file).path.empty()) continue;
        const text::StrikeKey key = keyOf(c);
        text::Strike* live = text::findStrike(key);
        text::GlyphFileRecord* record = text::keptRecordOf(key);
        ASSERT_NE(record, nullptr) << key.path << " " << c.height;
        const text::StrikeMetrics& m = text::strikeMetrics(live);
        EXPECT_EQ(record->metrics.ascent, m.ascent);
        EXPECT_EQ(record->metrics.descent, m.descent);
        EXPECT_EQ(record->metrics.averageCharWidth, m.averageCharWidth);
        EXPECT_EQ(record->metrics.underlineOffset, m.underlineOffset);
        EXPECT_EQ(record->metrics.underlineThickness, m.underlineThickness);
        for (char32_t ch : drawn + measured + asked) {
            const std::string what = key.path + " " + std::to_string(c.height) + " U+" + std::to_string(ch);
            text::KeptGlyph kept;
            ASSERT_TRUE(text::readKeptGlyph(*record, ch, kept)) << what;
            EXPECT_EQ(kept.present, text::strikeHasGlyph(live, ch)) << what;
            if (asked.find(ch) != std::u32string::npos) {
                EXPECT_FALSE(kept.advanceKnown) << what;
                continue;
            }
            EXPECT_TRUE(kept.advanceKnown) << what;
            EXPECT_EQ(kept.glyph.advance, text::strikeAdvance(live, ch)) << what;
            // A monochrome strike renders to measure: its measured glyphs carry images too.
            if (measured.find(ch) == std::u32string::npos || c.monochrome)
                expectSameGlyph(kept.glyph, text::strikeGlyph(live, ch), what);
            else
                EXPECT_FALSE(kept.glyph.imageMade) << what;
        }
    }
}

// A glyph file in a directory of its own, with strikes of DejaVu Sans.
class KeptGlyphFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.empty());
        if (font.path.empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    void TearDown() override {
        text::keepGlyphsIn("");
        std::filesystem::remove_all(dir);
    }
    const std::string dir = temporaryDirectory();
    const std::string path = dir + "glyphs";
    const text::FontFile& font = text::fontFile(text::FontFileId::DefaultRegular);
};

// A run before this one (a child process) kept glyphs; this run's strike of
// the same key draws them from the file without its face, renders what the
// file lacks, and once the file goes (the program ends) renders the rest.
TEST_F(KeptGlyphFile, AStrikeOfTheNextRunDrawsFromTheFileAndRendersTheRest) {
    const text::StrikeKey key{font.path, font.index, 19};
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        text::keepGlyphsIn(path);
        text::Strike* strike = text::findStrike(key);
        for (char32_t c : std::u32string(U"abc")) text::strikeGlyph(strike, c);
        ::_exit(strike && text::writeKeptGlyphs() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    text::keepGlyphsIn(path);
    text::Strike* strike = text::findStrike(key);
    ASSERT_NE(strike, nullptr);
    text::KeptGlyph b;
    ASSERT_TRUE(text::readKeptGlyph(*text::keptRecordOf(key), U'b', b));
    const text::Glyph a = text::strikeGlyph(strike, U'a');  // from the file
    EXPECT_TRUE(a.imageMade && a.present && !a.coverage.empty());
    const text::Glyph d = text::strikeGlyph(strike, U'd');  // rendered
    EXPECT_TRUE(d.imageMade && d.present && !d.coverage.empty());
    text::keepGlyphsIn("");  // the records and the file's bytes go
    expectSameGlyph(text::strikeGlyph(strike, U'b'), b.glyph, "b rendered once the file went");
}

// A small file of two strikes, with an image, an advance alone and a presence alone.
std::vector<text::GlyphFileStrike> sampleStrikes() {
    text::GlyphFileStrike a;
    a.key = "font-a#0 12px";
    a.metrics = text::StrikeMetrics{10, 3, 6, 1, 1};
    text::Glyph image;
    image.present = image.imageMade = true;
    image.left = -1;
    image.top = 7;
    image.width = 3;
    image.rows = 2;
    image.advance = 5;
    image.coverage = {0, 128, 255, 17, 34, 51};
    a.glyphs[U'A'] = text::KeptGlyph{true, true, image};
    text::Glyph advanceOnly;
    advanceOnly.present = true;
    advanceOnly.advance = 9;
    a.glyphs[U'在'] = text::KeptGlyph{true, true, advanceOnly};
    a.glyphs[U'€'] = text::KeptGlyph{false, false, text::Glyph{}};
    text::GlyphFileStrike b;
    b.key = "font-b#1 22px bold2";
    b.metrics = text::StrikeMetrics{20, 5, 11, 2, 2};
    image.coverage = {255, 255, 255, 0, 0, 0};
    b.glyphs[U'B'] = text::KeptGlyph{true, true, image};
    return {a, b};
}

TEST(KeptGlyphs, ADamagedFileNeverGivesAWrongGlyph) {
    const std::vector<text::GlyphFileStrike> strikes = sampleStrikes();
    const std::vector<std::uint8_t> file = text::encodeGlyphFile("stamp 1", strikes);
    text::GlyphFile read;
    ASSERT_TRUE(text::readGlyphFile(file.data(), file.size(), "stamp 1", read));
    EXPECT_FALSE(text::readGlyphFile(file.data(), file.size(), "stamp 2", read)) << "another build's file";
    EXPECT_TRUE(read.records.empty());
    for (std::size_t cut = 0; cut < file.size(); ++cut)
        EXPECT_FALSE(text::readGlyphFile(file.data(), cut, "stamp 1", read)) << "cut at " << cut;

    // Every byte changed, one at a time, in two ways: each glyph then reads
    // as not kept or exactly as it was, and a record found has its metrics.
    for (std::size_t at = 0; at < file.size(); ++at) {
        for (std::uint8_t flip : {std::uint8_t(0x01), std::uint8_t(0xFF)}) {
            std::vector<std::uint8_t> damaged = file;
            damaged[at] ^= flip;
            if (!text::readGlyphFile(damaged.data(), damaged.size(), "stamp 1", read)) continue;
            for (const text::GlyphFileStrike& s : strikes) {
                text::GlyphFileRecord* record = text::findGlyphRecord(read, s.key);
                if (!record) continue;
                EXPECT_EQ(record->metrics.ascent, s.metrics.ascent) << "byte " << at;
                EXPECT_EQ(record->metrics.underlineThickness, s.metrics.underlineThickness) << "byte " << at;
                for (const auto& [character, original] : s.glyphs) {
                    text::KeptGlyph kept;
                    if (!text::readKeptGlyph(*record, character, kept)) continue;
                    const std::string what = "byte " + std::to_string(at) + " U+" + std::to_string(character);
                    EXPECT_EQ(kept.present, original.present) << what;
                    EXPECT_EQ(kept.advanceKnown, original.advanceKnown) << what;
                    expectSameGlyph(kept.glyph, original.glyph, what);
                }
            }
        }
    }
}

TEST_F(KeptGlyphFile, TheFileIsWrittenOnlyWhenSomethingIsNewAndOnlyWhereItCan) {
    text::keepGlyphsIn(path);
    EXPECT_TRUE(text::writeKeptGlyphs());
    EXPECT_NE(::access(path.c_str(), F_OK), 0) << "nothing rendered, nothing written";

    text::Strike* strike = text::findStrike(text::StrikeKey{font.path, font.index, 15});
    ASSERT_NE(strike, nullptr);
    text::strikeGlyph(strike, U'x');
    ASSERT_TRUE(text::writeKeptGlyphs());
    struct stat first {};
    ASSERT_EQ(::stat(path.c_str(), &first), 0);
    text::strikeGlyph(strike, U'x');
    EXPECT_TRUE(text::writeKeptGlyphs());
    struct stat again {};
    ASSERT_EQ(::stat(path.c_str(), &again), 0);
    EXPECT_EQ(again.st_ino, first.st_ino) << "written again with nothing new";

    // Kept with what the file had: a new glyph adds to it.
    text::strikeGlyph(strike, U'y');
    ASSERT_TRUE(text::writeKeptGlyphs());
    const std::vector<std::uint8_t> bytes = fileBytes(path);
    EXPECT_GT(bytes.size(), std::size_t(first.st_size));

    // A FIFO under the file's name reads as no glyphs, without waiting for a
    // writer.
    const std::string fifo = dir + "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    text::keepGlyphsIn(fifo);
    EXPECT_NE(text::findStrike(text::StrikeKey{font.path, font.index, 17}), nullptr);
    // Where the directory cannot be made (a file stands in its way), the
    // write fails and the run goes on.
    std::ofstream(dir + "blocked") << "a file";
    text::keepGlyphsIn(dir + "blocked/glyphs");
    text::strikeGlyph(text::findStrike(text::StrikeKey{font.path, font.index, 16}), U'x');
    EXPECT_FALSE(text::writeKeptGlyphs());
    EXPECT_EQ(fileBytes(path), bytes);
    text::keepGlyphsIn("");
}

}  // namespace
