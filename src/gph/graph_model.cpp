/*
 * Converts temperatures to screen rows and back, holds the tables the graph is drawn from, and
 * writes text through the text screen's character cells. FillCurrentYearTable stores rows, not
 * degrees, so a reader that wants degrees has to go through RowTemperature.
 */
#include "gph/graph_model.h"

#include <algorithm>
#include <string>

#include "core/calendar.h"
#include "core/temperature.h"
#include "pc/machine/graphics.h"
#include "pc/machine/text_screen.h"

namespace zemro {

static_assert(ScaleTopRow == 20 && ScaleBottomRow == 260);
static_assert(FrameRight == 573 && FrameTop == 2 && FrameBottom == 290);
static_assert(PlotCentre == 343 && Line65Row == 92 && TitleRow == 280 && FooterRow == 298);
static_assert(MenuColumn == 8 && BasisColumn == 589 && DegreeDayBoxTop == 78);

CurrentYearEntry CurrentYearTable[367];
DegreeDayTotals DegreeDaySums;
GraphTextFunction GraphText = PrintGraphText;

// 80 F gives 196 - 80 * 1.6 = row 68; the missing value -99 gives 354.4, which rounds to
// MissingRow.
int16_t TemperatureRow(int16_t fahrenheit) {
    return RoundHalfEven(ZeroRow - static_cast<float>(fahrenheit) * PixelsPerDegree);
}

int16_t RowTemperature(int16_t row) {
    return RoundHalfEven((ZeroRow - static_cast<float>(row)) / PixelsPerDegree);
}

int16_t LayoutSlot(int k) { return DaySlot(k, YearLength); }

void ClearCurrentYearTable() {
    std::fill(std::begin(CurrentYearTable), std::end(CurrentYearTable), CurrentYearEntry{});
}

void FillCurrentYearTable(const AnnualDayTable& slots) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        CurrentYearTable[slot] = {TemperatureRow(slots[slot].low),
                                  TemperatureRow(slots[slot].high)};
    }
}

void ReleaseGraphTables() {
    ClearDatabaseTables();
    ClearCurrentYearTable();
    ClearDaySums();
    DegreeDaySums = {};
}

void PrintGraphText(int x, int y, int colour, std::string_view text, bool exclusiveOr) {
    if (pc::GraphicsHeight() == 0 || x < 0 || y < 0) return;
    const int cellHeight = pc::GraphicsHeight() / pc::TextRows();
    // The pixel is snapped to the cell holding it: with 350 pixel rows and 25 text rows a cell is
    // 14 high, so y 298 falls in text row 22.
    const int row = y / cellHeight + 1;
    const int column = x / 8 + 1;
    if (row > pc::TextRows() || column > pc::kTextColumns) return;
    const int keepColour = pc::ForegroundColour();
    pc::Locate(row, column);
    pc::Color(exclusiveOr ? 0 : colour);
    // Text is cut at the right edge: with 80 columns, six characters fit from column 75.
    const std::size_t room = static_cast<std::size_t>(pc::kTextColumns - column + 1);
    const std::string_view shown = text.substr(0, std::min(room, text.size()));
    pc::Print(exclusiveOr ? std::string(shown.size(), ' ') : std::string(shown));
    pc::Color(keepColour);
}

}  // namespace zemro
