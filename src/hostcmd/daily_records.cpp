#include "hostcmd/daily_records.h"

#include <cstdio>

#include "core/calendar.h"

namespace zemro::hostcmd {

int YearDays(int year) { return YearLengthOf(year); }

int DayOfYear(int year, int month, int day) {
    if (year < 1583 || year > 9999 || month < 1 || month > 12 || day < 1) return 0;
    const int16_t savedYear = WorkingYear, savedLength = YearLength;
    WorkingYear = static_cast<int16_t>(year);
    SetYearCalendar();
    int dayOfYear = 0;
    if (day <= DaysInMonth(month)) {
        dayOfYear = day;
        for (int m = 1; m < month; ++m) dayOfYear += DaysInMonth(m);
    }
    WorkingYear = savedYear;
    YearLength = savedLength;
    return dayOfYear;
}

std::string DateText(int year, int dayOfYear) {
    int month = 1;
    while (month < 12 && DayOfYear(year, month + 1, 1) != 0 && DayOfYear(year, month + 1, 1) <= dayOfYear)
        ++month;
    const int day = dayOfYear - DayOfYear(year, month, 1) + 1;
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

void YearReadings::Add(int dayOfYear, bool high, int16_t fahrenheit) {
    DayReading& reading = days[dayOfYear];
    if (high) {
        reading.high = fahrenheit;
        reading.hasHigh = true;
    } else {
        reading.low = fahrenheit;
        reading.hasLow = true;
    }
}

}  // namespace zemro::hostcmd
