// Building a database from annual files without a screen: the years are read, the
// basis years summed per day slot, the smoothing levels computed and BasisYears set,
// and for a new database file the result written. Each caller shows the progress its
// own way through the callbacks (the graph screen its stars and pauses); a caller that
// shows nothing passes none.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/annual_file.h"
#include "core/historical_table.h"

namespace zemro {

// What a build tells as it goes; every member may be left empty.
struct DatabaseBuildProgress {
    std::function<void()> loading;  // before the first year is read
    // A year being read (position 1..count of all years), then being summed
    // (1..count of the basis years).
    std::function<void(int16_t year, int position, int count)> year;
    // A year whose file has the other calendar's length; it goes in by its length.
    std::function<void(int16_t year)> misfit;
    std::function<void()> failed;   // a year could not be read
    std::function<void()> summing;  // every year read, before the first is summed
    // The smoothing levels begin; gives the marks of their steps.
    std::function<BuildProgress()> levels;
};

// Reads DataDirectory + the annual file of `code` for every year of the list, sums the
// years other than currentYear into DaySums, runs BuildHistoricalTable and sets
// BasisYears (currentYear first). `current` receives the current year by day slots.
// After each year and step the trap keys are served, and the build stops when RunFlag
// drops (Esc): the result is then 0 with the tables unfinished. A file that cannot be
// read stops the build too: the result is its DOS error number and failedYear its year;
// otherwise 0.
int BuildDatabaseTables(std::string_view code, std::span<const int16_t> years, int16_t currentYear,
                        const DatabaseBuildProgress& progress, AnnualDayTable& current,
                        int16_t& failedYear);

// Result of BuildDatabaseFile when RunFlag dropped during the build; the DOS layer's
// error numbers are all below it.
inline constexpr int kBuildWithdrawn = 1001;

// A new database of `code` written as DataDirectory + name from the years, the first of
// which is the current year: the tables as BuildDatabaseTables builds them, the options
// of Settings, GraphPalette and ColoursMenuItem as they stand. A DOS error number (with
// failedYear set when a year could not be read), kBuildWithdrawn with nothing written,
// or 0.
int BuildDatabaseFile(std::string_view code, std::span<const int16_t> years,
                      const std::string& name, int16_t& failedYear);

}  // namespace zemro
