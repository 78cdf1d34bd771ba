// Turns the monitor picture into RGB pixels: for the window, dumps and screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/machine/front_end.h"

namespace pc {

// 0x00RRGGBB of EGA colour 0..63 (bits r g b R G B).
uint32_t EgaRgb(int egaColour);

// The 16 colours of text mode, attribute nibble to RGB.
uint32_t TextRgb(int colour);

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, row by row
};

// Renders the picture: text with the 8x14 font (25 rows, 640x350) or 8x8 (43 rows,
// 640x344); graphics through the palette (640x350), the two-colour mode white on black
// with each pixel row shown twice (640x400) to keep the aspect. blinkOn: whether blinking
// characters and the cursor are in their visible phase.
RgbImage Render(const Picture& picture, bool blinkOn = true);

}  // namespace pc
