// The histograph's coordinate system and the tables its drawing works from: the
// current year's screen rows, the day sums of a database being built, the degree-day
// totals, and the way the days of the current year are laid out on the screen.
//
// Screen pixels run x 0..639 left to right and y 0..349 top to bottom. Temperatures
// are PlotValues, degrees F times 1.6 (the rows per degree); a PlotValue v is drawn on
// row 196 - v, so 0 F is row 196, 110 F row 20 and -40 F row 260. The missing value
// -99 is never scaled.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/annual_file.h"
#include "core/database_tables.h"

namespace zemro {

// ---- constants of the layout ----
inline constexpr float ZeroRow = 196.0f;  // row of 0 F
inline constexpr float PixelsPerDegree = kPlotScale;
// Rows of the chart limits, 110 F and -40 F (the products are whole, so the casts
// are the floor).
inline constexpr int16_t ScaleTopRow = static_cast<int16_t>(ZeroRow - 110 * PixelsPerDegree);
inline constexpr int16_t ScaleBottomRow = static_cast<int16_t>(ZeroRow + 40 * PixelsPerDegree);
inline constexpr float ScaleBottomRowValue = ScaleBottomRow;
inline constexpr int16_t DayOrigin = 160;  // x of day position 0
inline constexpr int16_t PlotLeft = 158;   // edges of the plot frame
inline constexpr int16_t PlotRight = 527;
inline constexpr int16_t FrameLeft = 112;  // edges of the outer frame
inline constexpr int16_t FrameRight = PlotRight + 46;
inline constexpr int16_t FrameTop = ScaleTopRow - 18;
inline constexpr int16_t FrameBottom = ScaleBottomRow + 30;
// Texts centred on the plot start at PlotCentre - 4 * length.
inline constexpr int16_t PlotCentre = (PlotRight - 157) / 2 + 158;
inline constexpr int16_t Line65Row = ScaleTopRow + 72;  // row of 65 F
inline constexpr float Line65RowValue = Line65Row;
inline constexpr int16_t TitleRow = ScaleBottomRow + 20;
inline constexpr int16_t FooterRow = ScaleBottomRow + 38;
inline constexpr int16_t StatusRow = 340;  // centred on the screen: 320 - 4 * length
inline constexpr int16_t MenuColumn = FrameLeft - 104 < 0 ? 0 : FrameLeft - 104;
inline constexpr int16_t BasisColumn = FrameRight + 16;
// The box of the degree-day label beside the 65-degree line.
inline constexpr int16_t DegreeDayBoxLeft = 116;
inline constexpr int16_t DegreeDayBoxTop = ScaleTopRow + 58;
inline constexpr int16_t DegreeDayBoxRight = 157;
inline constexpr int16_t DegreeDayBoxBottom = 106;

// The row of a missing current-year day: 196 + 99 * 1.6, rounded.
inline constexpr int16_t MissingRow = 354;

// The screen row of a temperature in degrees F (the missing value gives MissingRow).
int16_t TemperatureRow(int16_t fahrenheit);

// The whole degrees F a row stands for: round((196 - row) / 1.6).
int16_t RowTemperature(int16_t row);

// Start of a text centred on the plot.
inline int CentredOnPlot(std::string_view text) {
    return PlotCentre - 4 * static_cast<int>(text.size());
}

// ---- day layout ----
// The days of the current year stand left to right in calendar order: slots 1..59,
// slot 366 when YearLength is 366, then slots 60..365. The k-th day (from 1) so laid
// out is in the slot LayoutSlot(k) and on x = DayOrigin + k in the full-year view, on
// x = DayOrigin + 4 * (k - 1) in the quarter view.
int16_t LayoutSlot(int k);
inline int FullYearX(int k) { return DayOrigin + k; }
inline int QuarterX(int k) { return DayOrigin + 4 * (k - 1); }

// ---- tables ----
// The current year: screen rows of each day slot's low and high (MissingRow where
// missing). A row at or below ScaleBottomRow is never drawn.
struct CurrentYearEntry {
    int16_t low = MissingRow;
    int16_t high = MissingRow;
    bool operator==(const CurrentYearEntry&) const = default;
};
extern CurrentYearEntry CurrentYearTable[367];  // slots 1..366

// Degree-day totals of the graph: the current year's (from CurrentYearTable) and the
// historical ones (from the medians of the series drawn).
struct DegreeDayTotals {
    int32_t currentHeating = 0;
    int32_t currentCooling = 0;
    int32_t historicalHeating = 0;
    int32_t historicalCooling = 0;
};
extern DegreeDayTotals DegreeDaySums;

void ClearCurrentYearTable();
// Every slot's low and high of a year read by day slots as screen rows.
void FillCurrentYearTable(const AnnualDayTable& slots);

// Releases the graph's tables when its screen closes: statistics, years, current year,
// day sums and degree-day totals back to empty.
void ReleaseGraphTables();

// ---- text on the graph ----
// Writes CP437 text with its cells' top-left corner at pixel (x, y), x advancing 8 per
// character, in a palette attribute; exclusiveOr erases a text written before.
using GraphTextFunction = void (*)(int x, int y, int colour, std::string_view text,
                                   bool exclusiveOr);

// The writer the graph uses; the glyph writer is plugged in here. By default
// PrintGraphText.
extern GraphTextFunction GraphText;

// The stand-in writer: the machine's own graphics text, at the character cell that
// holds (x, y). Exclusive-or writing clears those cells instead.
void PrintGraphText(int x, int y, int colour, std::string_view text, bool exclusiveOr);

}  // namespace zemro
