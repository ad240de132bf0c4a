/*
 * Finds the pitch of speech by comparing short frames of samples with delayed copies of
 * themselves: the delay that matches best is the period. trackPitch goes over the samples twice,
 * first for each frame's loudness and then for its period, because the quiet limit depends on the
 * loudest frame. voicedPitch then drops the frames without a pitch, and contourShape sums up what
 * is left. Nothing is kept between calls.
 */
#include "tools/speech/pitch_track.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFrameSeconds = 0.030;
// Shorter than a frame, so neighbouring frames share 20 ms of sound.
constexpr double kHopSeconds = 0.010;
// The range of a voice's fundamental.
constexpr double kLowestHertz = 60;
constexpr double kHighestHertz = 400;
// Frames quieter than this share of the loudest are not tracked.
constexpr double kQuietShare = 0.2;
// Below this correlation a frame counts as unvoiced.
constexpr double kVoicedCorrelation = 0.6;

double rms(const std::int16_t* x, int n) {
    double energy = 0;
    for (int k = 0; k < n; ++k) energy += double(x[k]) * x[k];
    return std::sqrt(energy / n);
}

// Dividing by the energy of both stretches keeps the result within -1 to 1 however loud the frame
// is. A silent stretch gives 0 instead of a division by zero.
double correlation(const std::int16_t* x, int n, int lag) {
    double product = 0, first = 0, second = 0;
    for (int k = 0; k + lag < n; ++k) {
        product += double(x[k]) * x[k + lag];
        first += double(x[k]) * x[k];
        second += double(x[k + lag]) * x[k + lag];
    }
    return first > 0 && second > 0 ? product / std::sqrt(first * second) : 0;
}

// The period of one frame in samples (with a parabola through the peak and
// its neighbours), or 0 when the frame is not voiced.
double period(const std::int16_t* x, int n, int shortest, int longest) {
    // One lag beyond each end of the range is computed too, so that a peak at the edge still has
    // both neighbours for the parabola.
    std::vector<double> r(static_cast<std::size_t>(longest + 2), 0.0);
    int best = 0;
    for (int lag = shortest - 1; lag <= longest + 1; ++lag) {
        r[std::size_t(lag)] = correlation(x, n, lag);
        if (lag >= shortest && lag <= longest && (best == 0 || r[std::size_t(lag)] > r[std::size_t(best)])) best = lag;
    }
    if (best == 0 || r[std::size_t(best)] < kVoicedCorrelation) return 0;
    double before = r[std::size_t(best - 1)], peak = r[std::size_t(best)], after = r[std::size_t(best + 1)];
    double curve = before - 2 * peak + after;
    // With 0.8, 0.9 and 0.7 around the peak, curve is -0.3 and shift about -0.17, towards the
    // higher neighbour.
    double shift = curve < 0 ? 0.5 * (before - after) / curve : 0;
    return best + std::clamp(shift, -0.5, 0.5);
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    // Reorders the values, hence the parameter by value. An even count gives the upper of the two
    // middle values.
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

}  // namespace

std::vector<PitchFrame> trackPitch(const std::vector<std::int16_t>& samples, int rate) {
    std::vector<PitchFrame> frames;
    // At 22050 Hz: frame 661, hop 220, and lags from 55 to 367 samples.
    const int frame = int(rate * kFrameSeconds);
    const int hop = int(rate * kHopSeconds);
    const int shortest = int(rate / kHighestHertz);
    const int longest = int(rate / kLowestHertz);
    // A rate too low for a whole hop per step has nothing to track (and would never move on).
    if (rate <= 0 || hop <= 0 || frame <= longest || samples.size() < std::size_t(frame)) return frames;
    std::vector<double> loudness;
    for (std::size_t at = 0; at + std::size_t(frame) <= samples.size(); at += std::size_t(hop))
        loudness.push_back(rms(samples.data() + at, frame));
    const double loudest = *std::max_element(loudness.begin(), loudness.end());
    for (std::size_t i = 0; i < loudness.size(); ++i) {
        const std::size_t at = i * std::size_t(hop);
        PitchFrame f;
        f.seconds = double(at) / rate;
        const std::int16_t* x = samples.data() + at;
        // In complete silence every frame passes this test, but its correlation of 0 keeps it
        // unvoiced.
        if (loudness[i] >= kQuietShare * loudest) {
            double p = period(x, frame, shortest, longest);
            if (p > 0) f.hertz = rate / p;
        }
        frames.push_back(f);
    }
    return frames;
}

std::vector<double> voicedPitch(const std::vector<PitchFrame>& frames) {
    std::vector<double> pitch;
    for (const PitchFrame& f : frames)
        if (f.hertz > 0) pitch.push_back(f.hertz);
    return pitch;
}

ContourShape contourShape(const std::vector<double>& pitch) {
    ContourShape shape;
    const std::size_t n = pitch.size();
    // Below four values a quarter would be empty. With 10 values the quarters hold 2 each and the
    // middle 6.
    if (n < 4) return shape;
    const auto at = [&](std::size_t i) { return pitch.begin() + std::ptrdiff_t(i); };
    shape.start = median(std::vector<double>(at(0), at(n / 4)));
    shape.end = median(std::vector<double>(at(n - n / 4), at(n)));
    shape.lowestInMiddle = *std::min_element(at(n / 4), at(n - n / 4));
    return shape;
}
