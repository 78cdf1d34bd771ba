// Code page 437, the PC's character set, and its Unicode equivalents.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

// Unicode code point of CP437 byte b (0x00..0x1F shown as their graphic glyphs).
char32_t Cp437ToUnicode(uint8_t b);

// CP437 byte for a code point, or -1 when the page has none.
int UnicodeToCp437(char32_t cp);

// CP437 bytes as UTF-8 text, and UTF-8 text (source literals) as CP437 bytes; a code
// point outside the page becomes '?'.
std::string Cp437ToUtf8(std::string_view cp437);
std::string Utf8ToCp437(std::string_view utf8);

// Appends one code point to a UTF-8 string.
void AppendUtf8(std::string& out, char32_t cp);

// Single characters of the page that programs use as characters (fill characters,
// frame pieces, marks). The box pieces are named as in Unicode, by the lines they have:
// kSingleDownRight (┌) has a single line down and one to the right.
inline constexpr char kSingleHorizontal = '\xC4';                // ─
inline constexpr char kSingleVertical = '\xB3';                  // │
inline constexpr char kSingleDownRight = '\xDA';                 // ┌
inline constexpr char kSingleDownLeft = '\xBF';                  // ┐
inline constexpr char kSingleUpRight = '\xC0';                   // └
inline constexpr char kSingleUpLeft = '\xD9';                    // ┘
inline constexpr char kSingleVerticalRight = '\xC3';             // ├
inline constexpr char kSingleVerticalLeft = '\xB4';              // ┤
inline constexpr char kSingleDownHorizontal = '\xC2';            // ┬
inline constexpr char kSingleUpHorizontal = '\xC1';              // ┴
inline constexpr char kDoubleHorizontal = '\xCD';                // ═
inline constexpr char kDoubleVertical = '\xBA';                  // ║
inline constexpr char kDoubleDownRight = '\xC9';                 // ╔
inline constexpr char kDoubleDownLeft = '\xBB';                  // ╗
inline constexpr char kDoubleUpRight = '\xC8';                   // ╚
inline constexpr char kDoubleUpLeft = '\xBC';                    // ╝
inline constexpr char kDoubleVerticalRight = '\xCC';             // ╠
inline constexpr char kDoubleVerticalLeft = '\xB9';              // ╣
inline constexpr char kDoubleDownHorizontal = '\xCB';            // ╦
inline constexpr char kDoubleUpHorizontal = '\xCA';              // ╩
inline constexpr char kDoubleVerticalHorizontal = '\xCE';        // ╬
inline constexpr char kVerticalDoubleRightSingle = '\xC7';       // ╟
inline constexpr char kVerticalDoubleLeftSingle = '\xB6';        // ╢
inline constexpr char kVerticalSingleLeftDouble = '\xB5';        // ╡
inline constexpr char kUpDoubleHorizontalSingle = '\xD0';        // ╨
inline constexpr char kVerticalDoubleHorizontalSingle = '\xD7';  // ╫
inline constexpr char kLowerHalfBlock = '\xDC';                  // ▄
inline constexpr char kAlmostEqualTo = '\xF7';                   // ≈
inline constexpr char kBulletOperator = '\xF9';                  // ∙
inline constexpr char kMiddleDot = '\xFA';                       // ·
inline constexpr char kNoBreakSpace = '\xFF';                    // shown as a blank
inline constexpr char kWhiteSmilingFace = '\x01';                // ☺
inline constexpr char kBlackSmilingFace = '\x02';                // ☻
inline constexpr char kBlackRightPointer = '\x10';               // ►

}  // namespace pc
