/*
 * Converts between dates and days of the year by way of the core calendar, which works on the
 * shared WorkingYear and YearLength. MonthStarts sets both for the year asked, sums the month
 * lengths and puts them back, so its callers leave the program's current year as it was.
 */
#include "hostcmd/daily_records.h"

#include <cstdio>

#include "core/calendar.h"

namespace zemro::hostcmd {

int YearDays(int year) { return YearLengthOf(year); }

std::array<int, 14> MonthStarts(int year) {
    std::array<int, 14> starts{};
    if (year < 1583 || year > 9999) return starts;
    const int16_t savedYear = WorkingYear, savedLength = YearLength;
    WorkingYear = static_cast<int16_t>(year);
    SetYearCalendar();
    starts[1] = 1;
    for (int month = 1; month <= 12; ++month)
        starts[month + 1] = starts[month] + DaysInMonth(month);
    WorkingYear = savedYear;
    YearLength = savedLength;
    return starts;
}

int DayOfYear(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1) return 0;
    const std::array<int, 14> starts = MonthStarts(year);
    if (starts[1] == 0 || day > starts[month + 1] - starts[month]) return 0;
    // In a leap year March starts at 61, so March 1 gives 61 + 1 - 1 = 61.
    return starts[month] + day - 1;
}

std::string DateText(int year, int dayOfYear) {
    // The year's month starts once, not once a month (a CSV writes a date a day).
    const std::array<int, 14> starts = MonthStarts(year);
    int month = 1;
    while (month < 12 && starts[month + 1] != 0 && starts[month + 1] <= dayOfYear) ++month;
    // Day 60 of 1992: February starts at 32 and March at 61, so the month is 2 and the day 60 - 32
    // + 1 = 29.
    const int day = dayOfYear - starts[month] + 1;
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

}  // namespace zemro::hostcmd
