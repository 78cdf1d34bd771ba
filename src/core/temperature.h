// Temperatures: whole degrees Fahrenheit everywhere they are stored, the missing-value
// code, conversion between the scales, rounding, and a stored value in the shown units.
#pragma once

#include <cstdint>
#include <string>

namespace zemro {

// Stands for a missing temperature; never converted, averaged or range-checked.
inline constexpr int16_t NonTemperature = -99;

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), in
// single precision as the values are kept; clamped to the 16-bit range.
int16_t RoundHalfEven(float value);

// Converts between the scales in single precision with the constants 40 and 1.8:
// F = (C + 40) * 1.8 - 40, C = (F + 40) / 1.8 - 40. NonTemperature passes unchanged.
void ConvertTemperature(float value, bool toFahrenheit, float& result);

// A temperature typed in degrees C (celsius) or F as it is stored: whole degrees F,
// converted in single precision and rounded half to even. NonTemperature passes
// unchanged. The data-entry field and the importer both store values through it.
int16_t StoredTemperature(float typed, bool celsius);

// A stored temperature or average (degrees F) in the user's data units: unchanged for
// Fahrenheit data, in degrees C (not rounded) for Celsius data. NonTemperature comes back
// as NonTemperature.
float ShownDegrees(float stored);

// A stored whole-degree temperature in the data units, rounded half to even;
// NonTemperature for a missing value.
int16_t ShownTemperature(int16_t stored);

// "Celsius" or "Fahrenheit", and "°C" or "°F" (CP437), after DataInCelsius.
std::string UnitWord();
std::string UnitSign();

}  // namespace zemro
