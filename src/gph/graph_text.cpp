// Writing text on the graphics screen with the GlyphTable.
#include "gph/graph_text.h"

#include "gph/glyph_table.h"
#include "pc/machine/graphics.h"

namespace zemro {

namespace {

constexpr int kScreenCentre = 320;
constexpr int kCellWidth = 8;
constexpr int kCentred = -1;

}  // namespace

void WriteGlyphText(int x, int y, int colour, std::string_view text, bool exclusiveOr) {
    // Each character takes 8 pixels, so half the text is 4 per character: 10 characters start at
    // 320 - 40 = 280.
    if (x == kCentred) x = kScreenCentre - 4 * static_cast<int>(text.size());
    const pc::PutMode mode = exclusiveOr ? pc::PutMode::Xor : pc::PutMode::Replace;
    for (char c : text) {
        int index = GlyphIndex(static_cast<uint8_t>(c));
        if (index < 0) index = ' ';
        const auto entry = GlyphEntry(colour, index);
        // Unknown characters have already become blanks, so an empty entry here ends the whole
        // text instead of skipping one cell.
        if (entry.empty()) return;
        pc::PutImage(x, y, entry, mode);
        x += kCellWidth;
    }
}

}  // namespace zemro
