// The picture as RGB pixels.
//
// Text: 80 columns of 8-pixel cells, 14 pixel rows per row at 25 rows (640x350) and 8 at
// 43 rows (640x344). EGA graphics: 640x350 through the palette. The two-colour mode is
// 640x200 with each pixel row shown twice (640x400), which keeps the monitor's aspect.
#include "pc/machine/render.h"

#include <algorithm>

#include "pc/machine/font.h"
#include "pc/machine/graphics.h"
#include "pc/machine/text_screen.h"

namespace pc {
namespace {

// 0x00RRGGBB of the 16 text colours (the CGA colours, 6 as brown).
constexpr uint32_t kTextColours[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int kCursorRows = 2;  // the underline cursor: the last two glyph rows

RgbImage RenderText(const Picture& picture, bool blinkOn) {
    const int rows = picture.rows == 43 ? 43 : 25;
    const int h = rows == 43 ? 8 : 14;
    RgbImage image;
    image.width = kTextColumns * 8;
    image.height = rows * h;
    image.pixels.assign(static_cast<size_t>(image.width) * image.height, 0);
    if (!picture.cells) return image;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kTextColumns; ++column) {
            const Cell cell = picture.cells[row * kTextColumns + column];
            const uint8_t* glyph = h == 14 ? Glyph8x14(cell.ch) : Glyph8x8(cell.ch);
            const uint32_t ink = kTextColours[cell.attr & 15];
            const uint32_t paper = kTextColours[(cell.attr >> 4) & 7];
            const bool inkShown = blinkOn || !(cell.attr & 0x80);
            const bool cursorHere = picture.cursorVisible && blinkOn &&
                                    picture.cursorRow == row + 1 &&
                                    picture.cursorColumn == column + 1;
            for (int y = 0; y < h; ++y) {
                uint8_t bits = inkShown ? glyph[y] : 0;
                if (cursorHere && y >= h - kCursorRows) bits = 0xFF;
                uint32_t* out = &image.pixels[(row * h + y) * image.width + column * 8];
                for (int x = 0; x < 8; ++x) out[x] = (bits & (0x80 >> x)) ? ink : paper;
            }
        }
    }
    return image;
}

RgbImage RenderGraphics(const Picture& picture) {
    RgbImage image;
    const bool twoColour = picture.mode == kModeCga640x200;
    const int scale = twoColour ? 2 : 1;
    image.width = picture.width;
    image.height = picture.height * scale;
    image.pixels.assign(static_cast<size_t>(image.width) * image.height, 0);
    if (!picture.pixels) return image;
    uint32_t colours[16];
    for (int a = 0; a < 16; ++a)
        colours[a] = twoColour ? (a ? kWhite : 0) : EgaRgb(picture.palette[a]);
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* in = picture.pixels + (y / scale) * picture.width;
        uint32_t* out = &image.pixels[static_cast<size_t>(y) * image.width];
        for (int x = 0; x < image.width; ++x) out[x] = colours[in[x] & 15];
    }
    return image;
}

}  // namespace

// Each channel is 0xAA for its primary (high) bit plus 0x55 for its secondary (low) bit.
uint32_t EgaRgb(int egaColour) {
    const int c = egaColour & 63;
    const auto channel = [c](int primary, int secondary) {
        return 0xAAu * ((c >> primary) & 1) + 0x55u * ((c >> secondary) & 1);
    };
    return channel(2, 5) << 16 | channel(1, 4) << 8 | channel(0, 3);
}

uint32_t TextRgb(int colour) { return kTextColours[colour & 15]; }

RgbImage Render(const Picture& picture, bool blinkOn) {
    return picture.mode == kModeText ? RenderText(picture, blinkOn) : RenderGraphics(picture);
}

}  // namespace pc
