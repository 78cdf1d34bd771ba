// Daily lows and highs gathered from station records, by year and day of the year,
// already in whole degrees Fahrenheit as the data-entry screen would store them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace zemro::hostcmd {

// Day of the year (1..366) of a date, by the program's calendar; 0 for a date that does
// not exist or a year before 1583 (the first an annual file may have) or after 9999.
int DayOfYear(int year, int month, int day);
// The day of the year of each month's first day, by month 1..12, and at 13 the year's
// length + 1; all 0 for a year DayOfYear refuses.
std::array<int, 14> MonthStarts(int year);
int YearDays(int year);
// "1992-02-29" for a day of the year.
std::string DateText(int year, int dayOfYear);

struct DayReading {
    int16_t low = 0, high = 0;
    bool hasLow = false, hasHigh = false;
};

struct YearReadings {
    std::array<DayReading, 367> days{};  // by day of the year; entry 0 unused
    int flagged = 0;                     // values dropped for their quality flag
    int repeated = 0;                    // readings of a day and kind already read

    // A later reading of the same day and kind replaces the earlier one (and is counted).
    void Add(int dayOfYear, bool high, int16_t fahrenheit) {
        DayReading& reading = days[dayOfYear];
        bool& has = high ? reading.hasHigh : reading.hasLow;
        if (has) ++repeated;
        (high ? reading.high : reading.low) = fahrenheit;
        has = true;
    }
};

struct DailyRecords {
    std::map<int, YearReadings> years;  // in year order

    void Add(int year, int dayOfYear, bool high, int16_t fahrenheit) {
        years[year].Add(dayOfYear, high, fahrenheit);
    }
    void Flagged(int year) { ++years[year].flagged; }
    int64_t Repeated() const {
        int64_t all = 0;
        for (const auto& [year, readings] : years) all += readings.repeated;
        return all;
    }
};

}  // namespace zemro::hostcmd
