// The in-place field for whole numbers: years, counts and temperatures.
#pragma once

#include <cstdint>

namespace zemro {

// Mode bits of NumberField.
inline constexpr int kNumberSigned = 1;    // a sign column left of the digits (temperatures)
inline constexpr int kNumberConvert = 8;   // signed: shown and typed in the user's data units

// Edits value in place on `row`, starting at `column`, with `width` digit columns (a
// signed field has its sign column first). Mode 0 is unsigned, kNumberSigned signed;
// adding kNumberConvert shows and takes the value in degrees C when DataInCelsius is set
// and returns it in degrees F. The field prints in the current colours.
// Ends with Enter (the typed value), "?" in a signed field (NonTemperature), Esc (column
// becomes 0, value unchanged), or a function or cursor-block key (width becomes 0 and
// value the key's scan code: 59..68 F1..F10, 71..81 the cursor block). mode is unchanged.
void NumberField(int row, int& column, int16_t& value, int& width, int& mode);

}  // namespace zemro
