// The graphics modes in a terminal: a sixel image where the terminal draws sixels (else the
// block picture of tty_blocks.h), and the colours a terminal takes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pc/machine/machine.h"

namespace pc::tty {

enum class ColourDepth { Palette256, TrueColour };

// The depth the COLORTERM variable announces ("truecolor" or "24bit"; else 256 colours).
ColourDepth DepthFromColorTerm(const char* value);

// The 16 attributes of the picture as RGB, through its palette.
std::array<uint32_t, 16> AttributeColours(const Picture& picture);

// True when an answer to the device-attributes query lists sixel graphics (attribute 4).
bool HasSixel(const std::vector<int>& attributes);

// Pixels of the sixel image for a terminal of `columns` x `rows` cells and `pixelWidth` x
// `pixelHeight` pixels (0 when not known: cells of 8x16): the terminal's width and all rows
// but the last (so it never scrolls), at most 1280 wide, with the monitor's 4:3 shape; and
// within `maxWidth` x `maxHeight`, the largest image the terminal draws (0 when not known).
void SixelImageSize(int columns, int rows, int pixelWidth, int pixelHeight, int maxWidth,
                    int maxHeight, int& width, int& height);

// Appends the picture as one sixel image of `width` x `height` pixels at the top left.
void AppendSixelImage(const Picture& picture, int width, int height, std::string& out);

}  // namespace pc::tty
