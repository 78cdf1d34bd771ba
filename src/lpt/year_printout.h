// A year's daily lows and highs as a six-page printout and as a text file, made from the
// day table and month summary that the data-entry screen holds in memory.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zemro {

// One day of the year being edited. Temperatures are degrees F, NonTemperature when
// missing; the screen position and colours belong to the data-entry screen.
struct EntryDay {
    int16_t Month = 0;       // 1..12
    int16_t DayOfMonth = 0;  // 1..31
    int16_t Weekday = 0;     // 1 = Sunday .. 7 = Saturday
    int16_t Low = 0;
    int16_t High = 0;
    int16_t Row = 0;         // screen row of the day's low field
    int16_t Column = 0;      // screen column of the day's low field
    int16_t LowColour = 0;   // text attributes of the two fields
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

// Prints the year of the annual file at `path` (its last twelve characters are the file
// name, e.g. MNOQ1992.ZMS) on the printer of Settings after asking the user. The file's
// year becomes the working year. Leaves the screen for the caller to redraw.
void PrintYear(const EntryDayTable& days, const MonthSummaryTable& summary,
               std::string_view path);

// Writes the same year as a text file DataDirectory + code + year + ".ZMF" (degrees F)
// or ".ZMC" (degrees C) after asking the user, asking again before replacing one.
void FileYear(const EntryDayTable& days, const MonthSummaryTable& summary,
              std::string_view path);

}  // namespace zemro
