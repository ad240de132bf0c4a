/*
 * Computes how a character's memory fades and how ratings change it, without storing anything:
 * callers keep the Memory. firstRating derives stability and difficulty from the grade alone.
 * nextRating first finds the recall probability for the days gone by, feeds it to the recall or
 * the forgetting formula, then moves the difficulty. daysUntilDue turns the resulting stability
 * into whole days.
 */
#include "data/review_schedule.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDecay = -0.5;
// Makes recall 0.9 when the elapsed days equal the stability: (1 + 19/81) to the power -0.5 is
// 0.9, so at 90 % the interval is the stability itself.
constexpr double kFactor = 19.0 / 81.0;
constexpr double kDesiredRetention = 0.9;
constexpr int kShortestInterval = 1;
constexpr int kLongestInterval = 3650;

// FSRS-5 default weights w0 .. w18.
constexpr double w[19] = {0.40255, 1.18385, 3.173,  15.69105, 7.1949,  0.5345,  1.4604,
                          0.0046,  1.54575, 0.1192, 1.01925,  1.9395,  0.11,    0.29605,
                          2.2698,  0.2315,  2.9898, 0.51655,  0.6621};

double clampDifficulty(double d) { return std::clamp(d, 1.0, 10.0); }
int clampGrade(int grade) { return std::clamp(grade, int(fsrs::Again), int(fsrs::Easy)); }

}  // namespace

namespace fsrs {

double retrievability(double elapsedDays, double stability) {
    if (stability <= 0) return 0;
    return std::pow(1 + kFactor * std::max(0.0, elapsedDays) / stability, kDecay);
}

double interval(double retention, double stability) {
    return stability / kFactor * (std::pow(retention, 1 / kDecay) - 1);
}

double initialStability(int grade) { return w[clampGrade(grade) - 1]; }

double initialDifficulty(int grade) {
    return clampDifficulty(w[4] - std::exp(w[5] * (clampGrade(grade) - 1)) + 1);
}

double nextDifficulty(double difficulty, int grade) {
    // Good leaves it, Hard adds 1.4604: 5 becomes 6.4604 before the slight pull towards the Easy
    // start.
    const double pulled = difficulty - w[6] * (clampGrade(grade) - 3);
    return clampDifficulty(w[7] * initialDifficulty(Easy) + (1 - w[7]) * pulled);
}

double recallStability(double difficulty, double stability, double r, int grade) {
    const double hardPenalty = grade == Hard ? w[15] : 1;
    const double easyBonus = grade == Easy ? w[16] : 1;
    // With r at 1, as on the day of the last rating, the exp term minus 1 is 0 and the stability
    // stays as it was. Hard and Easy scale just this growth.
    return stability * (1 + std::exp(w[8]) * (11 - difficulty) * std::pow(stability, -w[9]) *
                                (std::exp(w[10] * (1 - r)) - 1) * hardPenalty * easyBonus);
}

double forgetStability(double difficulty, double stability, double r) {
    const double forgot =
        w[11] * std::pow(difficulty, -w[12]) * (std::pow(stability + 1, w[13]) - 1) * std::exp(w[14] * (1 - r));
    // A lapse cannot raise the stability.
    return std::min(forgot, stability);
}

Memory firstRating(int grade) { return Memory{initialStability(grade), initialDifficulty(grade)}; }

Memory nextRating(const Memory& before, double elapsedDays, int grade) {
    // Clamped first, because recallStability compares the grade as given.
    grade = clampGrade(grade);
    const double r = retrievability(elapsedDays, before.stability);
    Memory after;
    after.stability = grade == Again ? forgetStability(before.difficulty, before.stability, r)
                                     : recallStability(before.difficulty, before.stability, r, grade);
    after.difficulty = nextDifficulty(before.difficulty, grade);
    return after;
}

int daysUntilDue(double stability) {
    const double days = std::round(interval(kDesiredRetention, stability));
    if (!(days >= kShortestInterval)) return kShortestInterval;  // also NaN
    return days > kLongestInterval ? kLongestInterval : int(days);
}

}  // namespace fsrs
