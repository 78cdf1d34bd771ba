/*
 * Shared globals for the graph shown, returned to their defaults together.
 */
#include "gph/graph_state.h"

namespace zemro {

TemperatureScales GraphScales;
bool OverlayShown = false;

void ResetGraphState() {
    GraphScales = {};
    OverlayShown = false;
}

}  // namespace zemro
