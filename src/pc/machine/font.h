// The VGA-style bitmap fonts, 256 CP437 glyphs each, made at build time.
#pragma once

#include <cstdint>

namespace pc {

// Glyph rows, one byte per row, leftmost pixel in the high bit.
const uint8_t* Glyph8x14(uint8_t ch);  // 14 rows
const uint8_t* Glyph8x8(uint8_t ch);   // 8 rows

}  // namespace pc
