// Graphics modes, the palette and drawing into the frame buffer.
#include "pc/machine/graphics.h"

#include <algorithm>
#include <cstdlib>

#include "pc/machine/font.h"
#include "pc/machine/video_state.h"

namespace pc {
namespace {

using detail::Video;

// Geometry of each mode and the adapters that can show it.
struct ModeInfo {
    int mode;
    // Both are 0 for text mode, so bounds checks against them reject every pixel there.
    int width, height;
    bool ega, cga, mono;
};

constexpr ModeInfo kModes[] = {
    {kModeText, 0, 0, true, true, true},
    {kModeCga640x200, 640, 200, true, true, false},
    {kModeEga640x350, 640, 350, true, false, false},
};

// Returns a pointer into the static table, or null for a mode number it does not list.
const ModeInfo* FindMode(int mode) {
    for (const auto& m : kModes)
        if (m.mode == mode) return &m;
    return nullptr;
}

bool AdapterShows(const ModeInfo& m, Adapter adapter) {
    switch (adapter) {
        case Adapter::Ega: return m.ega;
        case Adapter::Cga: return m.cga;
        case Adapter::Mono: return m.mono;
    }
    return false;
}

// The stored pixel for an attribute: mod 16, and in the two-colour mode on or off.
uint8_t PixelValue(int attribute) {
    // Negative attributes wrap too: -1 gives 15 and 16 gives 0. In the two-colour mode 16 is
    // therefore off, while 2 is stored as 1.
    const int a = attribute & 15;
    return static_cast<uint8_t>(Video().mode == kModeCga640x200 ? (a != 0) : a);
}

void Plot(int x, int y, uint8_t value) {
    auto& v = Video();
    // Pixels outside the picture are dropped, so Line can run off any edge without clipping its
    // end points first.
    if (x >= 0 && x < v.width && y >= 0 && y < v.height) v.frame[y * v.width + x] = value;
}

// Coordinates are 16-bit as on the PC, which also bounds the length of a line.
int Clamp16(int value) { return std::clamp(value, -32768, 32767); }

}  // namespace

void SetAdapter(Adapter adapter) { Video().adapter = adapter; }
Adapter CurrentAdapter() { return Video().adapter; }

// An unknown mode, or one the adapter cannot show, returns false before anything is changed.
// Otherwise the frame is cleared to 0 even when the mode stays the same.
bool SetScreenMode(int mode) {
    const ModeInfo* info = FindMode(mode);
    if (!info || !AdapterShows(*info, Video().adapter)) return false;
    auto& v = Video();
    v.mode = mode;
    v.width = info->width;
    v.height = info->height;
    // Uses the size just stored, so the frame always matches the width and height the drawing code
    // checks; text mode leaves it empty.
    v.frame.assign(static_cast<size_t>(v.width) * v.height, 0);
    v.glyphs.clear();
    v.palette = detail::kStandardPalette;
    SetTextRows(25);  // clears the pages, homes the cursors, marks a full redraw
    return true;
}

int ScreenModeNow() { return Video().mode; }
int GraphicsWidth() { return Video().width; }
int GraphicsHeight() { return Video().height; }

void SetPalette(int attribute, int egaColour) {
    if (attribute < 0 || attribute > 15) return;
    // Keeps the low six bits, so 64 becomes 0.
    const auto value = static_cast<uint8_t>(egaColour & 63);
    if (Video().palette[attribute] == value) return;
    Video().palette[attribute] = value;
    detail::MarkFullRedraw();
}

void ResetPalette() {
    if (Video().palette == detail::kStandardPalette) return;
    Video().palette = detail::kStandardPalette;
    detail::MarkFullRedraw();
}

int PaletteEntry(int attribute) { return Video().palette[attribute & 15]; }

void PSet(int x, int y, int attribute) {
    Plot(x, y, PixelValue(attribute));
    detail::MarkFullRedraw();
}

void PSetRow(int x, int y, std::span<const uint8_t> attributes) {
    auto& v = Video();
    if (y < 0 || y >= v.height) return;
    for (size_t i = 0; i < attributes.size(); ++i) {
        // Clips pixel by pixel: a row starting at x = -3 shows from attributes[3] at column 0.
        const long column = static_cast<long>(x) + static_cast<long>(i);
        if (column >= 0 && column < v.width)
            v.frame[y * v.width + column] = PixelValue(attributes[i]);
    }
    detail::MarkFullRedraw();
}

// Gives the stored value, so 0 or 1 in the two-colour mode, and -1 outside the picture or in text
// mode.
int Point(int x, int y) {
    const auto& v = Video();
    if (x < 0 || x >= v.width || y < 0 || y >= v.height) return -1;
    return v.frame[y * v.width + x];
}

// Bresenham from (x1, y1) to (x2, y2); pixel k of the line is drawn when bit 15 - k mod 16
// of the style is set.
void Line(int x1, int y1, int x2, int y2, int attribute, uint16_t style) {
    x1 = Clamp16(x1), y1 = Clamp16(y1), x2 = Clamp16(x2), y2 = Clamp16(y2);
    const uint8_t value = PixelValue(attribute);
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // The error term decides which axis steps; both may step at once. From (0,0) to (4,2) it
    // starts at 4 - 2 = 2, and the pixels are (0,0), (1,1), (2,1), (3,2), (4,2).
    int err = dx + dy;
    uint16_t mask = 0x8000;
    for (int x = x1, y = y1;;) {
        if (style & mask) Plot(x, y, value);
        // Moves on for gaps and clipped pixels as well, so the pattern is counted from the line's
        // start, not from the screen edge.
        mask = mask == 1 ? 0x8000 : mask >> 1;
        // Tested after plotting, so the end point is included and a line of zero length still
        // draws one pixel.
        if (x == x2 && y == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    detail::MarkFullRedraw();
}

// Each side starts the style afresh at bit 15. Corners belong to two sides, so one side can fill a
// corner the other leaves as a gap.
void Box(int x1, int y1, int x2, int y2, int attribute, uint16_t style) {
    Line(x1, y1, x2, y1, attribute, style);
    Line(x1, y2, x2, y2, attribute, style);
    Line(x1, y1, x1, y2, attribute, style);
    Line(x2, y1, x2, y2, attribute, style);
}

void FillBox(int x1, int y1, int x2, int y2, int attribute) {
    auto& v = Video();
    // Corners may come in any order. At width 640, x from 700 to 600 fills 600..639; a box wholly
    // outside leaves an empty range and draws nothing.
    const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), v.width - 1);
    const int top = std::max(std::min(y1, y2), 0),
              bottom = std::min(std::max(y1, y2), v.height - 1);
    const uint8_t value = PixelValue(attribute);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) v.frame[y * v.width + x] = value;
    detail::MarkFullRedraw();
}

