/*
 * Gathers the figures in one pass over the character slots, then orders the lapse list. Characters
 * without a schedule are skipped, and the due counts take only those whose scores still stand as
 * completed.
 */
#include "data/review_progress.h"

#include <algorithm>

#include "data/character_list.h"
#include "data/learning_list.h"
#include "data/review_state.h"
#include "data/scores.h"

namespace review {

ProgressFigures progressFigures(int today) {
    ProgressFigures f;
    f.completed = clist::completedCount();
    f.onList = llist::count();
    // For day 100 the chart starts on day 17: week 0 is days 17 to 23 and week 11 is days 94 to
    // 100.
    const int firstChartDay = today - kChartWeeks * 7 + 1;
    for (std::int32_t id = 1; id < kCharacterSlots; ++id) {
        const ReviewRecord& r = reviewOf(id);
        if (!isScheduled(r)) continue;
        f.returns += r.reviews;
        f.recalled += r.recalled;
        if (r.firstDay <= today) {
            // Earlier days need their own case, since -3 / 7 is 0 and would land in week 0.
            const int week = r.firstDay < firstChartDay ? -1 : (r.firstDay - firstChartDay) / 7;
            if (week >= 0) f.completedPerWeek[std::size_t(week)] += 1;
            for (int w = std::max(week, 0); w < kChartWeeks; ++w) f.totalByWeek[std::size_t(w)] += 1;
        }
        if (r.lapses > 0) f.mostLapsed.push_back({id, r.lapses});
        // Only completed characters wait to come back.
        if (!scores::isCompleted(scores::scoresOf(id))) continue;
        const int in = r.dueDay - today;
        if (in <= 0) f.dueToday += 1;
        else if (in <= 7) f.dueThisWeek += 1;
        // Overdue days are negative and go into today's bar; 14 days ahead or more is off the
        // chart.
        if (in < kChartDays) f.dueOnDay[std::size_t(std::max(in, 0))] += 1;
    }
    std::sort(f.mostLapsed.begin(), f.mostLapsed.end(), [](const LapsedCharacter& a, const LapsedCharacter& b) {
        return a.lapses != b.lapses ? a.lapses > b.lapses : a.id < b.id;
    });
    if (f.mostLapsed.size() > std::size_t(kMostLapsedShown)) f.mostLapsed.resize(kMostLapsedShown);
    return f;
}

}  // namespace review
