#include "pc/frontends/tty/graphics_text.h"

#include <algorithm>

namespace pc::tty {
namespace {

// One text, as cells of one row of the grid.
struct TextLine {
    int preferredRow = 0;
    int row = 0;
    std::vector<PlacedCharacter> characters;  // row not yet set
    std::vector<bool> columns;                // the cells it takes
};

// How many blank cells stand between two glyphs of a row of pixels: 0 when `next` follows
// `glyph` at once, up to 3 whose pixels are all attribute 0; -1 when they are not one text.
int BlanksBetween(const Picture& picture, const GraphicsGlyph& glyph, const GraphicsGlyph& next) {
    const int gap = next.x - glyph.x - 8;
    if (gap < 0 || gap % 8 != 0 || gap > 3 * 8 || next.height != glyph.height) return -1;
    if (gap > 0 && !picture.pixels) return -1;
    for (int y = glyph.y; y < glyph.y + glyph.height; ++y) {
        const uint8_t* row = picture.pixels + static_cast<size_t>(y) * picture.width;
        for (int x = glyph.x + 8; x < next.x; ++x) {
            if (row[x] != 0) return -1;
        }
    }
    return gap / 8;
}

bool ShareColumns(const TextLine& a, const TextLine& b) {
    for (size_t c = 0; c < a.columns.size(); ++c) {
        if (a.columns[c] && b.columns[c]) return true;
    }
    return false;
}

}  // namespace

std::vector<PlacedCharacter> PlaceGraphicsText(const Picture& picture, int width, int height) {
    std::vector<TextLine> lines;
    if (width <= 0 || height <= 0 || picture.width <= 0 || picture.height <= 0) return {};
    const std::vector<GraphicsGlyph>& glyphs = picture.glyphs;  // by y, then x
    // Each text: a run of glyphs 8 pixels apart (or with a few blank cells between them),
    // from the cell of its first glyph's centre on.
    for (size_t i = 0; i < glyphs.size();) {
        const int y = glyphs[i].y;
        size_t end = i + 1;
        int length = 1;
        while (end < glyphs.size() && glyphs[end].y == y) {
            const int blanks = BlanksBetween(picture, glyphs[end - 1], glyphs[end]);
            if (blanks < 0) break;
            length += blanks + 1;
            ++end;
        }
        TextLine line;
        line.columns.assign(static_cast<size_t>(width), false);
        line.preferredRow =
            std::clamp((y + glyphs[i].height / 2) * height / picture.height, 0, height - 1);
        int column =
            std::clamp((glyphs[i].x + 4) * width / picture.width, 0, std::max(0, width - length));
        for (size_t g = i; g < end && column < width; ++g) {
            const int blanks = g == i ? 0 : BlanksBetween(picture, glyphs[g - 1], glyphs[g]);
            for (int b = 0; b <= blanks && column < width; ++b, ++column) {
                line.columns[column] = true;
                if (b < blanks) line.characters.push_back({0, column, ' ', 0});
                else line.characters.push_back({0, column, glyphs[g].ch, glyphs[g].attribute});
            }
        }
        lines.push_back(std::move(line));
        i = end;
    }

    // Down in order, then back up from the bottom.
    for (size_t i = 0; i < lines.size(); ++i) {
        lines[i].row = lines[i].preferredRow;
        for (size_t j = 0; j < i; ++j) {
            if (ShareColumns(lines[j], lines[i]))
                lines[i].row = std::max(lines[i].row, lines[j].row + 1);
        }
    }
    for (size_t i = lines.size(); i-- > 0;) {
        lines[i].row = std::min(lines[i].row, height - 1);
        for (size_t j = i + 1; j < lines.size(); ++j) {
            if (lines[j].row >= 0 && ShareColumns(lines[i], lines[j])) {
                lines[i].row = std::min(lines[i].row, lines[j].row - 1);
            }
        }
    }

    std::vector<PlacedCharacter> placed;
    for (const TextLine& line : lines) {
        if (line.row < 0) continue;
        for (PlacedCharacter c : line.characters) {
            c.row = line.row;
            placed.push_back(c);
        }
    }
    return placed;
}

}  // namespace pc::tty
