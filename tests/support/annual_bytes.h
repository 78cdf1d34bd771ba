// Annual-file bytes as a test writes them, from whole degrees F, kept apart from the
// program's own encoder so a fault there cannot hide in both: two bytes a day, low then
// high, each 156 - t, and 255 for a missing value (-99).
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace zemro::testing {

inline uint8_t AnnualByte(int t) { return t == -99 ? 255 : static_cast<uint8_t>(156 - t); }

inline bool LeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The bytes of the given days, in order.
inline std::vector<uint8_t> AnnualBytes(const std::vector<std::pair<int, int>>& days) {
    std::vector<uint8_t> bytes;
    for (const auto& [low, high] : days) {
        bytes.push_back(AnnualByte(low));
        bytes.push_back(AnnualByte(high));
    }
    return bytes;
}

// A whole year's bytes (365 or 366 days); day(d) gives day d's low and high.
inline std::vector<uint8_t> AnnualYearBytes(int year,
                                            const std::function<std::pair<int, int>(int)>& day) {
    std::vector<std::pair<int, int>> days;
    for (int d = 1; d <= (LeapYear(year) ? 366 : 365); ++d) days.push_back(day(d));
    return AnnualBytes(days);
}

}  // namespace zemro::testing
