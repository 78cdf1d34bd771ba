// The climatological summary of a year, month by month and for the whole year, in the
// form of the usual monthly and annual weather summaries: mean high, mean low, mean and
// its departure from a database's normal, heating and cooling degree-days, the extremes
// with their dates and the counts of hot, freezing and sub-zero days. Temperatures in
// degrees F; the thresholds below are in degrees F too.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/annual_file.h"

namespace zemro {

// The thresholds of the day counts, degrees F.
inline constexpr int kHotHigh = 90;   // days with a high of 90 or more
inline constexpr int kFreezing = 32;  // highs, and lows, of 32 or less
inline constexpr int kZeroLow = 0;    // lows of 0 or less

// A day's extreme: its value and the day of the year it fell on. When several days share
// the extreme, the latest of them is given.
struct SummaryExtreme {
    int16_t value = NonTemperature;
    int day = 0;  // day of the year, 0 when the period has no value
};

// One month, or the whole year.
struct SummaryPeriod {
    int days = 0;       // days of the period
    int lowCount = 0;   // days with a low
    int highCount = 0;  // days with a high
    int bothCount = 0;  // days with both, the days of the mean and the degree-days
    std::optional<float> meanHigh, meanLow;
    // The mean of the daily means (low + high) / 2 over the days with both.
    std::optional<float> mean;
    // The mean of those days less the normal of the same days (the days whose slot has a
    // normal); nothing without a normal.
    std::optional<float> departure;
    int heatingDegreeDays = 0, coolingDegreeDays = 0;  // base 65 F, days with both
    SummaryExtreme highest, lowest;                    // highest high, lowest low
    int hotDays = 0;                                   // high >= 90
    int freezingHighDays = 0;                          // high <= 32
    int freezingLowDays = 0;                           // low <= 32
    int zeroLowDays = 0;                               // low <= 0
};

struct YearSummary {
    int year = 0;
    std::array<SummaryPeriod, 13> months{};  // 1..12, entry 0 unused
    SummaryPeriod whole;
};

// Normals by day slot 1..366 in degrees F; NonTemperature where there is none.
using DayNormals = std::array<float, 367>;

// The summary of a year's days (days[1..yearLength], by day of the year, NonTemperature
// where missing). With normals, the departures are worked out against them.
YearSummary SummarizeYear(int year, const AnnualDayTable& days, int yearLength,
                          const DayNormals* normals = nullptr);

}  // namespace zemro
