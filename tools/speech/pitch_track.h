#pragma once
// A small pitch tracker for speech: the fundamental frequency of each
// 30 ms frame by normalised autocorrelation, every 10 ms. Enough to tell
// the four tones of a synthesised syllable apart; not a general tracker.
#include <cstdint>
#include <vector>

struct PitchFrame {
    double seconds = 0;  // the frame's start
    double hertz = 0;    // 0: unvoiced or too quiet
};

std::vector<PitchFrame> trackPitch(const std::vector<std::int16_t>& samples, int rate);

// The voiced frames' frequencies, in order.
std::vector<double> voicedPitch(const std::vector<PitchFrame>& frames);

// The shape of a contour: the median of its first and last quarters and the
// lowest value of its middle half.
struct ContourShape {
    double start = 0;
    double lowestInMiddle = 0;
    double end = 0;
    double rise() const { return start > 0 ? end / start : 0; }
};
ContourShape contourShape(const std::vector<double>& pitch);
