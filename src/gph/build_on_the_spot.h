// A histograph built on the spot from annual files: the chosen years are loaded, the
// current year becomes the overlay, the others are summed per day slot and the
// smoothing levels are computed, with the progress shown on the graph screen.
#pragma once

#include <cstdint>
#include <span>

#include "core/historical_table.h"

namespace zemro {

// The build's progress on the graph screen: "THINKING" on the footer row and 17 "+"
// below it, drawn at once; each step done turns its "+" into "*".
BuildProgress GraphBuildProgress();

// Reads DataDirectory + Locality + year + ".ZMS" for every year of the list, fills
// CurrentYearTable from the current year and DaySums from the others (lows and highs
// within ChartLowLimit..ChartHighLimit only), then runs BuildHistoricalTable in graph
// mode and sets BasisYears. Stops after the current year or step when RunFlag drops
// (Esc). A file that cannot be read stops the build too: the result is its DOS error
// number and failedYear its year; otherwise 0.
int BuildOnTheSpot(std::span<const int16_t> years, int16_t currentYear, int16_t& failedYear);

}  // namespace zemro
