// Temperatures: whole degrees Fahrenheit everywhere they are stored, the missing-value
// code, conversion between the scales, rounding, and a stored value in the shown units.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zemro {

// Stands for a missing temperature; never converted, averaged or range-checked.
inline constexpr int16_t NonTemperature = -99;

// The units temperatures are typed, shown, printed and filed in.
enum class TemperatureUnit { Fahrenheit, Celsius };

// "F" or "C" in either case; nothing for any other text.
std::optional<TemperatureUnit> ParseTemperatureUnit(std::string_view text);

// The unit of the user's data. The initialization file keeps it as its DataInCelsius
// flag; everything else asks here.
TemperatureUnit DataUnit();
void SetDataUnit(TemperatureUnit unit);

// Celsius for Fahrenheit and the other way round.
inline TemperatureUnit OtherUnit(TemperatureUnit unit) {
    return unit == TemperatureUnit::Celsius ? TemperatureUnit::Fahrenheit
                                            : TemperatureUnit::Celsius;
}

// "F" or "C"; "Fahrenheit" or "Celsius"; "°F" or "°C" (CP437). The forms without an
// argument are of the data unit.
std::string UnitLetter(TemperatureUnit unit);
std::string UnitWord(TemperatureUnit unit);
std::string UnitSign(TemperatureUnit unit);
std::string UnitWord();
std::string UnitSign();

// Which temperature scales a graph carries: one or both.
struct TemperatureScales {
    bool fahrenheit = true;
    bool celsius = false;
    bool operator==(const TemperatureScales&) const = default;
};

// The scales of a pair of flags as the options block and the initialization file keep
// them (non-zero: carried), and a flag as they keep it (-1 or 0).
inline TemperatureScales ScalesOfFlags(int16_t fahrenheit, int16_t celsius) {
    return {fahrenheit != 0, celsius != 0};
}
inline int16_t ScaleFlag(bool carried) { return carried ? -1 : 0; }

// The scales, with Fahrenheit alone when neither is carried.
inline TemperatureScales WithAScale(TemperatureScales scales) {
    if (!scales.fahrenheit && !scales.celsius) scales.fahrenheit = true;
    return scales;
}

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

// A temperature typed in the unit as it is stored: whole degrees F, converted in single
// precision and rounded half to even. NonTemperature passes unchanged. The data-entry
// field and the importer both store values through it.
int16_t StoredTemperature(float typed, TemperatureUnit unit);

// A stored temperature or average (degrees F) in the unit: degrees C not rounded, or
// unchanged in F. NonTemperature comes back as NonTemperature. The one-argument form
// follows the data unit.
inline float ShownDegrees(float stored, TemperatureUnit unit) {
    if (stored == static_cast<float>(NonTemperature) || unit == TemperatureUnit::Fahrenheit)
        return stored;
    float degrees = 0;
    ConvertTemperature(stored, false, degrees);
    return degrees;
}
float ShownDegrees(float stored);

// A stored whole-degree temperature in the unit, rounded half to even; NonTemperature
// for a missing value. The one-argument form follows the data unit.
int16_t ShownTemperature(int16_t stored, TemperatureUnit unit);
int16_t ShownTemperature(int16_t stored);

// A difference of temperatures (whole degrees F, as the big-spread alert is set) in the
// data units: a C degree is 1.8 F degrees, rounded half to even; no offset applies.
int ShownSpread(int degreesF);

// A difference typed in the data units, as it is stored: whole degrees F, rounded half
// to even.
int16_t StoredSpread(int typed);

}  // namespace zemro
