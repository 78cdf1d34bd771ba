// What the graph screen holds of the graph shown and the drawing reads: the scales on
// the frame and whether the current-year overlay is on.
#pragma once

#include <cstdint>

namespace zemro {

// The scale flags of the graph: the Fahrenheit scale shown, the Celsius scale shown
// (-1 or 0; at least one is set while a graph is shown).
extern int16_t ScaleF;
extern int16_t ScaleC;

// The current-year overlay is drawn over the historical series.
extern bool OverlayShown;

// Fahrenheit only and no overlay, as a new graph starts.
void ResetGraphState();

}  // namespace zemro
