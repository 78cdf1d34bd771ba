/*
 * Lays the current year over the historical graph, day by day for the chosen view. The display
 * mode decides whether a day becomes two bars, from its low and high to the historical ones, or a
 * single bar between its own high and low. The area from the title row down is cleared first, so
 * the footer has to be drawn after this.
 */
#include "gph/draw_overlay.h"

#include "core/database_tables.h"
#include "core/settings.h"
#include "core/temperature.h"
#include "gph/colour_roles.h"
#include "gph/display_mode.h"
#include "gph/draw_footer.h"
#include "gph/graph_model.h"
#include "gph/graph_pictures.h"
#include "gph/graph_view.h"
#include "pc/machine/graphics.h"

namespace zemro {

namespace {

bool Present(float plotValue) { return plotValue != static_cast<float>(NonTemperature); }

// A bar from the current year's row to the historical value, when there is one.
void DrawBarTo(int x, int currentRow, bool present, float historical) {
    if (present) pc::Line(x, currentRow, x, RoundHalfEven(ZeroRow - historical), OverlayColour);
}

}  // namespace

void DrawOverlay(int view) {
    // Has to come first, while the screen still shows the graph without the overlay.
    TakePictureBeforeOverlay();
    pc::FillBox(FrameLeft + 1, TitleRow, FrameRight - 1, FrameBottom - 1, ClearColour);
    const ViewDays days = DaysOfView(view);
    const bool quarter = view != kFullYear;
    const bool ticks = quarter && Footer.currentDegreeDaysValid && Settings.Line65Off == 0 &&
                       Settings.DegreeDaysOff == 0;
    const int level = SmoothingLevel();
    for (int day = days.first; day <= days.last; ++day) {
        const int slot = LayoutSlot(day);
        const CurrentYearEntry& current = CurrentYearTable[slot];
        // The same days are left out by CurrentDegreeDays, so bars and totals cover the same data.
        if (current.low >= ScaleBottomRow || current.high >= ScaleBottomRow) continue;
        const int x = ViewDayX(view, day - days.first + 1);
        // In a quarter the low bar stands one column right of the high bar; in the full year both
        // share a column.
        const int lowX = quarter ? x + 1 : x;
        switch (DisplayMode) {
            case HiLoSmoothed: {
                // Averaged values are judged by their counts, whereas the raw mode below looks for
                // the NonTemperature mark in level 0.
                const HistoricalEntry& h = HistoricalTable[level][slot];
                DrawBarTo(lowX, current.low, h.lowCount != 0, h.low);
                DrawBarTo(x, current.high, h.highCount != 0, h.high);
                break;
            }
            case HiLoRaw: {
                const HistoricalEntry& h = HistoricalTable[0][slot];
                DrawBarTo(lowX, current.low, Present(h.low), h.low);
                DrawBarTo(x, current.high, Present(h.high), h.high);
                break;
            }
            case MedianSmoothed:
            case MedianRaw:
                pc::Line(x, current.high, x, current.low, OverlayColour);
                if (ticks) {
                    // Rows 100 and 121 average 110.5, which rounds to the even row 110.
                    const int mean =
                        RoundHalfEven(static_cast<float>(current.low + current.high) / 2);
                    pc::Line(x - 1, mean, x + 1, mean, DegreeDayColour);
                }
                break;
        }
    }
}

}  // namespace zemro
