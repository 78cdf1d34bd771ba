// Temperatures: whole degrees Fahrenheit everywhere they are stored, the missing-value
// code, conversion between the scales, rounding, and one temperature shown in a field.
#pragma once

#include <cstdint>

namespace zemro {

// Stands for a missing temperature; never converted, averaged or range-checked.
inline constexpr int16_t NonTemperature = -99;

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), in
// single precision as the values are kept; clamped to the 16-bit range.
int16_t RoundHalfEven(float value);

// Converts between the scales in single precision with the constants 40 and 1.8:
// F = (C + 40) * 1.8 - 40, C = (F + 40) / 1.8 - 40. NonTemperature passes unchanged.
void ConvertTemperature(float value, bool toFahrenheit, float& result);

// Prints a stored temperature at the cursor in the user's data units in width + 1
// columns: a sign column, then the magnitude right-aligned in width columns ("0" for
// zero). A missing value prints width blanks and "?". Returns the number shown.
int16_t ShowTemperature(int16_t value, int width);

}  // namespace zemro
