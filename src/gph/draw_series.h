// The historical series of the histograph as polylines, one day after the other.
#pragma once

#include "gph/graph_view.h"

namespace zemro {

enum class Series { Lows, Highs, Medians };

// Draws one series of HistoricalTable level 0..3 over the days of the view (kFullYear
// or a quarter) in the historical colour. A missing day lifts the pen, so the next
// present day starts a new piece with a single point; a value at or below -40 F is a
// point on the -40 F row. Both historical degree-day totals start again from 0; while
// the highs or the medians are drawn with the Fahrenheit scale shown, each day adds its
// unsmoothed median to them.
void DrawSeries(Series series, int level, int view);

// The series of DisplayMode at its level: lows then highs, or the medians.
void DrawHistoricalSeries(int view);

}  // namespace zemro
