// The graphics modes in a terminal: a sixel image where the terminal draws sixels,
// else a reduced picture of upper-half blocks, two pixels a cell, in 24-bit or 256 colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/machine/machine.h"

namespace pc::tty {

enum class ColourDepth { Palette256, TrueColour };

// The depth the COLORTERM variable announces ("truecolor" or "24bit"; else 256 colours).
ColourDepth DepthFromColorTerm(const char* value);

// True when an answer to the device-attributes query lists sixel graphics (attribute 4).
bool HasSixel(const std::vector<int>& attributes);

// Cells of the block picture for a terminal of `columns` x `rows`: as large as fits with
// the monitor's 4:3 shape, a cell being two square pixels high.
void BlockPictureSize(int columns, int rows, int& width, int& height);

// Keeps the colours the terminal shows in each cell and writes only the changed cells.
class BlockPainter {
public:
    explicit BlockPainter(ColourDepth depth) : depth_(depth) {}

    // Appends the bytes that show graphics `picture` reduced to `width` x `height` cells
    // at the top left.
    void Paint(const Picture& picture, int width, int height, std::string& out);

    // The terminal's content is no longer known: the next Paint redraws everything.
    void Invalidate() { valid_ = false; }

    // The colour of each cell's upper and lower half as last painted (tests and benchmarks).
    const std::vector<uint32_t>& Shown() const { return shown_; }

private:
    uint32_t Quantise(uint32_t rgb) const;
    void AppendColour(std::string& out, bool foreground, uint32_t colour) const;

    ColourDepth depth_;
    bool valid_ = false;
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> shown_;  // per cell: upper colour, lower colour
};

// Pixels of the sixel image for a terminal of `columns` x `rows` cells and `pixelWidth` x
// `pixelHeight` pixels (0 when not known: cells of 8x16): the terminal's width and all rows
// but the last (so it never scrolls), at most 1280 wide, with the monitor's 4:3 shape; and
// within `maxWidth` x `maxHeight`, the largest image the terminal draws (0 when not known).
void SixelImageSize(int columns, int rows, int pixelWidth, int pixelHeight, int maxWidth, int maxHeight,
                    int& width, int& height);

// Appends the picture as one sixel image of `width` x `height` pixels at the top left.
void AppendSixelImage(const Picture& picture, int width, int height, std::string& out);

}  // namespace pc::tty
