// Where the characters of a graphics picture stand on a terminal's grid of cells.
#pragma once

#include <cstdint>
#include <vector>

#include "pc/machine/front_end.h"

namespace pc::tty {

struct PlacedCharacter {
    int row = 0, column = 0;  // 0-based cell
    uint8_t ch = ' ';
    uint8_t attribute = 0;
    bool operator==(const PlacedCharacter&) const = default;
};

// The glyphs of graphics `picture` on a grid of `width` x `height` cells that shows all of
// its pixels. A text (glyphs side by side on one row of pixels, 8 pixels apart or with up to
// three blank cells between them) starts in the cell its first glyph's centre falls in and
// goes on in the next cells. Texts go to rows of cells in their order down the picture: each
// to the row its centre falls in, unless a text above it that shares columns with it took
// that row, then to the nearest free one below, and back up from the bottom so that all
// fit; a text still finding no row is left out (the picture behind it shows it).
std::vector<PlacedCharacter> PlaceGraphicsText(const Picture& picture, int width, int height);

}  // namespace pc::tty
