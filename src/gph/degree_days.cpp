/*
 * Turns daily temperatures into heating and cooling sums by two routes. Current-year figures are
 * recomputed from CurrentYearTable on each call and overwrite the caller's totals, while
 * historical ones build up day by day in DegreeDaySums, so the reset must come before the first
 * day is added.
 */
#include "gph/degree_days.h"

#include "core/calendar.h"
#include "core/database_tables.h"
#include "core/temperature.h"
#include "gph/graph_model.h"
#include "gph/quarter_table.h"

namespace zemro {

namespace {

// Adds 65 - degrees (already whole) to the heating or the cooling total.
void AddDegreeDay(int degreeDays, int32_t& heating, int32_t& cooling) {
    if (degreeDays > 0) heating += degreeDays;
    else cooling -= degreeDays;
}

}  // namespace

void CurrentDegreeDays(int firstDay, int lastDay, int32_t& heating, int32_t& cooling) {
    heating = 0;
    cooling = 0;
    if (firstDay < 1) firstDay = 1;
    if (lastDay > YearLength) lastDay = YearLength;
    for (int day = firstDay; day <= lastDay; ++day) {
        const CurrentYearEntry& rows = CurrentYearTable[LayoutSlot(day)];
        if (rows.low >= ScaleBottomRow || rows.high >= ScaleBottomRow) continue;
        // The mean is rounded before it is taken from 65: temperatures of 50 and 61 give 55.5,
        // which rounds to 56, so the day adds 9 to heating.
        const float mean =
            static_cast<float>(RowTemperature(rows.low) + RowTemperature(rows.high)) / 2;
        AddDegreeDay(65 - RoundHalfEven(mean), heating, cooling);
    }
}

void ComputeCurrentDegreeDays() {
    CurrentDegreeDays(1, YearLength, DegreeDaySums.currentHeating, DegreeDaySums.currentCooling);
}

void ComputeQuarterDegreeDays() {
    for (QuarterRecord& quarter : QuarterTable) {
        CurrentDegreeDays(quarter.firstDay, quarter.lastDay, quarter.heating, quarter.cooling);
    }
}

void ResetHistoricalDegreeDays() {
    DegreeDaySums.historicalHeating = 0;
    DegreeDaySums.historicalCooling = 0;
}

void AddHistoricalDegreeDay(int slot) {
    if (slot < 1 || slot > kSlotCount) return;
    const float median = HistoricalTable[0][slot].median;
    if (median == static_cast<float>(NonTemperature)) return;
    // Rows grow downwards, so a median below the 65-degree line gives a positive difference and
    // counts as heating.
    const int degreeDays = RoundHalfEven((ZeroRow - median - Line65RowValue) / PixelsPerDegree);
    AddDegreeDay(degreeDays, DegreeDaySums.historicalHeating, DegreeDaySums.historicalCooling);
}

}  // namespace zemro
