// A histograph built on the spot from annual files by core's database build, the
// current year becoming the overlay, with the progress shown on the graph screen.
#pragma once

#include <cstdint>
#include <span>

#include "core/historical_table.h"

namespace zemro {

// The build's progress on the graph screen: "THINKING" on the footer row and 17 "+"
// below it, drawn at once; each step done turns its "+" into "*".
BuildProgress GraphBuildProgress();

// BuildDatabaseTables (core/database_build.h) over the annual files of Locality, with
// "LOADING TABLES", "SUMMING", the year lines and the "+" marks on the footer rows;
// CurrentYearTable is the current year once the build is done. The result is
// BuildDatabaseTables'.
int BuildOnTheSpot(std::span<const int16_t> years, int16_t currentYear, int16_t& failedYear);

}  // namespace zemro
