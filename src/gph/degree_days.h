// Heating and cooling degree-days against 65 F: the current year's from its screen
// rows, the historical ones from the medians of the series being drawn. Each day adds
// 65 minus its mean temperature to heating when positive, the opposite to cooling when
// negative. Only meaningful while the Fahrenheit scale is shown.
#pragma once

#include <cstdint>

namespace zemro {

// The current year's degree-days over its days firstDay..lastDay (day numbers of the
// working year, YearLength days). Days whose low or high row is at or below
// ScaleBottomRow are left out.
void CurrentDegreeDays(int firstDay, int lastDay, int32_t& heating, int32_t& cooling);

// The whole year into DegreeDaySums' current totals.
void ComputeCurrentDegreeDays();

// Each quarter of QuarterTable over its own days.
void ComputeQuarterDegreeDays();

// Both historical totals to 0 (a historical series is about to be drawn).
void ResetHistoricalDegreeDays();

// Adds one drawn day's level-0 median to the historical totals (a missing median adds
// nothing).
void AddHistoricalDegreeDay(int slot);

}  // namespace zemro
