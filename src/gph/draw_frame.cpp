/*
 * Draws the fixed parts of the graph screen in layers: palette, outer frame, scales with their
 * grid, plot frame and caption. The 65-degree line and the month axis are separate steps for the
 * caller to add afterwards. DrawFrame and Draw65Line share two images in GraphPictures, the
 * degree-day box as the scale left it and the same box with its label, so the label can only
 * appear once a frame with the Fahrenheit scale has been drawn.
 */
#include "gph/draw_frame.h"

#include <string>

#include "core/settings.h"
#include "core/temperature.h"
#include "gph/colour_roles.h"
#include "gph/glyph_writer.h"
#include "gph/graph_model.h"
#include "gph/graph_pictures.h"
#include "gph/graph_state.h"
#include "gph/palettes.h"
#include "gph/scale_labels.h"
#include "gph/title_texts.h"
#include "pc/machine/cp437.h"
#include "pc/machine/graphics.h"

namespace zemro {

namespace {

constexpr int kFreezingMark = 8;                 // the 30 F mark, whose left label is "32°"
constexpr int kZeroMark = 11;                    // 0 F, drawn solid
constexpr int kFreezingRow = 145;                // 32 F
constexpr int kCelsiusZeroMark = 8;              // 0 C
constexpr int kLeftLabelX[3] = {116, 124, 120};  // marks 0-1, 2-10, 11-15
constexpr int kRightFahrenheitX = 535;
constexpr int kLeftCelsiusX = 120;
constexpr int kRightCelsiusX = 536;
constexpr int kPlotTop = ScaleTopRow - 6;  // the plot frame's top and bottom
constexpr int kPlotBottom = ScaleBottomRow + 6;
constexpr int kCaptionRow = 5;
constexpr int kLine65Left = 153;
constexpr int kMonthLabelRow = 269;
constexpr int kSeparatorTop = 15;
constexpr int kSeparatorBottom = 265;

void Write(int x, int y, int colour, std::string_view text) {
    GraphText(x, y, colour, text, false);
}

int LeftFahrenheitX(int f) {
    // Mark 1 gives 116, mark 10 gives 124 and mark 11 gives 120.
    return f <= 1 ? kLeftLabelX[0] : (f <= 10 ? kLeftLabelX[1] : kLeftLabelX[2]);
}

void DrawGridLine(int y, int colour, uint16_t style) {
    pc::Line(PlotLeft, y, PlotRight, y, colour, style);
}

// Writes the label and the two scale marks in the degree-day box, keeps that as the
// label image and leaves the box as it was.
void PrepareDegreeDayLabel() {
    auto& pictures = GraphPictures;
    pictures.labelBackground =
        pc::GetImage(DegreeDayBoxLeft, DegreeDayBoxTop, DegreeDayBoxRight, DegreeDayBoxBottom);
    // An image put with Xor over itself turns every pixel to 0, so the texts below are written on
    // an empty box and the kept label carries no grid from underneath.
    pc::PutImage(DegreeDayBoxLeft, DegreeDayBoxTop, pictures.labelBackground, pc::PutMode::Xor);
    Write(124, 78, LabelColour, pc::Utf8ToCp437("70°"));
    Write(116, 88, DegreeDayColour, pc::Utf8ToCp437("°days"));
    Write(124, 99, LabelColour, pc::Utf8ToCp437("60°"));
    pictures.label =
        pc::GetImage(DegreeDayBoxLeft, DegreeDayBoxTop, DegreeDayBoxRight, DegreeDayBoxBottom);
    pc::PutImage(DegreeDayBoxLeft, DegreeDayBoxTop, pictures.label, pc::PutMode::Xor);
    // Brings the scale's own marks back, so nothing of the label shows until Draw65Line puts it
    // there.
    pc::PutImage(DegreeDayBoxLeft, DegreeDayBoxTop, pictures.labelBackground, pc::PutMode::Replace);
}

void DrawFahrenheitScale() {
    for (int f = 0; f < kFahrenheitMarks; ++f) {
        const int y = FahrenheitMarkRow(f);
        Write(LeftFahrenheitX(f), y - 4, f == kFreezingMark ? FreezingColour : LabelColour,
              FahrenheitLabel(f, false));
        // The 32 F line has a row of its own and comes in addition to the grid line of the 30 F
        // mark, which is still drawn below.
        if (f == kFreezingMark) DrawGridLine(kFreezingRow, FreezingColour, FreezingLineStyle);
        if (f == kZeroMark) DrawGridLine(y, GridColour, SolidLine);
        else DrawGridLine(y, GridColour, GridLineStyle);
        if (!GraphScales.celsius)
            Write(kRightFahrenheitX, y - 4, LabelColour, FahrenheitLabel(f, true));
    }
    // Must follow the loop, since the background image has to hold the finished marks and grid.
    // Later frames reuse the images already held.
    if (GraphPictures.label.empty()) PrepareDegreeDayLabel();
}

// Celsius labels on one side; with a grid from the left side, ticks on the plot's right
// edge when both scales are shown.
void DrawCelsiusScale(int labelX, bool grid, bool ticks) {
    for (int a = 0; a < kCelsiusMarks; ++a) {
        const float y = CelsiusMarkRow(a);
        const int row = RoundHalfEven(y);
        const int colour = a == kCelsiusZeroMark ? FreezingColour : LabelColour;
        // Label and line are rounded separately from the fractional row, with ties going to the
        // even number: a mark at 100.5 would have its line on row 100 and its label from row 98.
        Write(labelX, RoundHalfEven(y - 3), colour, CelsiusLabel(a));
        if (grid) DrawGridLine(row, colour, GridLineStyle);
        if (ticks) {
            // Even marks get a tick 5 pixels long and odd ones 3, both centred on column 527.
            if (a % 2 == 0) pc::Line(525, row, 529, row, GridColour);
            else pc::Line(526, row, 528, row, GridColour);
        }
    }
}

}  // namespace

void DrawFrame() {
    UseGlyphWriter();
    BuildPalettes(1);
    ApplySchemePalette();
    pc::Box(FrameLeft, FrameTop, FrameRight, FrameBottom, GridColour);
    // One scale always takes the left side and brings the grid, so the Celsius call for the right
    // side below passes no grid and adds ticks only beside a Fahrenheit grid.
    if (GraphScales.fahrenheit) DrawFahrenheitScale();
    else DrawCelsiusScale(kLeftCelsiusX, true, false);
    if (GraphScales.celsius) DrawCelsiusScale(kRightCelsiusX, false, GraphScales.fahrenheit);
    // Drawn after the scales because the grid lines run from PlotLeft to PlotRight; the frame then
    // covers their end pixels and keeps its sides unbroken.
    pc::Box(PlotLeft, kPlotTop, PlotRight, kPlotBottom, GridColour);
    const std::string caption = ShownLine(Settings.Caption);
    if (!caption.empty() && Settings.CaptionOff == 0)
        Write(CentredOnPlot(caption), kCaptionRow, CaptionColour, caption);
}

void Draw65Line() {
    if (!GraphScales.fahrenheit || Settings.Line65Off != 0) return;
    const auto& pictures = GraphPictures;
    if (!pictures.label.empty()) {
        pc::PutImage(DegreeDayBoxLeft, DegreeDayBoxTop, pictures.labelBackground, pc::PutMode::Xor);
        // Replace sets the whole box whatever it held, so calling this again over a label already
        // shown gives the same picture.
        pc::PutImage(DegreeDayBoxLeft, DegreeDayBoxTop, pictures.label, pc::PutMode::Replace);
    }
    pc::Line(kLine65Left, Line65Row, PlotRight, Line65Row, DegreeDayColour, Line65Style);
}

void DrawMonthAxis() {
    for (const MonthLabel& month : kMonthLabels) {
        const int x = month.day + PlotLeft;
        // Day 0 falls on PlotLeft, where the plot frame already has its side, so that month gets a
        // label but no separator.
        if (month.day != 0)
            pc::Line(x, kSeparatorTop, x, kSeparatorBottom, GridColour, MonthSeparatorStyle);
        Write(x - 4, kMonthLabelRow, LabelColour, month.text);
    }
}

void ClearMonthStrip() { pc::FillBox(154, kMonthLabelRow, 531, kMonthLabelRow + 7, ClearColour); }

}  // namespace zemro
