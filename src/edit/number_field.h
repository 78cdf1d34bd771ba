// The in-place field for whole numbers: years, counts and temperatures.
#pragma once

#include <cstdint>

namespace zemro {

// Mode bits of NumberField.
inline constexpr int kNumberSigned = 1;   // a sign column left of the digits (temperatures)
inline constexpr int kNumberConvert = 8;  // signed: shown and typed in the user's data units

// Edits value in place on `row`, starting at `column`, with `width` digit columns (a
// signed field has its sign column first). Mode 0 is unsigned, kNumberSigned signed;
// adding kNumberConvert shows and takes the value in degrees C when the data unit is Celsius
// and returns it in degrees F. The field prints in the current colours.
// Ends with Enter (the typed value), "?" in a signed field (NonTemperature), Esc (column
// becomes 0, value unchanged), or a function or cursor-block key (width becomes 0 and
// value the key's scan code: 59..68 F1..F10, 71..81 the cursor block). mode is unchanged.
void NumberField(int row, int& column, int16_t& value, int& width, int& mode);

// How a field ended: Enter (entered), Esc (withdrawn), or a function or cursor-block key
// (key holds its scan code); exactly one of them.
struct NumberFieldEnd {
    bool entered = false;
    bool withdrawn = false;
    int16_t key = 0;
};

// NumberField at row and column with `width` digit columns in `mode`, its ends told
// apart: value holds the typed number when entered and is unchanged otherwise.
NumberFieldEnd EditNumber(int row, int column, int width, int mode, int16_t& value);

}  // namespace zemro
