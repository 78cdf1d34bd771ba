// The four quarters of the current year for the zoomed quarter view: their days, where
// their second and third months begin, their current degree-days and their labels.
#pragma once

#include <cstdint>
#include <string_view>

namespace zemro {

struct QuarterRecord {
    int16_t firstDay = 0;  // day numbers of the current year, from 1
    int16_t lastDay = 0;
    int16_t secondMonthAt = 0;  // offsets of the second and third month's first day
    int16_t thirdMonthAt = 0;   // from the quarter's first day
    int32_t heating = 0;        // current degree-days of the quarter
    int32_t cooling = 0;
    std::string_view months[3];  // "Jan", "Feb", "Mar", ...
    std::string_view next;       // label of the next quarter: "2nd", "3rd", "4th", "1st"
};

extern QuarterRecord QuarterTable[4];  // quarters 1..4 as entries 0..3

// Fills the table for the working year's YearLength (a leap year moves every last day
// on by one and the third month of the first quarter to offset 60). Degree-days 0.
void LoadQuarterTable();

}  // namespace zemro
