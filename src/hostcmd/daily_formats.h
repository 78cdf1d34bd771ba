// The kinds of daily station records the importer reads, told apart by their content:
//   - GHCN-Daily .dly: fixed-width lines, one station, year, month and element each, with
//     31 days of value (tenths of degrees C, -9999 missing) and three flags;
//   - GHCN-Daily by-station CSV: ID,DATE,ELEMENT,VALUE,MFLAG,QFLAG,SFLAG,OBS-TIME, with
//     or without its header line, the same units and flags;
//   - a CSV whose header names a date column and a low and a high column;
//   - any CSV whose three columns are named on the command line (by header name, or by
//     1-based number for a file without a header).
// Of the GHCN forms only TMIN and TMAX count; a value with a quality flag is dropped and
// counted. Any of them may be gzip-compressed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/temperature.h"
#include "hostcmd/daily_records.h"

namespace zemro::hostcmd {

// --columns=DATE,LOW,HIGH: header names, or 1-based column numbers.
struct ColumnChoice {
    std::string date, low, high;
};

// --units=C|F (any case) into `units`; an empty text leaves it as it was. False for any
// other text.
bool ParseUnitsOption(const std::string& text, std::optional<TemperatureUnit>& units);
// --columns=DATE,LOW,HIGH: three non-empty columns. False for anything else.
bool ParseColumnsOption(const std::string& text, ColumnChoice& columns);

struct ReadOptions {
    std::optional<TemperatureUnit> units;  // for the CSV forms; GHCN is always Celsius
    std::optional<ColumnChoice> columns;
};

struct FileReport {
    std::string format;  // what the file was read as, for the summary
    int64_t lines = 0;
    int64_t malformed = 0;    // lines reported and skipped
    int64_t repeated = 0;     // lows or highs of a date already given, by this file or one before
    bool unitsGiven = false;  // read in the units of ReadOptions (the CSV forms)
    // The columns of a CSV's header (the elements of the GHCN forms) read and passed over.
    const char* partsKind = "columns";
    std::vector<std::string> used, ignored;
};

enum class ReadOutcome {
    Read,           // the file was read (malformed lines reported and skipped)
    UnknownFormat,  // no known form of daily records
    NeedsUnits,     // a CSV of the header or column form, and no --units
    Failed,         // the file could not be opened or read, or named columns are absent
};

// Called now and then with the bytes of the file consumed so far and its size.
using ProgressFunction = std::function<void(int64_t consumed, int64_t size)>;

// Reads one file into `records`. Each malformed line is written to `warnings` as
// "FILE:LINE: what is wrong". `error` says why for every outcome but Read.
ReadOutcome ReadDailyFile(const std::string& path, const ReadOptions& options,
                          DailyRecords& records, FileReport& report, std::ostream& warnings,
                          std::string& error, const ProgressFunction& progress = {});

}  // namespace zemro::hostcmd
