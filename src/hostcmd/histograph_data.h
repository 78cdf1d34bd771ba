// What a vector histograph shows, read from a built-up database and the annual files
// beside it: for every day of the year laid out in calendar order the historical low,
// high and median at one smoothing level, the record low and high of the basis years'
// files, and the current year's low and high; with the texts and degree-day figures.
// Temperatures are degrees F; NonTemperature (-99) marks a value that is missing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/annual_file.h"
#include "core/temperature.h"
#include "hostcmd/graph_lines.h"

namespace zemro::hostcmd {

struct VectorPlotRequest {
    std::string databasePath;  // DOS path of the database
    std::optional<int> year;   // the current year, its annual file beside the database
    int level = 1;             // 0 raw, 1..3 the 3-, 5- and 7-day averages
    std::optional<TemperatureScales> scales;  // none: the database's stored options
    GraphLines lines;                         // caption and credit instead of the database's
    int width = 960;                          // of the picture, in pixels (SVG) or points (PDF)
    // The annual file of a year by day slots, as ReadAnnualBySlots reads it, for a caller
    // that holds the files already (a site drawing many pictures of one locality); false
    // for a year that has none. Empty: the files beside the database are read.
    std::function<bool(int year, AnnualDayTable& slots)> annualSlots;
};

struct HistographDay {
    int slot = 0;  // the statistics slot of the day
    float low = -99, high = -99, median = -99;
    int16_t recordLow = -99, recordHigh = -99;
    int16_t currentLow = -99, currentHigh = -99;
};

struct HistographData {
    std::string databaseName;  // file name of the database
    int year = 0;              // the year whose calendar lays out the days
    bool overlay = false;      // the current year's file was there
    int level = 1;
    bool fahrenheit = true, celsius = false;  // the scales drawn (at least one)
    std::vector<HistographDay> days;          // day 1 .. 365 or 366 of the year, in order
    std::array<int, 13> monthStarts{};        // day of the year of each month's first, 1..12
    std::vector<int16_t> basisYears;          // the years the database represents
    int recordYears = 0;                      // basis years whose annual file was read
    std::string caption, credit;              // UTF-8; empty when none is shown
    int32_t historicalHeating = 0, historicalCooling = 0;  // degree-days against 65 F
    int32_t currentHeating = 0, currentCooling = 0;
    int currentDays = 0;  // days of the current year with both values
};

// The year whose calendar lays out a database drawn without a current year: the one
// after its newest year, or a common year when it lists none.
int LayoutYear(const std::vector<int16_t>& basisYears);

// Reads the database and, where present, the current year's and the basis years' annual
// files (code + year + .ZMS in the database's folder). The drives must be mapped. The
// graph's shared tables are released afterwards and the calendar and Settings left as
// they were found. False with a one-line `error` when the database cannot be read.
bool ReadHistographData(const VectorPlotRequest& request, HistographData& data, std::string& error);

}  // namespace zemro::hostcmd