void ClearGraphics(int attribute) { detail::FillFrame(attribute); }

const uint8_t* FrameBuffer() { return Video().frame.data(); }

namespace detail {

void FillFrame(int attribute) {
    std::fill(Video().frame.begin(), Video().frame.end(), PixelValue(attribute));
    Video().glyphs.clear();
    MarkFullRedraw();
}

void DrawCharCell(int row, int column, uint8_t ch, int foreground) {
    auto& v = Video();
    const int h = GraphicsCharHeight();
    const uint8_t* glyph = h == 14 ? Glyph8x14(ch) : Glyph8x8(ch);
    const uint8_t ink = PixelValue(foreground);
    // Row and column are 1-based: row 3, column 2 with 8-row glyphs starts at pixel (8, 16). Only
    // the bottom edge is clipped below, so the column must lie within the picture.
    const int x0 = 8 * (column - 1), y0 = h * (row - 1);
    for (int y = 0; y < h && y0 + y < v.height; ++y) {
        uint8_t* out = &v.frame[(y0 + y) * v.width + x0];
        for (int x = 0; x < 8; ++x) out[x] = (glyph[y] & (0x80 >> x)) ? ink : 0;
    }
    NoteGlyph(x0, y0, h, ch, ink);
    MarkFullRedraw();
}

void ScrollGraphicsText(int top, int bottom) {
    auto& v = Video();
    const int h = GraphicsCharHeight();
    // Text rows top..bottom, inclusive, become pixel rows first..end-1. Rows 2..4 at height 8 give
    // 8..31: 16..31 move up to 8, then 24..31 are cleared.
    const int first = h * (top - 1), end = std::min(h * bottom, v.height);
    // A region one text row high has nothing to move and is only cleared.
    if (first + h < end)
        std::copy(v.frame.begin() + (first + h) * v.width, v.frame.begin() + end * v.width,
                  v.frame.begin() + first * v.width);
    std::fill(v.frame.begin() + std::max(first, end - h) * v.width, v.frame.begin() + end * v.width,
              0);
    ScrollGlyphs(first, end, h);
    MarkFullRedraw();
}

}  // namespace detail
}  // namespace pc
