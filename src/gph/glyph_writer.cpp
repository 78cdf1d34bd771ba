/*
 * Swaps the function behind GraphText, so drawing code keeps one call.
 */
#include "gph/glyph_writer.h"

#include "gph/graph_model.h"
#include "gph/graph_text.h"

namespace zemro {

void UseGlyphWriter() { GraphText = WriteGlyphText; }

void UseStandInWriter() { GraphText = PrintGraphText; }

}  // namespace zemro
