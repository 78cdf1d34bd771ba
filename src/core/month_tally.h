// A month's figures from an annual file's days, as the monthly comparison over years
// shows them: the extremes, the averages with their counts and the degree-days against
// 65 F. The comparison screen, its printout and the web site's comparison page all tally
// the years here.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zemro {

// The base of heating and cooling degree-days, degrees F.
inline constexpr int kDegreeDayBase = 65;

// A day's mean of low and high to a whole degree, a half going to the even neighbour:
// RoundHalfEven((low + high) / 2.0f), worked in integers.
inline int DayMeanDegrees(int low, int high) {
    const int sum = low + high;
    const int down = sum >= 0 ? sum / 2 : (sum - 1) / 2;  // the mean rounded down
    return sum % 2 != 0 && down % 2 != 0 ? down + 1 : down;
}

// Adds a day with a low and a high to heating or cooling degree-days.
inline void AddDayDegreeDays(int low, int high, int& heating, int& cooling) {
    const int mean = DayMeanDegrees(low, high);
    if (mean < kDegreeDayBase) heating += kDegreeDayBase - mean;
    if (mean > kDegreeDayBase) cooling += mean - kDegreeDayBase;
}

// One month of one year. Temperatures in degrees F.
struct ComparisonMonth {
    int16_t ExtremeLow = 212;   // 212 when the month has no low
    int16_t ExtremeHigh = -99;  // -99 when the month has no high
    float LowAverage = 0;       // 0 when the month has no low
    float HighAverage = 0;
    int16_t LowCount = 0;
    int16_t HighCount = 0;
    int16_t HeatingDegreeDays = 0;
    int16_t CoolingDegreeDays = 0;
};

// One year: the annual file's name stem (MNOQ1992) and its months 1..12 (0 unused).
struct ComparisonYear {
    std::string Stem;
    std::array<ComparisonMonth, 13> Months{};

    std::string YearText() const { return Stem.size() >= 8 ? Stem.substr(4, 4) : Stem; }
};

// The months of one annual file's bytes (730 or 732: a low and a high per day, each
// 156 - t degrees F, 255 missing; February has 29 days in a 732-byte file). stillRunning,
// when given, is asked after every day; when it says no, the year is left incomplete
// and false returned.
bool TallyAnnualFile(const std::vector<uint8_t>& bytes, ComparisonYear& year,
                     const std::function<bool()>& stillRunning = {});

}  // namespace zemro
