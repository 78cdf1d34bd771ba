// Switches the graph's text writers between the GlyphTable and the machine's own
// graphics text.
#pragma once

namespace zemro {

// Graph texts (GraphText) go through the GlyphTable, and so do the progress marks of
// a database written from the graph screen: a "*" in colour 6 on the status row.
void UseGlyphWriter();

// Back to the stand-in writers used away from the graph screen.
void UseStandInWriter();

}  // namespace zemro
