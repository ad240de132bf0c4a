/*
 * Turns dates into day numbers counted from 1970-01-01 and back, and decides which day counts as
 * today. A virtual day, when set, takes the place of the clock in today(). Parsing and formatting
 * use the form YYYY-MM-DD and go through the same day numbers.
 */
#include "platform/calendar.h"

#include <atomic>
#include <cstdio>
#include <ctime>

namespace {

constexpr int kDayTurnsAtHour = 4;
constexpr int kNoVirtualDay = -1;
std::atomic<int> gVirtualToday{kNoVirtualDay};

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leapYear(y) ? 29 : kDays[m - 1];
}

}  // namespace

namespace calendar {

// Howard Hinnant's days_from_civil.
int dayOfDate(int year, int month, int day) {
    // Years are counted from March, which puts the leap day at the end: January 1970 belongs to
    // year 1969, and its first day gives 4 * 146097 + 135080 - 719468 = 0.
    year -= month <= 2;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yoe = year - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void dateOfDay(int dayNumber, int& year, int& month, int& day) {
    const int z = dayNumber + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    month = mp + (mp < 10 ? 3 : -9);
    year = yoe + era * 400 + (month <= 2);
}

int today() {
    // Loaded once, so the value tested is the value returned even if another thread changes it.
    const int virtualDay = gVirtualToday.load();
    if (virtualDay != kNoVirtualDay) return virtualDay;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return learnerDayAt(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour);
}

// At 03:59 on 1 March the result is still the last day of February; from 04:00 it is 1 March.
int learnerDayAt(int year, int month, int day, int hour) {
    const int date = dayOfDate(year, month, day);
    return hour < kDayTurnsAtHour ? date - 1 : date;
}

// Negative days become 0, so none can match the -1 that means no virtual day.
void setVirtualToday(int day) { gVirtualToday = day < 0 ? 0 : day; }
void clearVirtualToday() { gVirtualToday = kNoVirtualDay; }

// On failure dayNumber is left untouched. The month is checked before daysInMonth uses it as an
// index, and 2023-02-29 is refused.
bool parseDate(std::string_view text, int& dayNumber) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < lengths[p]; ++i) {
            char c = text[std::size_t(starts[p] + i)];
            if (c < '0' || c > '9') return false;
            parts[p] = parts[p] * 10 + (c - '0');
        }
    const int y = parts[0], m = parts[1], d = parts[2];
    if (y < 1970 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return false;
    dayNumber = dayOfDate(y, m, d);
    return true;
}

std::string formatDate(int dayNumber) {
    int y = 0, m = 0, d = 0;
    dateOfDay(dayNumber, y, m, d);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
    return text;
}

}  // namespace calendar
