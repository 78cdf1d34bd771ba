/*
 * Holds the graph's scale and overlay flags and their starting values.
 */
#include "gph/graph_state.h"

namespace zemro {

int16_t ScaleF = -1;
int16_t ScaleC = 0;
bool OverlayShown = false;

void ResetGraphState() {
    ScaleF = -1;
    ScaleC = 0;
    OverlayShown = false;
}

}  // namespace zemro
