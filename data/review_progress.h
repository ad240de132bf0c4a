#pragma once
// The figures of the Progress window, from the review schedule, the scores
// and the Learning List as they are on a given day.
#include <array>
#include <cstdint>
#include <vector>

namespace review {

constexpr int kChartWeeks = 12;
constexpr int kChartDays = 14;
constexpr int kMostLapsedShown = 5;

struct LapsedCharacter {
    std::int32_t id;
    int lapses;
};

struct ProgressFigures {
    int completed = 0;       // the completed count
    int onList = 0;          // Learning List entries
    int dueToday = 0;        // completed characters due today or before
    int dueThisWeek = 0;     // due on one of the next 7 days (after today)
    int returns = 0;         // returns rated
    int recalled = 0;        // of them, completed without a wrong answer
    // Oldest week first; the last week is the 7 days ending today.
    std::array<int, kChartWeeks> completedPerWeek{};
    std::array<int, kChartWeeks> totalByWeek{};   // characters ever completed by the end of each week
    std::array<int, kChartDays> dueOnDay{};       // today (with what is overdue), then each next day
    std::vector<LapsedCharacter> mostLapsed;      // at most 5, most lapses first (ties: lower id)
};

ProgressFigures progressFigures(int today);

}  // namespace review
