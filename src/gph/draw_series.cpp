/*
 * Plots the historical temperatures of a view day by day, choosing the smoothing level from
 * DisplayMode. The public entry point runs one pass for medians or two for lows and highs, and
 * every pass reads HistoricalTable through the same slot mapping. Each pass also restarts the
 * historical degree-day totals, so the highs must come after the lows for the totals to survive.
 */
#include "gph/draw_series.h"

#include "core/database_tables.h"
#include "core/temperature.h"
#include "gph/colour_roles.h"
#include "gph/degree_days.h"
#include "gph/display_mode.h"
#include "gph/graph_model.h"
#include "gph/graph_state.h"
#include "gph/graph_view.h"
#include "pc/machine/graphics.h"

namespace zemro {

namespace {

// PlotValue of -40 F: values at or below it are drawn on ScaleBottomRow.
constexpr float kLowestDrawn = -64.0f;

// Medians leave the switch by break, so the final return serves them and every path yields a
// value.
float SeriesValue(const HistoricalEntry& entry, Series series) {
    switch (series) {
        case Series::Lows: return entry.low;
        case Series::Highs: return entry.high;
        case Series::Medians: break;
    }
    return entry.median;
}

}  // namespace

void DrawSeries(Series series, int level, int view) {
    if (level < 0 || level >= kSmoothingLevels) return;
    ResetHistoricalDegreeDays();
    const bool countDegreeDays = series != Series::Lows && GraphScales.fahrenheit;
    const ViewDays days = DaysOfView(view);
    bool penDown = false;
    int lastX = 0, lastY = 0;
    for (int day = days.first; day <= days.last; ++day) {
        const int slot = LayoutSlot(day);
        const int x = ViewDayX(view, day - days.first + 1);
        const float v = SeriesValue(HistoricalTable[level][slot], series);
        if (countDegreeDays) AddHistoricalDegreeDay(slot);
        // The marker is compared before any plotting, as it would otherwise be drawn as a very low
        // temperature.
        if (v == static_cast<float>(NonTemperature)) {
            penDown = false;
            continue;
        }
        const bool above = v > kLowestDrawn;
        const int y = above ? RoundHalfEven(ZeroRow - v) : ScaleBottomRow;
        if (above && penDown) pc::Line(lastX, lastY, x, y, HistoricalColour);
        else pc::PSet(x, y, HistoricalColour);
        // A point on the bottom row also puts the pen down, so the next day above it is joined to
        // it by a line.
        penDown = true;
        lastX = x;
        lastY = y;
    }
}

void DrawHistoricalSeries(int view) {
    const bool raw = DisplayMode == HiLoRaw || DisplayMode == MedianRaw;
    // Level 0 holds the raw values, so the raw modes bypass SmoothingLevel.
    const int level = raw ? 0 : SmoothingLevel();
    if (MedianMode()) {
        DrawSeries(Series::Medians, level, view);
    } else {
        DrawSeries(Series::Lows, level, view);
        DrawSeries(Series::Highs, level, view);
    }
}

}  // namespace zemro
