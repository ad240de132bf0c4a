// The learner's calendar: day numbers, dates, the day turning at 04:00 and
// the virtual day of scripts.
#include <gtest/gtest.h>

#include "platform/calendar.h"

// Checks the conversion between dates and day numbers counted from 1970-01-01 as day 0, the
// learner's day that starts at 04:00, and a virtual day that replaces today's until it is cleared.
TEST(Calendar, DatesAndDayNumbersGoBothWays) {
    struct Case {
        const char* text;
        int day;
    };
    // 2000-01-01 is day 30 * 365 + 7 leap days = 10957, and 31 + 28 days more give 11016 for the
    // leap day.
    const Case cases[] = {{"1970-01-01", 0}, {"2000-02-29", 11016}, {"2026-03-01", 20513}, {"2026-12-31", 20818}};
    for (const Case& c : cases) {
        int day = -1;
        EXPECT_TRUE(calendar::parseDate(c.text, day)) << c.text;
        EXPECT_EQ(day, c.day) << c.text;
        EXPECT_EQ(calendar::formatDate(c.day), c.text);
    }
    for (const char* wrong : {"2026-02-29", "2100-02-29", "2026-13-01", "2026-00-10", "1969-12-31", "2026-3-1",
                              "2026/03/01", "20260301xx", ""}) {
        int day = 7;
        EXPECT_FALSE(calendar::parseDate(wrong, day)) << wrong;
    }
}

TEST(Calendar, TheDayTurnsAtFourInTheMorning) {
    const int march1 = calendar::dayOfDate(2026, 3, 1);
    EXPECT_EQ(calendar::learnerDayAt(2026, 3, 1, 0), march1 - 1);
    EXPECT_EQ(calendar::learnerDayAt(2026, 3, 1, 3), march1 - 1);
    EXPECT_EQ(calendar::learnerDayAt(2026, 3, 1, 4), march1);
    EXPECT_EQ(calendar::learnerDayAt(2026, 3, 1, 23), march1);
    // Across a year's end.
    EXPECT_EQ(calendar::learnerDayAt(2027, 1, 1, 2), calendar::dayOfDate(2026, 12, 31));
}

TEST(Calendar, AVirtualDayHoldsUntilCleared) {
    calendar::setVirtualToday(20513);
    EXPECT_EQ(calendar::today(), 20513);
    calendar::clearVirtualToday();
    // The real clock answers again, so only a lower bound can be tested; day 20000 is 2024-10-04.
    EXPECT_GT(calendar::today(), 20000);
}
