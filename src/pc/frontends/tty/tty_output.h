// The text screen as ANSI/UTF-8 terminal output: only the cells that changed, the cursor,
// and the notice shown while the terminal is too small.
#pragma once

#include <string>
#include <vector>

#include "pc/machine/machine.h"

namespace pc::tty {

// Appends "move the cursor to row, column" (1-based).
void AppendMoveTo(std::string& out, int row, int column);

// Appends the SGR that takes the terminal's colours from PC attribute `from` (-1: unknown)
// to PC attribute `to` (foreground, background, blink), naming only what changed.
void AppendAttributeChange(std::string& out, int from, int to);

// Keeps a copy of the text the terminal shows and writes what brings it to a new picture.
class TextPainter {
public:
    // Appends the bytes that make the terminal show the text-mode `picture`.
    void Paint(const Picture& picture, std::string& out);

    // The terminal's content is no longer known: the next Paint redraws everything.
    void Invalidate();

private:
    void Redraw(const Picture& picture, std::string& out);
    void PaintRange(const Picture& picture, int row, int first, int last, std::string& out);
    void MoveTo(int row, int column, std::string& out);
    void PutCell(const Cell& cell, std::string& out);
    void PlaceCursor(const Picture& picture, std::string& out);

    std::vector<Cell> shown_;
    int rows_ = 0;
    bool valid_ = false;
    int attr_ = -1;         // attribute the terminal's SGR state holds; -1 unknown
    int row_ = 0;           // terminal cursor row, 0 unknown
    int column_ = 0;        // terminal cursor column, 0 unknown
    int cursorShown_ = -1;  // whether the terminal's cursor is on; -1 unknown
};

// Clears the terminal and centres the notice that it must grow to 80 x `neededRows`.
void AppendSizeNotice(std::string& out, int columns, int rows, int neededRows);

}  // namespace pc::tty
