// Cost of the text operations a screen repaint uses most.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/text.h"

namespace {

// The static local creates the bold Tahoma font on the first call and hands the same pointer to
// every later one. The line, measuring and wrapping benchmarks share it, so nobody may delete it.
text::Font* buttonFont() {
    text::FontDescription d;
    d.face = "Tahoma";
    d.height = 11;
    d.weight = 700;
    static text::Font* font = text::createFont(d);
    return font;
}

const char16_t* const line20 = u"Select the meaning..";  // 20 characters

// The buffer is not cleared between rounds, so each round after the first blends the text over its
// own earlier pixels.
void drawLine(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(240 * 20, 0xFFFFFF);
    text::PixelTarget target{pixels.data(), 240, 20, 240, Rect{0, 0, 240, 20}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(text::drawText(target, buttonFont(), 2, 2, line20, 0x000080));
    }
}
BENCHMARK(drawLine);

// The font is created before the loop and deleted after it, so only the drawing is timed. The text
// is ten hanzi, which must all fit the 240 by 24 buffer's clip or be cut by it.
void drawHanziLine(benchmark::State& state) {
    text::FontDescription d;
    d.face = "MingLiU";
    d.height = 18;
    d.weight = 700;
    d.charset = text::Big5Charset;
    text::Font* font = text::createFont(d);
    std::vector<std::uint32_t> pixels(240 * 24, 0xFFFFFF);
    text::PixelTarget target{pixels.data(), 240, 24, 240, Rect{0, 0, 240, 24}};
    const char16_t* hanzi = u"\u5B78\u7FD2\u4E2D\u6587\u7684\u4EBA\u5927\u5C0F\u4E00\u4E8C";
    for (auto _ : state) benchmark::DoNotOptimize(text::drawText(target, font, 0, 0, hanzi, 0x0000C0));
    text::deleteFont(font);
}
BENCHMARK(drawHanziLine);

void measureLine(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(text::textExtent(buttonFont(), line20));
}
BENCHMARK(measureLine);

void wrapMessage(benchmark::State& state) {
    const char16_t* message =
        u"All Hanzi in the Learning List have been successfully answered in this multiple choice exercise.";
    for (auto _ : state) benchmark::DoNotOptimize(text::wrapText(buttonFont(), message, 120));
}
BENCHMARK(wrapMessage);

void createAndDeleteFont(benchmark::State& state) {
    text::FontDescription d;
    d.face = "Arial";
    d.height = 12;
    // Creation and deletion are paired in each round, so the number of live fonts does not grow
    // with the iteration count.
    for (auto _ : state) text::deleteFont(text::createFont(d));
}
BENCHMARK(createAndDeleteFont);

}  // namespace

BENCHMARK_MAIN();
