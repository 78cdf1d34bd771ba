/*
 * Returns the graph's shared state to its start by calling the release functions and overwriting
 * Footer and GraphScreen with default records.
 */
#include "gph/gph_state.h"

#include "gph/draw_footer.h"
#include "gph/graph_model.h"
#include "gph/graph_pictures.h"
#include "gph/graph_screen_state.h"
#include "gph/graph_state.h"

namespace zemro {

void ResetGphState() {
    ResetGraphState();
    ReleaseGraphTables();
    ReleaseGraphPictures();
    Footer = FooterState{};
    GraphScreen = GraphScreenRecord{};
}

}  // namespace zemro
