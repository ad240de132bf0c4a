#pragma once
// The learner's calendar: whole days, numbered from 1970-01-01 (day 0), as
// the learner lives them. A day turns at 04:00 local time, so a round done
// after midnight still counts for the evening it belongs to.
// Tests and scripts move through virtual days: once a day is set, the
// program sees it until another is set (or the setting is cleared).
#include <string>
#include <string_view>

namespace calendar {

// The day it is now (or the virtual day when one is set).
int today();
// The learner's day at a local date and hour: before 04:00 it is still the
// day before.
int learnerDayAt(int year, int month, int day, int hour);
void setVirtualToday(int day);
void clearVirtualToday();

// Day number of a calendar date (proleptic Gregorian) and back.
int dayOfDate(int year, int month, int day);
void dateOfDay(int dayNumber, int& year, int& month, int& day);
// "YYYY-MM-DD" (a real date, years 1970 to 9999); false otherwise.
bool parseDate(std::string_view text, int& dayNumber);
std::string formatDate(int dayNumber);

}  // namespace calendar
