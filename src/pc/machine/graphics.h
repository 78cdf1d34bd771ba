// EGA graphics: 640x350 in 16 attributes through a palette of the 64 EGA colours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pc {

// Screen modes as the era numbered them.
enum ScreenMode : int {
    kModeText = 0,        // 80x25 or 80x43 text
    kModeCga640x200 = 2,  // two-colour graphics, used to detect an adapter
    kModeEga640x350 = 9,  // 16-colour graphics
};

enum class Adapter { Ega, Cga, Mono };

// What modes SetScreenMode accepts: Ega all three, Cga text and 2, Mono text only.
void SetAdapter(Adapter adapter);
Adapter CurrentAdapter();

// Switches mode (clearing the screen, resetting the palette). Returns false and changes
// nothing when the adapter cannot show the mode.
bool SetScreenMode(int mode);
int ScreenModeNow();

// Graphics geometry of the current mode (640x350, 640x200; text: 0x0).
int GraphicsWidth();
int GraphicsHeight();

// Palette: attribute 0..15 shown as EGA colour 0..63 (bits r g b R G B, 0x20..0x01).
void SetPalette(int attribute, int egaColour);
void ResetPalette();  // the standard EGA palette
int PaletteEntry(int attribute);

// Drawing. Coordinates outside the screen are clipped. Attributes are taken mod 16.
void PSet(int x, int y, int attribute);
// A run of pixels of row y from column x on, one attribute each (clipped to the screen):
// what PSet does pixel by pixel, for pictures drawn whole.
void PSetRow(int x, int y, std::span<const uint8_t> attributes);
int Point(int x, int y);  // -1 outside the screen
// A line whose pixels are drawn where the 16-bit style has a 1 bit, from bit 15 down,
// the pattern running on along the line.
void Line(int x1, int y1, int x2, int y2, int attribute, uint16_t style = 0xFFFF);
void Box(int x1, int y1, int x2, int y2, int attribute, uint16_t style = 0xFFFF);
void FillBox(int x1, int y1, int x2, int y2, int attribute);
void ClearGraphics(int attribute = 0);

// Screen images in the planar layout of the era: a 16-bit width in pixels, a 16-bit
// height, then for each pixel row one run of ceil(width / 8) bytes per plane, planes 0..3
// (plane p holding bit p of each pixel's attribute, leftmost pixel in the high bit).
size_t ImageSize(int x1, int y1, int x2, int y2);
std::vector<uint8_t> GetImage(int x1, int y1, int x2, int y2);
enum class PutMode { Replace, Xor };
void PutImage(int x, int y, std::span<const uint8_t> image, PutMode mode);

// The frame buffer: one attribute per pixel, row by row (GraphicsWidth x GraphicsHeight).
const uint8_t* FrameBuffer();

}  // namespace pc
