// The text screen: cells, colours, cursor, printing, scrolling and pages. In the graphics
// modes the same calls also draw the characters into the frame buffer.
#include "pc/machine/text_screen.h"

#include <algorithm>

#include "pc/machine/speaker.h"
#include "pc/machine/video_state.h"

namespace pc {
namespace {

using detail::Video;

// The row limit follows the current mode, not the storage: a page has cells for 43 rows, but with
// 25 rows on screen row 26 is outside. Columns stop at 80, so a cursor waiting at column 81 is
// outside too.
bool InScreen(int row, int column) {
    return row >= 1 && row <= Video().rows && column >= 1 && column <= kTextColumns;
}

// Turns a 1-based position into a row-major index: row 2, column 5 gives 80 + 4 = 84. It checks no
// range, so callers must pass a position already tested or clamped.
int CellIndex(int row, int column) { return (row - 1) * kTextColumns + (column - 1); }

// Cursor moves matter to the monitor only on the visible page with the cursor shown.
void CursorMoved() {
    if (Video().activePage == Video().visiblePage && Video().cursorVisible) detail::MarkChanged();
}

void SetCursor(int row, int column) {
    auto& v = Video();
    v.cursorRow[v.activePage] = row;
    v.cursorColumn[v.activePage] = column;
    CursorMoved();
}

void WriteCell(int row, int column, uint8_t ch, uint8_t attr) {
    auto& v = Video();
    Cell& cell = detail::ActiveCells()[CellIndex(row, column)];
    const Cell wanted{ch, attr};
    if (detail::GraphicsMode()) {
        // Drawn even when the cell is unchanged, because graphics may have painted over the glyph
        // since. Only the foreground nibble is passed on; the full attribute is still stored for
        // read-back.
        detail::DrawCharCell(row, column, ch, attr & 15);
    } else if (cell != wanted && v.activePage == v.visiblePage) {
        // The comparison has to come before the cell is overwritten. Rewriting the same character
        // or writing to the hidden page causes no update.
        detail::MarkChanged();
    }
    cell = wanted;
}

void ScrollCells(int top, int bottom, uint8_t attr) {
    auto& cells = detail::ActiveCells();
    // Source and destination overlap; copying forwards works because the destination starts
    // earlier. For rows 1..25, cells 80..1999 move to 0..1919 and 1920..1999 are then blanked.
    // When top equals bottom nothing is copied and the row is just blanked.
    std::copy(cells.begin() + CellIndex(top + 1, 1), cells.begin() + CellIndex(bottom + 1, 1),
              cells.begin() + CellIndex(top, 1));
    std::fill(cells.begin() + CellIndex(bottom, 1), cells.begin() + CellIndex(bottom + 1, 1),
              Cell{' ', attr});
    if (detail::GraphicsMode()) detail::ScrollGraphicsText(top, bottom);
    else if (Video().activePage == Video().visiblePage) detail::MarkChanged();
}

// Writes one glyph at the cursor and advances it. A character written in column 80 of
// the last row leaves the cursor past the edge (column 81); the scroll waits for the
// next character, so a full last row does not push the screen up by itself.
void PutGlyph(uint8_t ch) {
    auto& v = Video();
    int row = v.cursorRow[v.activePage];
    int column = v.cursorColumn[v.activePage];
    if (column > kTextColumns) {
        column = 1;
        if (row == v.rows) ScrollCells(1, v.rows, detail::CurrentAttribute());
        else ++row;
    }
    WriteCell(row, column, ch, detail::CurrentAttribute());
    // Only the last row can leave column 81 behind. On any row above it the cursor wraps to the
    // next row at once.
    if (column == kTextColumns && row < v.rows) SetCursor(row + 1, 1);
    else SetCursor(row, column + 1);
}

// Keeps the column, so a new line at the left edge needs a carriage return as well. On the last
// row the text scrolls and the cursor row stays put.
void LineFeed() {
    auto& v = Video();
    const int row = v.cursorRow[v.activePage];
    if (row == v.rows) ScrollCells(1, v.rows, detail::CurrentAttribute());
    SetCursor(std::min(row + 1, v.rows), v.cursorColumn[v.activePage]);
}

void ClearPage(detail::TextPage& page, uint8_t attr) { page.fill(Cell{' ', attr}); }

}  // namespace

bool SetTextRows(int rows) {
    auto& v = Video();
    if (rows != 25 && rows != 43) return false;
    // A 200-line picture holds only 25 rows of 8-pixel characters (200 / 8); 43 rows would need
    // 344 lines.
    if (rows == 43 && v.mode == kModeCga640x200) return false;
    v.rows = rows;
    v.activePage = v.visiblePage = 0;
    // Both pages are cleared over all 43 stored rows, so no old text turns up when the row count
    // grows later. The current colours and the cursor's visibility are kept.
    for (auto& page : v.pages) ClearPage(page, detail::CurrentAttribute());
    v.cursorRow = {1, 1};
    v.cursorColumn = {1, 1};
    if (detail::GraphicsMode()) detail::FillFrame(0);
    detail::MarkFullRedraw();
    return true;
}

int TextRows() { return Video().rows; }

void Color(int foreground, int background) {
    // Bit 4 of the foreground means blinking: 20 is colour 4 blinking, which on background 0
    // becomes attribute 0x84.
    if (foreground >= 0) Video().foreground = foreground & 31;
    if (background >= 0) Video().background = background & 7;
}

int ForegroundColour() { return Video().foreground; }
int BackgroundColour() { return Video().background; }

void Cls() {
    ClearPage(detail::ActiveCells(), detail::CurrentAttribute());
    if (detail::GraphicsMode()) detail::FillFrame(0);
    else if (Video().activePage == Video().visiblePage) detail::MarkChanged();
    SetCursor(1, 1);
}

void Locate(int row, int column) {
    // Clamps instead of refusing: Locate(0, 100) goes to row 1, column 80. It therefore never sets
    // up the waiting column 81.
    SetCursor(std::clamp(row, 1, Video().rows), std::clamp(column, 1, kTextColumns));
}

int CursorRow() { return Video().cursorRow[Video().activePage]; }

// A cursor waiting past column 80 reports column 80, where it is shown.
int CursorColumn() { return std::min(Video().cursorColumn[Video().activePage], kTextColumns); }

void ShowCursor(bool visible) {
    if (Video().cursorVisible != visible) detail::MarkChanged();
    Video().cursorVisible = visible;
}

bool CursorVisible() { return Video().cursorVisible; }

void Print(std::string_view cp437) {
    for (char c : cp437) PutGlyph(static_cast<uint8_t>(c));
}

void Teletype(std::string_view cp437) {
    // A reference, so each control code sees the cursor as the previous character left it.
    auto& v = Video();
    for (char c : cp437) {
        switch (c) {
            case '\r': SetCursor(v.cursorRow[v.activePage], 1); break;
            case '\n': LineFeed(); break;
            case '\b':
                SetCursor(v.cursorRow[v.activePage], std::max(1, v.cursorColumn[v.activePage] - 1));
                break;
            // Writes at least one space, overwriting what was there: from column 1 it prints eight
            // and stops at column 9, from column 8 just one. Wrapping to column 1 or reaching
            // column 81 also ends the loop.
            case '\t': do { PutGlyph(' ');
                } while ((v.cursorColumn[v.activePage] - 1) % 8 != 0);
                break;
            case '\a': Beep(); break;
            default: PutGlyph(static_cast<uint8_t>(c));
        }
    }
}

uint8_t ScreenChar(int row, int column) {
    return InScreen(row, column) ? detail::ActiveCells()[CellIndex(row, column)].ch : 0;
}

uint8_t ScreenAttr(int row, int column) {
    return InScreen(row, column) ? detail::ActiveCells()[CellIndex(row, column)].attr : 0;
}

void PokeCell(int row, int column, uint8_t ch, uint8_t attr) {
    if (InScreen(row, column)) WriteCell(row, column, ch, attr);
}

void ScrollUp(int top, int bottom, uint8_t attr) {
    // Clamping to the screen keeps the cell indexes inside the page; a range left empty by it does
    // nothing.
    top = std::max(top, 1);
    bottom = std::min(bottom, Video().rows);
    if (top <= bottom) ScrollCells(top, bottom, attr);
}

// The graphics modes have a single page: page changes apply to text mode only.
void SetActivePage(int page) {
    if (page >= 0 && page < detail::kTextPages && !detail::GraphicsMode())
        Video().activePage = page;
}

void SetVisiblePage(int page) {
    auto& v = Video();
    if (page < 0 || page >= detail::kTextPages || detail::GraphicsMode() || page == v.visiblePage)
        return;
    v.visiblePage = page;
    detail::MarkFullRedraw();
}

int ActivePage() { return Video().activePage; }
int VisiblePage() { return Video().visiblePage; }

void CopyPage(int from, int to) {
    auto& v = Video();
    if (from < 0 || from >= detail::kTextPages || to < 0 || to >= detail::kTextPages || from == to)
        return;
    // Copies cells only; each page keeps its own cursor position.
    v.pages[to] = v.pages[from];
    if (to == v.visiblePage) detail::MarkChanged();
}

}  // namespace pc
