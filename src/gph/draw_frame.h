// The frame of the histograph: outer frame and plot frame, temperature scales with
// their grid, the 0 F and freezing lines, the caption, the 65-degree line with its
// degree-day label, and the month axis of the full-year view.
#pragma once

namespace zemro {

// Applies the palette of ColourScheme and draws the frame for the scales of GraphScales:
// Fahrenheit marks with their grid on the left (and on the right when there is
// no Celsius scale), Celsius marks on the right, or on both sides with their own grid
// when the Fahrenheit scale is off; the caption on top unless CaptionOff. The first
// frame with the Fahrenheit scale also prepares the degree-day label images. Graph
// texts are written with the GlyphTable from here on.
void DrawFrame();

// The 65-degree line and its "°days" label in place of the 70 and 60 marks (only while
// the Fahrenheit scale is shown and Line65Off is 0).
void Draw65Line();

// Month separators and labels of the full-year view.
void DrawMonthAxis();

// Clears the strip of the month labels (before the whole frame is drawn anew).
void ClearMonthStrip();

}  // namespace zemro
