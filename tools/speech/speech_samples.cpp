// Writes samples of the program's own speech for its documentation:
// speech_samples DIR makes DIR/ma1.wav to ma4.wav, a few characters'
// readings, and DIR/tones.png, the pitch of ma1 to ma4 as the pitch tracker
// follows it. Prints each sample's contour (start, lowest in the middle,
// end, in Hz) and length.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/png_image.h"
#include "platform/program_files.h"
#include "platform/speech/speech_probe.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/unicode.h"
#include "tools/sounds/sound_synth.h"
#include "tools/speech/pitch_track.h"

namespace {

// `file` is the name without directory or extension; `readings` goes to the synthesiser as it
// stands and may list several, separated by commas.
struct Sample {
    const char* file;
    const char16_t* readings;
};

// The first four entries must stay ma1 to ma4 in this order: main plots the first four contours,
// and writePlot labels them by position.
constexpr Sample kSamples[] = {
    {"ma1", u"ma1"},           {"ma2", u"ma2"},           {"ma3", u"ma3"},
    {"ma4", u"ma4"},           {"ma5", u"ma5"},           {"de", u"de5, di2, di4"},
    {"nv", u"nü3"},            {"lve", u"lüe4"},          {"hao", u"hao3, hao4"},
    {"zhongwen", u"zhong1, wen2"},
};

// The plot: time across, pitch up, one line per tone.
constexpr int kWidth = 480, kHeight = 300;
// The edges of the plot area in pixels; the margins around it hold the axis labels and the legend.
constexpr int kLeft = 50, kRight = 460, kTop = 30, kBottom = 260;
constexpr double kSeconds = 0.5;
constexpr double kLowHz = 60, kHighHz = 130;
constexpr Color kToneColours[4] = {0xD03030, 0x2E9A2E, 0x3050D0, 0xE08A00};

// Linear from 0 s at kLeft to kSeconds at kRight: 0.25 s gives 50 + 205 = 255.
int xOf(double seconds) { return kLeft + int((kRight - kLeft) * seconds / kSeconds); }
// Surface rows count downwards, so the height is taken off kBottom: 60 Hz is at 260, 95 Hz at 145
// and 130 Hz at 30.
int yOf(double hertz) { return kBottom - int((kBottom - kTop) * (hertz - kLowHz) / (kHighHz - kLowHz)); }

void label(Surface* s, int x, int y, const std::string& text) { textOut(s, x, y, fromUtf8(text)); }

void drawAxes(Surface* s) {
    selectPen(s, solidPen(1, 0xC8C8C8));
    // The bounds repeat kLowHz and kHighHz as whole numbers; change them together, or the grid no
    // longer matches the plot area.
    for (int hz = 60; hz <= 130; hz += 10) {
        moveTo(s, kLeft, yOf(hz));
        lineTo(s, kRight, yOf(hz));
        label(s, 12, yOf(hz) - 7, std::to_string(hz));
    }
    // 500 ms is kSeconds again, so the last line falls on kRight.
    for (int ms = 0; ms <= 500; ms += 100) {
        moveTo(s, xOf(ms / 1000.0), kTop);
        lineTo(s, xOf(ms / 1000.0), kBottom);
        label(s, xOf(ms / 1000.0) - 10, kBottom + 6, std::to_string(ms) + " ms");
    }
    label(s, 12, kTop - 16, "Hz");
}

// Joins the voiced frames; a gap of unvoiced frames breaks the line.
void drawContour(Surface* s, const std::vector<PitchFrame>& frames, Color colour) {
    selectPen(s, solidPen(3, colour));
    bool drawing = false;
    for (const PitchFrame& f : frames) {
        // Frames after kSeconds would run past the right edge, so they end the line just as
        // unvoiced ones do.
        if (f.hertz <= 0 || f.seconds > kSeconds) {
            drawing = false;
            continue;
        }
        if (drawing) lineTo(s, xOf(f.seconds), yOf(f.hertz));
        // Sets the point from which the next voiced frame's line starts. After a gap this is the
        // only call made, so nothing is drawn across the gap.
        moveTo(s, xOf(f.seconds), yOf(f.hertz));
        drawing = true;
    }
}

bool writePlot(const std::string& path, const std::vector<std::vector<PitchFrame>>& tones) {
    Surface* s = createSurface(kWidth, kHeight);
    std::vector<std::uint32_t> pixels;
    {
        // The inner scope makes SelectedFont end before the surface it was given is deleted.
        text::FontDescription description;
        description.face = "Arial";
        description.height = 12;
        SelectedFont font(s, text::createFont(description));
        setBackgroundMode(s, BackgroundMode::Transparent);
        setTextColor(s, 0x404040);
        drawAxes(s);
        for (std::size_t t = 0; t < tones.size(); ++t) {
            // There are only four colours, so `tones` must not hold more than four contours; main
            // sees to that.
            drawContour(s, tones[t], kToneColours[t]);
            setTextColor(s, kToneColours[t]);
            label(s, kLeft + 10 + 60 * int(t), kBottom + 20, "ma" + std::to_string(t + 1));
        }
        // Copied out here because the surface is gone by the time the PNG is written.
        pixels = surfacePixels(s);
    }
    deleteSurface(s);
    return writePng(path, pixels.data(), kWidth, kHeight);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::string directory = argv[1];
    const int rate = speechSampleRate();
    // wavFile puts sounds::kSampleRate into the header whatever it is given, so speech at another
    // rate would play at the wrong speed and pitch.
    if (rate != sounds::kSampleRate) {
        std::fprintf(stderr, "%s: no voice at %d Hz (got %d)\n", argv[0], sounds::kSampleRate, rate);
        return 1;
    }
    std::vector<std::vector<PitchFrame>> tones;
    std::printf("%-10s %-16s %8s %8s %8s %8s\n", "file", "readings", "ms", "start", "middle", "end");
    for (const Sample& sample : kSamples) {
        std::vector<std::int16_t> samples = synthesisePinyin(sample.readings);
        std::vector<std::uint8_t> wav = sounds::wavFile(samples);
        const std::string path = directory + "/" + sample.file + ".wav";
        if (!replaceFile(path, wav.data(), wav.size())) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            return 1;
        }
        // Frames without a pitch are left out of the printed contour but stay in `frames`, where
        // drawContour needs them to find the gaps.
        std::vector<PitchFrame> frames = trackPitch(samples, rate);
        ContourShape shape = contourShape(voicedPitch(frames));
        // The length is in whole milliseconds, rounded down: 11025 samples at 22050 Hz are 500.
        std::printf("%-10s %-16s %8zu %8.1f %8.1f %8.1f\n", sample.file, toUtf8(sample.readings).c_str(),
                    samples.size() * 1000 / std::size_t(rate), shape.start, shape.lowestInMiddle, shape.end);
        if (tones.size() < 4) tones.push_back(frames);
    }
    if (!writePlot(directory + "/tones.png", tones)) {
        std::fprintf(stderr, "%s: cannot write the plot\n", argv[0]);
        return 1;
    }
    return 0;
}
