// The facility's files as tables for other tools: an annual file as one row per day
// (date, low, high) and a built-up database as one row per smoothing level and day slot
// (level, day, low, high, median, low_count, high_count, month_day) with its years,
// caption, credit line and what each column holds, written as CSV or as JSON.
// Temperatures in degrees F, or C; a missing value is an empty field (CSV) or null (JSON).
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/temperature.h"

namespace zemro::hostcmd {

struct AnnualTable {
    std::string file;
    int year = 0;
    std::vector<std::pair<int16_t, int16_t>> days;  // day 1 first; NonTemperature missing
};

struct DatabaseRow {
    int level = 0, day = 0;
    std::optional<int> low, high, median;  // stored PlotValues (degrees F x 1.6), whole
    int lowCount = 0, highCount = 0;
};

struct DatabaseTable {
    std::string file;
    std::vector<int> years;
    std::string caption, credit;  // UTF-8
    std::vector<DatabaseRow> rows;
};

// From the files on a mapped drive. False with a one-line `error` naming what is wrong.
bool ReadAnnualTable(const std::string& dosPath, AnnualTable& table, std::string& error);
bool ReadDatabaseTable(const std::string& dosPath, DatabaseTable& table, std::string& error);

void WriteAnnualCsv(const AnnualTable& table, TemperatureUnit unit, std::ostream& out);
void WriteAnnualJson(const AnnualTable& table, TemperatureUnit unit, std::ostream& out);
void WriteDatabaseCsv(const DatabaseTable& table, TemperatureUnit unit, std::ostream& out);
void WriteDatabaseJson(const DatabaseTable& table, TemperatureUnit unit, std::ostream& out);

}  // namespace zemro::hostcmd
