// The calendar: month and weekday tables, the working year and its length, day slots.
//
// Day slots are how statistics index the year: slots 1..365 are the days of a common
// year and slot 366 is February 29. A leap year's February 29 (day 60) goes to slot 366
// and its days 61..366 to slots 60..365.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zemro {

struct MonthEntry {
    std::string_view name;  // 9 characters, blank-padded
    int16_t days;           // February always 28; DaysInMonth adds the leap day
};

// Entries 1..12; entry 0 is empty.
inline constexpr MonthEntry MonthTable[13] = {
    {"         ", 0},  {"January  ", 31}, {"February ", 28}, {"March    ", 31}, {"April    ", 30},
    {"May      ", 31}, {"June     ", 30}, {"July     ", 31}, {"August   ", 31}, {"September", 30},
    {"October  ", 31}, {"November ", 30}, {"December ", 31},
};

// Entries 1..7, 1 = Sunday; entry 0 is empty.
inline constexpr std::string_view WeekdayNames[8] = {"   ", "SUN", "MON", "TUE",
                                                     "WED", "THU", "FRI", "SAT"};

inline constexpr int16_t kSlotCount = 366;
inline constexpr int16_t kLeapDaySlot = 366;

// The year being worked on and its length (365 or 366), set by SetYearCalendar.
extern int16_t WorkingYear;
extern int16_t YearLength;

// 365, or 366 for a leap year of the Gregorian rule.
int16_t YearLengthOf(int year);

// Sets YearLength from WorkingYear (Gregorian rule) and returns the weekday of
// January 1, 1 = Sunday .. 7 = Saturday. Meant for years after 1582.
int16_t SetYearCalendar();

// Days of month 1..12 in the working year; 0 for any other month.
int16_t DaysInMonth(int month);

// The statistics slot of day 1..yearLength of a year of that length.
int16_t DaySlot(int day, int yearLength);

// The day of the year of the month's first day in the working year.
int FirstDayOfMonth(int month);

// "JANUARY" and "JAN" for month 1.
std::string MonthCapitals(int month);
std::string MonthAbbreviation(int month);

}  // namespace zemro
