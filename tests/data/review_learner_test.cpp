// A simulated learner over a year of virtual days, through the real audit,
// with the option on and off at the same rounds a day. The learner has a
// memory of its own, unlike the schedule's: each character it has met has a
// half-life; it recalls a character with probability 2^(-t / half-life),
// t days after the day it last saw it. A recalled character is answered
// right in nearly every exercise, a forgotten one only by chance (one in
// four). The first sight of a day teaches: a recalled character's half-life
// grows by 1 + 6 (1 - p)^0.7, the more the more it had faded (spacing: 2.2
// times at p = 0.9, 4.7 times at p = 0.5); a forgotten one's halves (not
// below 1.5 days). Later sights the same day teach nothing more. A new
// character starts with a half-life of 2 days.
// Reported each month: characters met, their mean recall, and "characters
// remembered" (the sum of the recall probabilities).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "data/character_list.h"
#include "data/learning_list.h"
#include "data/review_refill.h"
#include "data/review_state.h"
#include "data/scores.h"
#include "data/settings.h"
#include "platform/calendar.h"
#include "tests/support/temp_directory.h"

namespace {

constexpr int kDays = 365;
constexpr double kRightWhenRecalled = 0.97;
constexpr double kRightByChance = 0.25;
constexpr double kFirstHalfLife = 2.0;
constexpr double kShortestHalfLife = 1.5;

struct Memory {
    bool met = false;
    double halfLife = kFirstHalfLife;
    int lastSeen = 0;
};

struct Month {
    int met = 0;
    double meanRecall = 0;
    double remembered = 0;
    long answers = 0;
};

class Learner {
public:
    explicit Learner(unsigned seed) : random_(seed) {}

    double recall(int id, int today) const {
        const Memory& m = memory_[std::size_t(id)];
        if (!m.met) return 0;
        return std::exp2(-(today - m.lastSeen) / m.halfLife);
    }
    // One sight of the character: was it recalled (before seeing the answer)?
    bool see(int id, int today) {
        Memory& m = memory_[std::size_t(id)];
        const double p = recall(id, today);
        const bool recalled = m.met && chance(p);
        if (!m.met) m = Memory{true, kFirstHalfLife, today};
        else if (m.lastSeen == today) return recalled;
        else if (recalled) m.halfLife *= 1 + 6 * std::pow(1 - p, 0.7);
        else m.halfLife = std::max(kShortestHalfLife, m.halfLife * 0.5);
        m.lastSeen = today;
        return recalled;
    }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    Month month(int today) const {
        Month r;
        for (int id = 1; id <= 1000; ++id) {
            if (!memory_[std::size_t(id)].met) continue;
            r.met += 1;
            r.remembered += recall(id, today);
        }
        r.meanRecall = r.met ? r.remembered / r.met : 0;
        return r;
    }

private:
    std::mt19937 random_;
    std::vector<Memory> memory_ = std::vector<Memory>(1001);
};

// One round of "Do Exercises": the five exercises in order, each asking
// every Learning List character whose slot is still 0, then the audit.
long round(Learner& learner, int today) {
    long answers = 0;
    // "Do Exercises" on an empty list brings due characters back once every
    // character has been met (as the main window does).
    if (llist::isEmpty()) {
        if (!review::bringingBackOn() || review::newCharactersLeft() > 0 || !review::anyDue(calendar::today()))
            return 0;
        llist::AuditLearningList();
    }
    for (int exercise = 0; exercise < 5; ++exercise) {
        for (int n = 0; n < llist::count(); ++n) {
            const std::int32_t id = llist::at(n);
            if (scores::scoresOf(id).slot[exercise] != 0) continue;
            ++answers;
            const bool recalled = learner.see(id, today);
            const bool right = learner.chance(recalled ? kRightWhenRecalled : kRightByChance);
            if (right) {
                scores::setScore(id, exercise, 1);
            } else {
                scores::clearScores(id);
                review::noteWrongAnswer(id);
            }
        }
    }
    llist::AuditLearningList();
    return answers;
}

std::vector<Month> simulate(bool bringBack, int roundsPerDay, unsigned seed) {
    TempProgramDirectory dir;
    const int day0 = calendar::dayOfDate(2026, 1, 1);
    calendar::setVirtualToday(day0);
    settings::loadSettings();
    settings::setSetting(settings::kReviewCompletedOff, bringBack ? 0 : 1);
    clist::loadCharacterList();
    scores::loadScores();
    review::loadReviews();
    llist::loadLearningList();
    Learner learner(seed);
    std::vector<Month> months;
    long answers = 0;
    for (int d = 0; d < kDays; ++d) {
        calendar::setVirtualToday(day0 + d);
        for (int r = 0; r < roundsPerDay; ++r) answers += round(learner, d);
        if ((d + 1) % 30 == 0 || d + 1 == kDays) {
            Month m = learner.month(d + 1);
            m.answers = answers;
            months.push_back(m);
        }
    }
    llist::releaseLearningList();
    calendar::clearVirtualToday();
    return months;
}

void simulateAndReport(int roundsPerDay) {
    // Every answer rewrites the score file: keep the directory in memory.
    if (std::getenv("TMPDIR") == nullptr) setenv("TMPDIR", "/dev/shm", 1);
    const std::vector<Month> on = simulate(true, roundsPerDay, 7);
    const std::vector<Month> off = simulate(false, roundsPerDay, 7);
    std::printf("rounds a day: %d\n", roundsPerDay);
    std::printf("%-5s | %-28s | %-28s\n", "day", "option on: met / recall / remembered", "option off");
    for (std::size_t k = 0; k < on.size(); ++k) {
        const int day = k + 1 == on.size() ? kDays : int(k + 1) * 30;
        std::printf("%5d | %4d  %5.2f  %7.1f  (%6ld answers) | %4d  %5.2f  %7.1f  (%6ld answers)\n", day, on[k].met,
                    on[k].meanRecall, on[k].remembered, on[k].answers, off[k].met, off[k].meanRecall, off[k].remembered,
                    off[k].answers);
    }
    const double ratio = on.back().remembered / std::max(1.0, off.back().remembered);
    std::printf("remembered at day %d: %.1f on, %.1f off, %.2fx\n", kDays, on.back().remembered, off.back().remembered,
                ratio);
    EXPECT_GE(ratio, 2.0);
}

TEST(ReviewedLearner, TwoRoundsADayRemembersAtLeastTwiceAsMuchWithReviews) { simulateAndReport(2); }
TEST(ReviewedLearner, ThreeRoundsADayRemembersAtLeastTwiceAsMuchWithReviews) { simulateAndReport(3); }

}  // namespace
