// Graphics in a terminal without sixels: the picture in block characters of two colours a
// cell, with the characters drawn as glyphs shown as characters of the terminal over it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/frontends/tty/tty_graphics.h"
#include "pc/machine/front_end.h"

namespace pc::tty {

// Half blocks: two pixels a cell, one above the other. Quadrants: four, two by two.
enum class BlockShape { HalfBlocks, Quadrants };

// Quadrants, except on the Linux console (TERM "linux"), whose fonts hold the PC's own
// characters (half blocks among them) and no quadrant blocks.
BlockShape ShapeForTerm(const char* term);

// Cells of the block picture for a terminal of `columns` x `rows`: every row, and as wide
// as the monitor's 4:3 shape makes it, but at least the 80 columns the machine's text
// needs (the terminal has them: a smaller one gets a notice instead).
void BlockPictureSize(int columns, int rows, int& width, int& height);

// Keeps what the terminal shows in each cell and writes only the changed cells.
class BlockPainter {
public:
    explicit BlockPainter(ColourDepth depth, BlockShape shape = BlockShape::Quadrants)
        : depth_(depth), shape_(shape) {}

    // Appends the bytes that show graphics `picture` in `width` x `height` cells at the
    // top left.
    void Paint(const Picture& picture, int width, int height, std::string& out);

    // The terminal's content is no longer known: the next Paint redraws everything.
    void Invalidate() { valid_ = false; }

    struct ShownCell {
        char32_t ch = 0;
        uint32_t foreground = 0, background = 0;  // as written: RGB, or a 256-colour index
        bool operator==(const ShownCell&) const = default;
    };
    // Each cell as last painted (tests and benchmarks).
    const std::vector<ShownCell>& Shown() const { return shown_; }

private:
    uint32_t Quantise(uint32_t rgb) const;
    void AppendColour(std::string& out, bool foreground, uint32_t colour) const;
    ShownCell BlockCell(const std::vector<uint32_t>& pixels, int pitch, int row, int column) const;

    ColourDepth depth_;
    BlockShape shape_;
    bool valid_ = false;
    int width_ = 0, height_ = 0;
    std::vector<ShownCell> shown_;
};

}  // namespace pc::tty
