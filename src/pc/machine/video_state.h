// The video adapter's state, shared by the text screen, graphics and picture code.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pc/machine/front_end.h"
#include "pc/machine/graphics.h"
#include "pc/machine/text_screen.h"

namespace pc::detail {

constexpr int kMaxTextRows = 43;
constexpr int kPageCells = kTextColumns * kMaxTextRows;
constexpr int kTextPages = 2;

using TextPage = std::array<Cell, kPageCells>;

struct VideoState {
    Adapter adapter = Adapter::Ega;
    int mode = kModeText;
    int rows = 25;

    // Text cells of both pages (row-major, 80 per row). The graphics modes have one page,
    // page 0, whose cells keep the characters written so read-back works there too.
    std::array<TextPage, kTextPages> pages{};
    int activePage = 0;
    int visiblePage = 0;

    int foreground = 7;  // 0..31, 16..31 blinking
    int background = 0;  // 0..7

    // Cursor position (1-based) of each page, as the BIOS keeps one per page.
    std::array<int, kTextPages> cursorRow{1, 1};
    std::array<int, kTextPages> cursorColumn{1, 1};
    bool cursorVisible = false;

    // Graphics: one attribute per pixel.
    int width = 0;
    int height = 0;
    std::vector<uint8_t> frame;
    std::array<uint8_t, 16> palette{};

    // Change tracking for the picture: `changed` for anything the monitor shows,
    // `fullRedraw` for changes that are not cell damage (mode, rows, page, palette,
    // pixels), `shown` the visible cells as last taken.
    bool changed = true;
    bool fullRedraw = true;
    TextPage shown{};

    // Graphics: characters drawn as glyphs, in order of y then x, one a place; checked
    // against the pixels when a picture is taken (drawing over one removes it then).
    std::vector<GraphicsGlyph> glyphs;
};

// Every screen write goes through it: inline, with no initialization guard.
extern VideoState g_videoState;
inline VideoState& Video() { return g_videoState; }

// Marks a change of cells or cursor (diffed later) or one that needs a whole redraw.
inline void MarkChanged() { Video().changed = true; }
inline void MarkFullRedraw() {
    Video().changed = true;
    Video().fullRedraw = true;
}

inline bool GraphicsMode() { return Video().mode != kModeText; }

// The attribute byte of the current colours: background * 16 + foreground, bit 7 blink.
uint8_t CurrentAttribute();

inline TextPage& ActiveCells() { return Video().pages[Video().activePage]; }

// The standard EGA palette: the 16 text colours as EGA colour numbers.
extern const std::array<uint8_t, 16> kStandardPalette;

// Height in pixels of a character cell in the graphics modes (8 or 14).
int GraphicsCharHeight();

// Draws one character cell into the frame buffer (graphics modes): glyph pixels in
// `foreground`, the rest of the cell in attribute 0.
void DrawCharCell(int row, int column, uint8_t ch, int foreground);

// Moves pixel rows of text rows top..bottom up one character row, clearing the last.
void ScrollGraphicsText(int top, int bottom);

// Clears the frame buffer to `attribute` without touching the text cells.
void FillFrame(int attribute);

// Notes a glyph of the machine's font drawn whole at (x, y) (graphics_glyphs.cpp).
void NoteGlyph(int x, int y, int height, uint8_t ch, uint8_t attribute);

// Notes the 8x8 image at (x, y) as a character when its pixels are one glyph of the 8x8
// font in one attribute on attribute 0.
void NoteGlyphImage(int x, int y, const uint8_t* pixels, int pitch);

// Moves the glyphs in pixel rows first..end-1 up by `by` rows, forgetting those moved out.
void ScrollGlyphs(int first, int end, int by);

// The glyphs that still stand whole in the frame buffer, by y then x; forgets the others.
std::vector<GraphicsGlyph> StandingGlyphs();

}  // namespace pc::detail
