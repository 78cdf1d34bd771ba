// The graph palettes and colour schemes: the default graph palette, the two fixed
// monochrome palettes, and applying the palette of the scheme in force to the display.
#pragma once

#include <cstdint>

namespace zemro {

// A palette maps attribute 0..15 to an EGA colour number 0..63, whose bits from bit 5
// down are red low, green low, blue low, red high, green high, blue high.
inline constexpr int kPaletteEntries = 16;

// The fixed palettes of ColourScheme 1 (white-on-black) and 2 (black/white-on-white).
extern int16_t WhiteOnBlackPalette[kPaletteEntries];
extern int16_t BlackOnWhitePalette[kPaletteEntries];

// Mode 0 or 2 resets GraphPalette to the default graph palette; mode 1 or 2 (re)builds
// the two fixed palettes; any other mode does nothing.
void BuildPalettes(int mode);

// Shows a palette on the display (each entry taken mod 64).
void ApplyPalette(const int16_t (&palette)[kPaletteEntries]);

// Shows the palette of ColourScheme: GraphPalette for 0 or below, the white-on-black
// palette for 1, the black/white-on-white palette above 1. GraphPalette is not changed.
void ApplySchemePalette();

}  // namespace zemro
