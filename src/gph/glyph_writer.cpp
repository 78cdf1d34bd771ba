/*
 * Switches GraphText and DatabaseGraphicsMark as a pair, so graph texts and the progress marks of
 * a database use matching writers.
 */
#include "gph/glyph_writer.h"

#include "core/database_file.h"
#include "gph/colour_roles.h"
#include "gph/graph_model.h"
#include "gph/graph_text.h"

namespace zemro {

namespace {

void WriteGlyphMark(int x) { WriteGlyphText(x, StatusRow, HighlightColour, "*", false); }

}  // namespace

void UseGlyphWriter() {
    GraphText = WriteGlyphText;
    DatabaseGraphicsMark = WriteGlyphMark;
}

void UseStandInWriter() {
    GraphText = PrintGraphText;
    DatabaseGraphicsMark = PrintTextMark;
}

}  // namespace zemro
