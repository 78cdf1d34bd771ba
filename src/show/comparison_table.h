// The monthly comparison's table: for every ticked year and month the extremes, the
// averages with their counts and the degree-days, read from the annual files.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zemro {

// One month of one year. Temperatures in degrees F.
struct ComparisonMonth {
    int16_t ExtremeLow = 212;    // 212 when the month has no low
    int16_t ExtremeHigh = -99;   // -99 when the month has no high
    float LowAverage = 0;        // 0 when the month has no low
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

// Years in the order of the ticked list.
extern std::vector<ComparisonYear> ComparisonTable;

// The months of one annual file's bytes (730 or 732: a low and a high per day, each
// 156 - t degrees F, 255 missing; February has 29 days in a 732-byte file). stillRunning,
// when given, is asked after every day; when it says no, the year is left incomplete
// and false returned.
bool TallyAnnualFile(const std::vector<uint8_t>& bytes, ComparisonYear& year,
                     const std::function<bool()>& stillRunning = {});

}  // namespace zemro
