// Text on the graphics screen written with the GlyphTable.
#pragma once

#include <string_view>

namespace zemro {

// Puts the glyph of each CP437 character of text in colour 1..9 with its cell's top-left
// corner at (x, y), x advancing 8 per character; x = -1 centres the text on the screen
// (starting at 320 - 4 * length). Replace mode writes whole cells; exclusive-or mode
// erases a text written there before in replace mode. A character the table does not
// hold is written as a blank cell. Nothing is drawn while no GlyphTable is loaded or for
// a colour outside 1..9. The signature is that of the graph's text writer.
void WriteGlyphText(int x, int y, int colour, std::string_view text, bool exclusiveOr);

}  // namespace zemro
