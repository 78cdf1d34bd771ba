// Switches the graph's text writers between the GlyphTable and the machine's own
// graphics text.
#pragma once

namespace zemro {

// Graph texts (GraphText) go through the GlyphTable.
void UseGlyphWriter();

// Back to the stand-in writer used away from the graph screen.
void UseStandInWriter();

}  // namespace zemro
