// The monthly comparison's table: for every ticked year and month the extremes, the
// averages with their counts and the degree-days, read from the annual files
// (TallyAnnualFile, core/month_tally.h).
#pragma once

#include <vector>

#include "core/month_tally.h"

namespace zemro {

// Years in the order of the ticked list.
extern std::vector<ComparisonYear> ComparisonTable;

}  // namespace zemro
