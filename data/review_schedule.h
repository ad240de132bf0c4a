#pragma once
// The memory model behind reviews (FSRS-5 with its published default
// weights): how likely a character is still remembered after some days, and
// how a rating moves its stability (days until recall drops to 90 %) and its
// difficulty (1 easy .. 10 hard).
namespace fsrs {

enum Grade : int { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct Memory {
    double stability = 0;   // days
    double difficulty = 0;  // 1 to 10
};

// The probability of recall t days after the last rating.
double retrievability(double elapsedDays, double stability);
// Days after a rating at which recall falls to the given probability.
double interval(double retention, double stability);

double initialStability(int grade);
double initialDifficulty(int grade);
double nextDifficulty(double difficulty, int grade);
double recallStability(double difficulty, double stability, double retrievability, int grade);
double forgetStability(double difficulty, double stability, double retrievability);

// The first rating of a character.
Memory firstRating(int grade);
// A later rating, elapsedDays after the one before: Again forgets, Hard,
// Good and Easy recall. Stability and retrievability use the difficulty
// before the update.
Memory nextRating(const Memory& before, double elapsedDays, int grade);

// Whole days from a rating to the next review: the interval at 90 % recall,
// rounded, kept within 1 to 3650.
int daysUntilDue(double stability);

}  // namespace fsrs
