// The records of the year being edited on the data-entry screen, which the printout, the
// text file and the reports read too: the day table and the month summaries.
#pragma once

#include <array>
#include <cstdint>

namespace zemro {

// One day of the year being edited. Temperatures are degrees F, NonTemperature when
// missing; the screen position and colours belong to the data-entry screen.
struct EntryDay {
    int16_t Month = 0;       // 1..12
    int16_t DayOfMonth = 0;  // 1..31
    int16_t Weekday = 0;     // 1 = Sunday .. 7 = Saturday
    int16_t Low = 0;
    int16_t High = 0;
    int16_t Row = 0;        // screen row of the day's low field
    int16_t Column = 0;     // screen column of the day's low field
    int16_t LowColour = 0;  // text attributes of the two fields
    int16_t HighColour = 0;
};

// Entries 1..YearLength (365 or 366); entry 0 is unused.
using EntryDayTable = std::array<EntryDay, 367>;

// One month's summary: degree-days (kept for Fahrenheit data only, else 0) and the
// average high and low in degrees F, -99 when the month has no such value.
struct MonthSummaryEntry {
    int16_t HeatingDegreeDays = 0;
    int16_t CoolingDegreeDays = 0;
    float HighAverage = -99;
    float LowAverage = -99;
};

// Entries 1..12; entry 0 is unused.
using MonthSummaryTable = std::array<MonthSummaryEntry, 13>;

}  // namespace zemro
