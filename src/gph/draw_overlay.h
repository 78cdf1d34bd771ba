// The current year drawn over the historical series.
#pragma once

#include "gph/graph_view.h"

namespace zemro {

// Keeps the picture before the overlay (once after each redraw of the graph), clears
// the title strip and draws a bar for every day of the view whose low and high are both
// above the -40 F row: in the highs-and-lows modes from the current low to the
// historical low and from the current high to the historical high, in the median modes
// from the current high to the current low. In a quarter view the low bars stand one
// pixel right of the high bars, and with the current degree-days valid and both the
// 65-degree line and the degree-day texts on, each median bar gets a tick at its mean.
void DrawOverlay(int view);

}  // namespace zemro
