// The GlyphTable: images of the graph's 8x8 characters in colours 1..9, captured from
// the machine's 43-row graphics text, and its file ZEMRO2D.AGI in ProgramDirectory.
//
// Layout (in memory and in the file after its 7-byte memory-image header): 9 colours x
// 97 characters x one 36-byte screen image of the 8x8 cell (width 8 and height 8 as two
// 16-bit words, then for each pixel row one byte per plane 0..3), character fastest
// within a colour. Character index 32..127 is that code, 128 stands for the degree sign
// (CP437 248). The pixels of a character are in attribute c in the entries of colour c
// and 0 elsewhere.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zemro {

inline constexpr std::string_view GlyphFile = "ZEMRO2D.AGI";

inline constexpr int kGlyphColours = 9;  // colours 1..9
inline constexpr int kGlyphFirstIndex = 32;
inline constexpr int kGlyphCharacters = 97;  // indexes 32..128
inline constexpr int kGlyphEntryBytes = 36;  // 18 16-bit words
inline constexpr int kGlyphTableBytes = kGlyphColours * kGlyphCharacters * kGlyphEntryBytes;
inline constexpr int kGlyphFileBytes = 7 + kGlyphTableBytes;  // with the image header

// Empty while no graph screen has it loaded.
extern std::vector<uint8_t> GlyphTable;

// The table index of a CP437 character (32..127 themselves, 248 as 128), -1 for a
// character the table does not hold.
int GlyphIndex(uint8_t ch);

// Entry (colour 1..9, index 32..128) of the loaded table; empty when either is outside
// the table or no table is loaded.
std::span<const uint8_t> GlyphEntry(int colour, int index);

// Captures every entry in the EGA mode with 43 text rows (showing "<== Creating file "
// and the path meanwhile), goes back to 25 text rows and writes the file. The screen
// is left in EGA graphics. A DOS error number, or kDeviceFault when the adapter cannot
// show EGA graphics; the file is written whole or not at all.
int CreateGlyphFile(std::string_view path);

// Reads the file into GlyphTable. A file that is not a whole table of 8x8 cell images
// is refused (kPathFileAccessError) and leaves GlyphTable empty.
int LoadGlyphTable(std::string_view path);

// What the graph screen does on opening: a file of the wrong length, or one that will
// not load, is deleted and made anew; a missing one is made; then it is loaded.
int PrepareGlyphTable(std::string_view path);

// Frees the table when the graph screen closes.
void ReleaseGlyphTable();

}  // namespace zemro
