// What the graph screen holds of the graph shown and the drawing reads: the scales on
// the frame and whether the current-year overlay is on.
#pragma once

#include <cstdint>

#include "core/temperature.h"

namespace zemro {

// The scales on the graph's frame (at least one while a graph is shown).
extern TemperatureScales GraphScales;

// The current-year overlay is drawn over the historical series.
extern bool OverlayShown;

// Fahrenheit only and no overlay, as a new graph starts.
void ResetGraphState();

}  // namespace zemro
