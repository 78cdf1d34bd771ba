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

}  // namespace pc
