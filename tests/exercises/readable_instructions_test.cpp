// Every instruction, hint and counter caption reads at 4.5:1 or more: the
// relative luminance of its darkest pixel against its background, measured
// on the screen drawn at x3 as the desktop window shows it (on the ruled
// background the background is the mean of its lines). Each case opens a
// window through penvesta-script and measures every text drawn in the hint
// colour, which must include the texts named.
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/png_image.h"
#include "tests/exercises/exercise_program.h"
#include "widgets/look.h"

namespace {

using exercise_test::ExerciseProgram;
using nlohmann::json;

constexpr int kScale = 3;

double channel(std::uint32_t c) {
    const double v = double(c) / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t rgb) {
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

// The contrast of the text in a screen rectangle (logical pixels): its
// darkest pixel against the background, the colours that each cover a
// tenth of the rectangle or more, weighted by how much they cover.
double contrastIn(const std::vector<std::uint32_t>& pixels, int width, const Rect& r) {
    std::map<std::uint32_t, int> counts;
    double darkest = 1.0;
    int total = 0;
    for (int y = r.top * kScale; y < r.bottom * kScale; ++y) {
        for (int x = r.left * kScale; x < r.right * kScale; ++x) {
            const std::uint32_t p = pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] & 0xFFFFFF;
            ++counts[p];
            ++total;
            darkest = std::min(darkest, luminance(p));
        }
    }
    double sum = 0;
    int covered = 0;
    for (auto [colour, count] : counts) {
        if (count * 10 < total) continue;
        sum += luminance(colour) * count;
        covered += count;
    }
    const double background = covered ? sum / covered : 1.0;
    return (background + 0.05) / (darkest + 0.05);
}

struct ReadableCase {
    const char* name;
    std::vector<std::int32_t> learningList;
    const char* script;
    std::vector<std::string> texts;  // among the texts measured
};

class ReadableInstructions : public ExerciseProgram, public ::testing::WithParamInterface<ReadableCase> {
protected:
    // Screen rectangle and text of every shown text in the hint colour.
    std::vector<std::pair<Rect, std::string>> hintTexts() {
        std::vector<std::pair<Rect, std::string>> out;
        char colour[16];
        std::snprintf(colour, sizeof colour, "0x%06X", unsigned(look::kReadableHint));
        for (const json& w : allWindows(tree())) {
            if (w["visible"] != true) continue;
            for (const json& t : w["texts"]) {
                if (t["color"] != colour) continue;
                const int x = w["rect"][0].get<int>() + t["x"].get<int>();
                const int y = w["rect"][1].get<int>() + t["y"].get<int>();
                out.push_back({Rect{x, y, x + t["width"].get<int>(), y + t["height"].get<int>()}, t["text"]});
            }
        }
        return out;
    }
};

TEST_P(ReadableInstructions, AtLeastFourAndAHalfToOne) {
    const ReadableCase& c = GetParam();
    fixture::writeProgramFiles(dir_, c.learningList);
    run_ = dir_.start("--shot-scale 3");
    exec(c.script);
    exec("shot " + dir_.file("shot.png") + " 3");
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(readPng(dir_.file("shot.png"), pixels, width, height));
    auto texts = hintTexts();
    for (const std::string& wanted : c.texts)
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.second == wanted; }))
            << "not drawn in the hint colour: " << wanted;
    for (const auto& [rect, text] : texts) {
        const double ratio = contrastIn(pixels, width, rect);
        EXPECT_GE(ratio, 4.5) << text;
        RecordProperty(text, std::to_string(ratio));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadableInstructions,
    ::testing::Values(
        ReadableCase{"MeaningChoice",
                     {5, 6},
                     "menu Exercises \"Meaning Multichoice\"",
                     {"Select the matching meaning...", "Number of Hanzi in List:", "Current Word Number:"}},
        ReadableCase{"Tones", {7}, "menu Exercises \"Tones Exercise\"", {"Select correct pinyin tones..."}},
        ReadableCase{"GridSearch", {5, 6, 7}, "menu Exercises \"Grid Search\"", {"Select the matching Hanzi..."}},
        ReadableCase{"StrokeOrder",
                     {2},
                     "menu Exercises \"Stroke Order\"",
                     {"Select the start of each stroke", "in the order they are drawn."}},
        ReadableCase{"PracticeHelp", {2}, "menu Exercises \"Stroke Practice\"", {}},
        ReadableCase{"PracticeInstructions", {2}, "menu Exercises \"Stroke Practice\"\ntapon \" Practice\"", {}}),
    [](const ::testing::TestParamInfo<ReadableCase>& info) { return info.param.name; });

// The whole-meaning note of a shortened row: its heading and its way back.
TEST_F(ReadableInstructions, TheNoteOfAShortenedMeaning) {
    fixture::writeProgramFiles(dir_, {fixture::kLong});
    run_ = dir_.start("--shot-scale 3");
    exec("menu Exercises \"Meaning Multichoice\"");
    int shortened = -1;
    const json area = windows("KANJIMC_Select").at(0);
    for (const json& t : area["texts"]) {
        const std::string s = t["text"];
        if (s.size() > 2 && s.compare(s.size() - 2, 2, "..") == 0) shortened = t["y"].get<int>() / 18;
    }
    ASSERT_GE(shortened, 0) << "the long meaning is shortened";
    exec("tap " + at("KANJIMC_Select", 195, 18 * shortened + 11));
    exec("shot " + dir_.file("shot.png") + " 3");
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(readPng(dir_.file("shot.png"), pixels, width, height));
    auto texts = hintTexts();
    for (const char* wanted : {"Full meaning of selected choice:", "Click here to return to multichoice"})
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.second == wanted; }))
            << wanted;
    for (const auto& [rect, text] : texts) EXPECT_GE(contrastIn(pixels, width, rect), 4.5) << text;
}

}  // namespace
