// The texts under the plot: the title line, the credit line and the degree-day texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gph/graph_model.h"
#include "gph/graph_view.h"

namespace zemro {

struct FooterState {
    // The row of the degree-day texts: FooterRow, or 12 rows lower when the credit line
    // stands on FooterRow above them.
    int16_t row = FooterRow;
    // The historical degree-day line as last composed; empty while none is held.
    std::string historicalLine;
    // Set by the graph screen: the current year's degree-days are valid (the overlay is
    // on with the Fahrenheit scale), and which degree-day texts are to be shown.
    bool currentDegreeDaysValid = false;
    bool showCurrentDegreeDays = false;
    bool showHistoricalDegreeDays = false;
};
extern FooterState Footer;

// Sets Footer.row: FooterRow when the credit line is empty or hidden, when both
// DegreeDaysOff and HistoricalOff are set or without the Fahrenheit scale; otherwise
// FooterRow + 12.
void SetFooterRow();

// Draws the footer of the view (kFullYear or a quarter): the title centred under the
// plot (in the overlay colour while the overlay is shown), the historical degree-day
// line (composed once and held) while HistoricalOff is 0 and the current degree-days
// are not shown, the credit line unless FootnoteOff, and with the overlay on the
// block of current degree-days with the historical ones under them.
void DrawFooter(std::string_view title, int view);

// Forgets the held historical degree-day line (the view changed).
void ForgetHistoricalLine();

// With height >= 0 clears (FrameLeft, Footer.row)-(FrameRight, Footer.row + height),
// else (0, Footer.row)-(639, 333). Either forgets the held historical line.
void ClearFooter(int height = -1);

// The CP437 texts of the footer's degree-day block for the view.
struct DegreeDayBlock {
    std::string current;  // current heating and cooling, 57 characters wide
    std::string historicalHeating;
    int historicalHeatingX = 0;
    std::string historicalCooling;
    int historicalCoolingX = 0;
};
DegreeDayBlock ComposeDegreeDayBlock(int view);

// "Historical annual °days: 3842 Heating and 517 Cooling." (or "°days this Qtr").
std::string ComposeHistoricalLine(int view);

}  // namespace zemro
