// Whether a file's bytes have the layout of a built-up database, for the readers that
// must not show a damaged one as if it were whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zemro {

// Empty when the bytes are a whole database: every count byte 128..191, the palette
// EGA colours, a year count below 208 with its years, a caption of at most 45 and a
// credit line of at most 57 characters each ended by a byte 0, and nothing after them.
// Otherwise what is wrong, in the user's words ("the file is damaged at byte 1: not a
// database of this program").
std::string DatabaseLayoutFault(const std::vector<uint8_t>& bytes);

}  // namespace zemro
