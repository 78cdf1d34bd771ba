// A built-up database loaded for the text reports: its daily lows, highs and medians of
// every smoothing level in the user's data units, and the years it represents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zemro {

// One day of one smoothing level, in the data unit (degrees F or C);
// NonTemperature (-99) where missing.
struct DayValues {
    float Low = -99;
    float High = -99;
    float Median = -99;
};

// [smoothing index 0..3][day 1..366]; day 0 unused. Index 0 is unsmoothed, 1..3 the
// 3-, 5- and 7-day moving averages.
extern DayValues DayTable[4][367];

// The years of the database, in the order stored.
extern std::vector<int16_t> DayTableYears;

// How LoadDayTable ended.
enum class DayTableLoad {
    Loaded,
    Withdrawn,   // Esc while reading; RunFlag is 0
    Unreadable,  // the file could not be read or is no database; said on the screen
};

// Section labels of the screen and printout (" UNSMOOTHED", "3-DAY MOVING", ...) and of
// the text file ("Unsmoothed", "3-day moving", ...), by smoothing index.
std::string SectionLabel(int s);
std::string SectionFileLabel(int s);

// Loads DataDirectory + FileNameText (the current database) into DayTable and
// DayTableYears. The caller has put the cursor where "Loading database NAME" is to
// stand; the progress row goes below it, "<Esc>:Withdraw" on row 25. Esc withdraws
// while the statistics are read. A file that cannot be read, or whose bytes are no
// database, is reported below the progress row ("Cannot read PATH:" and why) with a key
// waited for, and nothing is loaded. Settings takes the options, caption and credit
// line of the database.
DayTableLoad LoadDayTable();

// Empties DayTable and DayTableYears.
void ReleaseDayTable();

}  // namespace zemro
