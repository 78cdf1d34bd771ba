// Text display: 80x25 and 80x43 cells of (CP437 character, attribute), two pages.
//
// Rows and columns are 1-based as in the era's LOCATE. An attribute is
// background * 16 + foreground, with bit 7 making the foreground blink.
// In the graphics modes the same calls write 8x14 (25 rows) or 8x8 (43 rows)
// characters into the frame buffer in the current foreground colour.
#pragma once

#include <cstdint>
#include <string_view>

namespace pc {

constexpr int kTextColumns = 80;

// 25 or 43 rows; anything else is refused (returns false). Clears the screen.
bool SetTextRows(int rows);
int TextRows();

// Foreground 0..15, or 16..31 for the same colour blinking; background 0..7.
// A negative value leaves that part unchanged.
void Color(int foreground, int background = -1);
int ForegroundColour();  // 0..31
int BackgroundColour();  // 0..7

// Clears the active page in the current background colour and homes the cursor.
void Cls();

void Locate(int row, int column);
int CursorRow();
int CursorColumn();
void ShowCursor(bool visible);
bool CursorVisible();

// Writes the characters as glyphs at the cursor in the current colours, advancing it.
// Every byte is a glyph (control codes too). Past column 80 it continues on the next row;
// a character that must go past the last row scrolls the screen up one row first.
void Print(std::string_view cp437);

// Console output: CR, LF, BS, TAB (to the next multiple of 8) and BEL act as on DOS;
// other bytes print as glyphs; the screen scrolls at the bottom.
void Teletype(std::string_view cp437);

// Read-back of the active page; 0 for a position outside the screen.
uint8_t ScreenChar(int row, int column);
uint8_t ScreenAttr(int row, int column);

// Writes one cell of the active page without moving the cursor.
void PokeCell(int row, int column, uint8_t ch, uint8_t attr);

// Scrolls rows top..bottom of the active page up by one, blanking the last in `attr`.
void ScrollUp(int top, int bottom, uint8_t attr);

// Text pages 0 and 1: the page written to, the page shown, and page copy.
void SetActivePage(int page);
void SetVisiblePage(int page);
int ActivePage();
int VisiblePage();
void CopyPage(int from, int to);

}  // namespace pc
