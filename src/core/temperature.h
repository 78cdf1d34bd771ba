// Temperatures: whole degrees Fahrenheit everywhere they are stored, the missing-value
// code, conversion between the scales, rounding, and a stored value in the shown units.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace zemro {

// Stands for a missing temperature; never converted, averaged or range-checked.
inline constexpr int16_t NonTemperature = -99;

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), in
// single precision as the values are kept; clamped to the 16-bit range. Inline: the
// reports round thousands of values at a time.
inline int16_t RoundHalfEven(float value) {
    if (std::isnan(value)) return 0;
    // nearbyint follows the default rounding mode, round-to-nearest with ties to even.
    const float rounded = std::nearbyint(value);
    if (rounded >= 32767.0f) return 32767;
    if (rounded <= -32768.0f) return -32768;
    return static_cast<int16_t>(rounded);
}

// Converts between the scales in single precision with the constants 40 and 1.8:
// F = (C + 40) * 1.8 - 40, C = (F + 40) / 1.8 - 40. NonTemperature passes unchanged.
void ConvertTemperature(float value, bool toFahrenheit, float& result);

// A temperature typed in degrees C (celsius) or F as it is stored: whole degrees F,
// converted in single precision and rounded half to even. NonTemperature passes
// unchanged. The data-entry field and the importer both store values through it.
int16_t StoredTemperature(float typed, bool celsius);

// A stored temperature or average (degrees F) in degrees C (celsius, not rounded) or
// unchanged in F. NonTemperature comes back as NonTemperature. The one-argument form
// follows the user's data units (DataInCelsius).
inline float ShownDegrees(float stored, bool celsius) {
    if (stored == static_cast<float>(NonTemperature) || !celsius) return stored;
    float degrees = 0;
    ConvertTemperature(stored, false, degrees);
    return degrees;
}
float ShownDegrees(float stored);

// A stored whole-degree temperature in C (celsius) or F, rounded half to even;
// NonTemperature for a missing value. The one-argument form follows the data units.
int16_t ShownTemperature(int16_t stored, bool celsius);
int16_t ShownTemperature(int16_t stored);

// A difference of temperatures (whole degrees F, as the big-spread alert is set) in the
// data units: a C degree is 1.8 F degrees, rounded half to even; no offset applies.
int ShownSpread(int degreesF);

// A difference typed in the data units, as it is stored: whole degrees F, rounded half
// to even.
int16_t StoredSpread(int typed);

// "Celsius" or "Fahrenheit", and "°C" or "°F" (CP437), after DataInCelsius.
std::string UnitWord();
std::string UnitSign();

}  // namespace zemro
