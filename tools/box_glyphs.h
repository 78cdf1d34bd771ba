// Box-drawing characters with double lines, composed from the geometry of the font's own
// single-line glyphs (used by zemro-fontgen; the console fonts show single lines for them).
//
// A single vertical line fills columns c0..c0+1; a double one is two walls, columns
// c0-1..c0 and c0+2..c0+3, around a channel in column c0+1. A single horizontal line fills
// row r; a double one is rows r-2 and r around a channel in row r-1.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace fontgen {

// Arms of a box character: 0 none, 1 single, 2 double.
struct BoxGlyph {
    uint8_t cp437;
    int up, down, left, right;
};

// Every CP437 box character with a double line.
constexpr BoxGlyph kDoubleBoxGlyphs[] = {
    {0xB5, 1, 1, 2, 0}, {0xB6, 2, 2, 1, 0}, {0xB7, 0, 2, 1, 0}, {0xB8, 0, 1, 2, 0},
    {0xB9, 2, 2, 2, 0}, {0xBA, 2, 2, 0, 0}, {0xBB, 0, 2, 2, 0}, {0xBC, 2, 0, 2, 0},
    {0xBD, 2, 0, 1, 0}, {0xBE, 1, 0, 2, 0}, {0xC6, 1, 1, 0, 2}, {0xC7, 2, 2, 0, 1},
    {0xC8, 2, 0, 0, 2}, {0xC9, 0, 2, 0, 2}, {0xCA, 2, 0, 2, 2}, {0xCB, 0, 2, 2, 2},
    {0xCC, 2, 2, 0, 2}, {0xCD, 0, 0, 2, 2}, {0xCE, 2, 2, 2, 2}, {0xCF, 1, 0, 2, 2},
    {0xD0, 2, 0, 1, 1}, {0xD1, 0, 1, 2, 2}, {0xD2, 0, 2, 1, 1}, {0xD3, 2, 0, 0, 1},
    {0xD4, 1, 0, 0, 2}, {0xD5, 0, 1, 0, 2}, {0xD6, 0, 2, 0, 1}, {0xD7, 2, 2, 1, 1},
    {0xD8, 1, 1, 2, 2},
};

struct BoxGeometry {
    int rows;  // glyph height
    int r;     // the row of a single horizontal line
    int c0;    // the first of the two columns of a single vertical line
};

class PixelGrid {
public:
    explicit PixelGrid(int rows) : rows_(rows), ink_(rows) {}
    // Sets (or with on = false clears) columns x1..x2 of rows y1..y2, clipped to the cell.
    void Fill(int x1, int x2, int y1, int y2, bool on = true) {
        for (int y = std::max(y1, 0); y <= std::min(y2, rows_ - 1); ++y)
            for (int x = std::max(x1, 0); x <= std::min(x2, 7); ++x) ink_[y][x] = on;
    }
    std::vector<uint8_t> Bits() const {
        std::vector<uint8_t> out(rows_, 0);
        for (int y = 0; y < rows_; ++y)
            for (int x = 0; x < 8; ++x)
                if (ink_[y][x]) out[y] |= 0x80 >> x;
        return out;
    }

private:
    int rows_;
    std::vector<std::array<bool, 8>> ink_;
};

// Double lines only: the walls are what the arms' thick area covers outside their channel.
inline void DrawAllDouble(const BoxGlyph& g, const BoxGeometry& m, PixelGrid& grid) {
    const int last = m.rows - 1, wallLeft = m.c0 - 1, channelX = m.c0 + 1, wallRight = m.c0 + 3;
    const int top = m.r - 2, channelY = m.r - 1;
    if (g.up) grid.Fill(wallLeft, wallRight, 0, m.r);
    if (g.down) grid.Fill(wallLeft, wallRight, top, last);
    if (g.left) grid.Fill(0, wallRight, top, m.r);
    if (g.right) grid.Fill(wallLeft, 7, top, m.r);
    if (g.up) grid.Fill(channelX, channelX, 0, channelY, false);
    if (g.down) grid.Fill(channelX, channelX, channelY, last, false);
    if (g.left) grid.Fill(0, channelX, channelY, channelY, false);
    if (g.right) grid.Fill(channelX, 7, channelY, channelY, false);
}

// Double vertical, single horizontal: the horizontal line meets the near wall where the
// vertical runs through, the far wall where it ends, and crosses when it has both arms.
inline void DrawDoubleVertical(const BoxGlyph& g, const BoxGeometry& m, PixelGrid& grid) {
    const int last = m.rows - 1, through = g.up && g.down;
    for (int wall : {m.c0 - 1, m.c0 + 2}) {
        if (g.up) grid.Fill(wall, wall + 1, 0, m.r);
        if (g.down) grid.Fill(wall, wall + 1, m.r, last);
    }
    if (g.left && g.right) grid.Fill(0, 7, m.r, m.r);
    else if (g.left) grid.Fill(0, through ? m.c0 : m.c0 + 3, m.r, m.r);
    else if (g.right) grid.Fill(through ? m.c0 + 2 : m.c0 - 1, 7, m.r, m.r);
}

// Single vertical, double horizontal: both horizontal lines reach across the vertical;
// a vertical that ends at a horizontal that runs through stops at its near line.
inline void DrawDoubleHorizontal(const BoxGlyph& g, const BoxGeometry& m, PixelGrid& grid) {
    const int last = m.rows - 1, top = m.r - 2, across = g.left && g.right;
    for (int y : {top, m.r}) {
        if (g.left) grid.Fill(0, g.right ? 7 : m.c0 + 1, y, y);
        if (g.right) grid.Fill(g.left ? 0 : m.c0, 7, y, y);
    }
    if (g.up) grid.Fill(m.c0, m.c0 + 1, 0, across && !g.down ? top : m.r);
    if (g.down) grid.Fill(m.c0, m.c0 + 1, across && !g.up ? m.r : top, last);
}

inline std::vector<uint8_t> DrawBoxGlyph(const BoxGlyph& g, const BoxGeometry& m) {
    PixelGrid grid(m.rows);
    const bool doubleVertical = g.up == 2 || g.down == 2;
    const bool doubleHorizontal = g.left == 2 || g.right == 2;
    const bool singleVertical = g.up == 1 || g.down == 1;
    const bool singleHorizontal = g.left == 1 || g.right == 1;
    if (!singleVertical && !singleHorizontal) DrawAllDouble(g, m, grid);
    else if (doubleVertical) DrawDoubleVertical(g, m, grid);
    else if (doubleHorizontal) DrawDoubleHorizontal(g, m, grid);
    return grid.Bits();
}

}  // namespace fontgen
