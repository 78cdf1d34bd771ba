// Building the statistics of a database from day sums: the sums of the basis years per
// day slot, then the four smoothing levels of HistoricalTable: level 0 the average of each
// day slot over the years that have it, levels 1..3 the 3-, 5- and 7-day moving averages
// of those averages, the year wrapping from December 31 to January 1. Slot 366
// (February 29) is the mean of slots 59 and 60. The graph screen's on-the-spot build,
// "Build a database." and the normals builder all build through here; each shows the
// progress its own way.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "core/annual_file.h"

namespace zemro {

inline constexpr int kBuildProgressSteps = 17;

// Called after each step of the build with the number of steps done before it
// (0..kBuildProgressSteps - 1), to draw its mark.
using BuildProgress = std::function<void(int step)>;

// Adds a year read by day slots to DaySums: the lows and highs within
// ChartLowLimit..ChartHighLimit.
void AddYearToDaySums(const AnnualDayTable& slots);

// Fills every level of HistoricalTable from DaySums (whole degrees F, slots 1..365;
// slot 366 of the sums is not used) as PlotValues, and then clears DaySums. After each
// of the 17 steps progress marks it, the trap keys are served and the build stops when
// RunFlag is 0 (Esc), leaving the table unfinished.
void BuildHistoricalTable(const BuildProgress& progress);

// BasisYears: the current year as entry 0, then the other years in list order.
void SetBasisYears(int16_t currentYear, std::span<const int16_t> years);

}  // namespace zemro
