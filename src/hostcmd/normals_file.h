// Published daily normals as CSV: one row per day of the year with a month-day date and
// a normal low and high. NOAA's daily normals per station (a DATE column "MM-DD" and
// DLY-TMIN-NORMAL / DLY-TMAX-NORMAL in degrees F to a tenth) are told by their header;
// any other layout names its three columns (--columns, by header name or 1-based
// number) and its units. The values become whole degrees F as typing them on the
// normals screen would store them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/annual_file.h"
#include "hostcmd/daily_formats.h"

namespace zemro::hostcmd {

struct NormalsTable {
    // By day of a common year, 1..365 (entry 0 unused); NonTemperature where the file
    // has none. February 29 has no place: the normals screen has no such day.
    std::array<DayPair, 366> days;
    std::string format;                      // what the file was read as
    std::vector<std::string> used, ignored;  // the header's columns (none without a header)
    int64_t lines = 0;
    int64_t rows = 0;      // rows read into days
    int64_t badRows = 0;   // rows reported and skipped
    bool leapDay = false;  // a February 29 row was there, and left out
};

// Reads the file. Each bad row is written to `warnings` as "FILE:LINE: what is wrong".
// NeedsUnits for a layout other than NOAA's without units, UnknownFormat for a header
// that is not NOAA's and no columns given, Failed with `error` otherwise.
ReadOutcome ReadNormalsFile(const std::string& path, const ReadOptions& options,
                            NormalsTable& table, std::ostream& warnings, std::string& error);

}  // namespace zemro::hostcmd
