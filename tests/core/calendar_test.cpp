/*
 * Checks the calendar arithmetic that day tables rely on. SetYearCalendar works from WorkingYear,
 * sets YearLength and returns the weekday of January 1; DaysInMonth then follows YearLength, while
 * DaySlot takes the length as an argument.
 */
#include "core/calendar.h"

#include <gtest/gtest.h>

namespace zemro {
namespace {

TEST(SetYearCalendar, LengthAndWeekdayOfJanuaryFirst) {
    struct Case {
        int16_t year, length, weekday;
    };
    // Weekdays run from 1 for Sunday to 7 for Saturday. 1900 and 2100 are common years because a
    // century year is leap only when 400 divides it, as it does 2000.
    const Case cases[] = {{1583, 365, 7}, {1900, 365, 2}, {1992, 366, 4}, {1993, 365, 6},
                          {2000, 366, 7}, {2024, 366, 2}, {2100, 365, 6}};
    for (const Case& c : cases) {
        WorkingYear = c.year;
        EXPECT_EQ(SetYearCalendar(), c.weekday) << c.year;
        EXPECT_EQ(YearLength, c.length) << c.year;
    }
}

TEST(DaysInMonth, OnlyFebruaryFollowsTheYearLength) {
    for (int16_t length : {365, 366}) {
        YearLength = length;
        for (int month = 1; month <= 12; ++month) {
            // The other eleven months add up to 337 days, which leaves 28 or 29 for February.
            const int expected = month == 2 ? length - 337 : MonthTable[month].days;
            EXPECT_EQ(DaysInMonth(month), expected) << month << " " << length;
        }
        EXPECT_EQ(DaysInMonth(0), 0);
        EXPECT_EQ(DaysInMonth(13), 0);
    }
    int total = 0;
    for (int month = 1; month <= 12; ++month) total += MonthTable[month].days;
    EXPECT_EQ(total, 365);
}

TEST(DaySlot, LeapDayGoesToTheLastSlotAndLaterDaysOneBack) {
    struct Case {
        int day, length, slot;
    };
    // In a leap year day 60 takes slot 366, so day 61 falls back to 60 and day 366 to 365.
    const Case cases[] = {{1, 366, 1},     {59, 366, 59}, {60, 366, 366}, {61, 366, 60},
                          {366, 366, 365}, {60, 365, 60}, {365, 365, 365}};
    for (const Case& c : cases)
        EXPECT_EQ(DaySlot(c.day, c.length), c.slot) << c.day << "/" << c.length;
}

}  // namespace
}  // namespace zemro
