/*
 * Writes the title, the credit line and the degree-day texts under the plot. DrawFooter first
 * fixes Footer.row, then takes its wording from the Compose functions, which read totals that must
 * already stand in DegreeDaySums and QuarterTable. The historical line is held in Footer between
 * calls, both as the text to draw again and as the mark that there is something to erase.
 * ClearFooter wipes the pixels and drops that text together, so that the two stay in step.
 */
#include "gph/draw_footer.h"

#include <algorithm>

#include "core/settings.h"
#include "gph/colour_roles.h"
#include "gph/degree_days.h"
#include "gph/graph_model.h"
#include "gph/graph_state.h"
#include "gph/graph_view.h"
#include "gph/quarter_table.h"
#include "gph/title_texts.h"
#include "pc/machine/cp437.h"
#include "pc/machine/graphics.h"

namespace zemro {

FooterState Footer;

namespace {

// From here 57 characters of 8 pixels end at column 571, inside the frame's right edge at 573.
constexpr int kTextLeft = 116;
constexpr int kCreditRow = FooterRow;
constexpr int kHistoricalRowsBelow = 12;
constexpr int kLowestClearedRow = 333;
// The characters across the outer frame: (573 - 112 + 1) \ 8.
constexpr int kBlockWidth = (FrameRight - FrameLeft + 1) / 8;

const std::string& Degrees() {
    // In CP437 the degree sign is one byte, so size() counts characters and the offsets of 8
    // pixels per character come out right.
    static const std::string degrees = pc::Utf8ToCp437("°days");
    return degrees;
}

void Write(int x, int y, int colour, std::string_view text) {
    GraphText(x, y, colour, text, false);
}

int Length(const std::string& text) { return static_cast<int>(text.size()); }

// The current year's degree-days of the view.
void CurrentFigures(int view, int32_t& heating, int32_t& cooling) {
    // Quarters 1 to 4 read entry view - 1; every other view falls back to the year's totals.
    if (view >= 1 && view <= 4) {
        heating = QuarterTable[view - 1].heating;
        cooling = QuarterTable[view - 1].cooling;
    } else {
        heating = DegreeDaySums.currentHeating;
        cooling = DegreeDaySums.currentCooling;
    }
}

// How far right a historical figure moves to stand right-aligned under the longer
// current figure above it (a zero figure stays put).
int AlignUnder(const std::string& currentFigure, const std::string& ownFigure, int32_t own) {
    if (own == 0) return 0;
    // With 3842 above 517 the shift is 8 * (4 - 3) = 8 pixels. A figure longer than the one above
    // it would give a negative shift, which max turns into 0.
    return 8 * std::max(0, Length(currentFigure) - Length(ownFigure));
}

}  // namespace

void SetFooterRow() {
    const bool lowerRow = !ShownLine(Settings.CreditLine).empty() &&
                          !(Settings.DegreeDaysOff != 0 && Settings.HistoricalOff != 0) &&
                          Settings.FootnoteOff == 0 && GraphScales.fahrenheit;
    Footer.row = static_cast<int16_t>(lowerRow ? FooterRow + 12 : FooterRow);
}

std::string ComposeHistoricalLine(int view) {
    const bool year = view == kFullYear;
    return "Historical " + (year ? "annual " + Degrees() : Degrees() + " this Qtr") + ": " +
           std::to_string(DegreeDaySums.historicalHeating) + " Heating and " +
           std::to_string(DegreeDaySums.historicalCooling) + " Cooling.";
}

DegreeDayBlock ComposeDegreeDayBlock(int view) {
    int32_t heating = 0, cooling = 0;
    CurrentFigures(view, heating, cooling);
    const std::string heatingFigure = heating < 1 ? "No" : std::to_string(heating);
    const std::string coolingFigure = cooling < 1 ? "No" : std::to_string(cooling);
    const std::string a = heatingFigure + " current heating " + Degrees() + ".";
    const std::string b = coolingFigure + " cooling degree-days.";
    // With 3842 and 517 the parts are 27 and 24 characters long, leaving 57 - 27 - 24 = 6 blanks.
    // One blank is kept even when the parts fill the width.
    const int blanks = std::max(1, kBlockWidth - Length(a) - Length(b));

    const int32_t historicalHeating = DegreeDaySums.historicalHeating;
    const int32_t historicalCooling = DegreeDaySums.historicalCooling;
    const std::string cFigure = historicalHeating <= 0 ? "Zero" : std::to_string(historicalHeating);
    const std::string dFigure = historicalCooling <= 0 ? "Zero" : std::to_string(historicalCooling);
    const bool year = view == kFullYear;

    DegreeDayBlock block;
    block.current = a + std::string(static_cast<std::size_t>(blanks), ' ') + b;
    block.historicalHeating = cFigure + " historical" + (year ? " annual" : "") + " " + Degrees() +
                              (year ? "." : " this Qtr.");
    block.historicalHeatingX = kTextLeft + AlignUnder(heatingFigure, cFigure, historicalHeating);
    block.historicalCooling = dFigure + " historical " + Degrees() + ".";
    // Starts where b starts in the current line: in the same example at character 6 + 27 = 33, so
    // at 116 + 8 * 33 = 380 before any alignment.
    block.historicalCoolingX = kTextLeft + 8 * (blanks + Length(a)) +
                               AlignUnder(coolingFigure, dFigure, historicalCooling);
    return block;
}

void DrawFooter(std::string_view title, int view) {
    SetFooterRow();
    const int row = Footer.row;
    GraphText(CentredOnPlot(title) + 2, TitleRow, OverlayShown ? OverlayColour : HistoricalColour,
              title, false);

    if (Settings.HistoricalOff == 0 && (Settings.DegreeDaysOff != 0 || !OverlayShown)) {
        // A held text is drawn as it is, so ForgetHistoricalLine must run when the view or the
        // totals change, or the old figures appear again.
        if (Footer.historicalLine.empty()) Footer.historicalLine = ComposeHistoricalLine(view);
        Write(kTextLeft, row, DegreeDayColour, Footer.historicalLine);
    } else if (!Footer.historicalLine.empty()) {
        // The erasing has to come before the credit line and the block are written, because either
        // can stand on this same row.
        pc::FillBox(FrameLeft, row, FrameRight, row + 7, ClearColour);
        Footer.historicalLine.clear();
    }

    if (Settings.FootnoteOff == 0) {
        const std::string credit = ShownLine(Settings.CreditLine);
        if (!credit.empty()) Write(kTextLeft, kCreditRow, FootnoteColour, credit);
    }

    if (OverlayShown && Footer.showCurrentDegreeDays) {
        const DegreeDayBlock block = ComposeDegreeDayBlock(view);
        Write(kTextLeft, row, DegreeDayColour, block.current);
        // Nested here, the historical figures appear only beneath the current ones; their flag
        // alone draws nothing.
        if (Footer.showHistoricalDegreeDays) {
            Write(block.historicalHeatingX, row + kHistoricalRowsBelow, DegreeDayColour,
                  block.historicalHeating);
            Write(block.historicalCoolingX, row + kHistoricalRowsBelow, DegreeDayColour,
                  block.historicalCooling);
        }
    }
}

void ForgetHistoricalLine() { Footer.historicalLine.clear(); }

// Works from Footer.row as last set, so texts written at another row vanish only if they lie
// within the cleared rows.
void ClearFooter(int height) {
    if (height >= 0)
        pc::FillBox(FrameLeft, Footer.row, FrameRight, Footer.row + height, ClearColour);
    else pc::FillBox(0, Footer.row, 639, kLowestClearedRow, ClearColour);
    ForgetHistoricalLine();
}

}  // namespace zemro
