/*
 * Converts temperatures between the two scales, and between whole degrees F as stored and the unit
 * the user works in. The functions without a unit argument read Settings.DataInCelsius at each
 * call, so they follow a change of unit at once. Temperatures go through ConvertTemperature, while
 * spreads are only scaled.
 */
#include "core/temperature.h"

#include "core/settings.h"
#include "pc/machine/cp437.h"

namespace zemro {

void ConvertTemperature(float value, bool toFahrenheit, float& result) {
    // Assigned before the test so that the missing-value code comes back unchanged; -99 counts as
    // missing in either direction.
    result = value;
    if (value == static_cast<float>(NonTemperature)) return;
    // The scales meet at -40, so after a shift of 40 one factor serves both ways: 212 F gives 252
    // / 1.8 = 140, less 40 is 100 C.
    float t = value + 40.0f;
    t = toFahrenheit ? t * 1.8f : t / 1.8f;
    result = t - 40.0f;
}

std::optional<TemperatureUnit> ParseTemperatureUnit(std::string_view text) {
    if (text == "F" || text == "f") return TemperatureUnit::Fahrenheit;
    if (text == "C" || text == "c") return TemperatureUnit::Celsius;
    return std::nullopt;
}

TemperatureUnit DataUnit() {
    return Settings.DataInCelsius != 0 ? TemperatureUnit::Celsius : TemperatureUnit::Fahrenheit;
}

void SetDataUnit(TemperatureUnit unit) {
    Settings.DataInCelsius = unit == TemperatureUnit::Celsius ? -1 : 0;
}

std::string UnitLetter(TemperatureUnit unit) {
    return unit == TemperatureUnit::Celsius ? "C" : "F";
}
std::string UnitWord(TemperatureUnit unit) {
    return unit == TemperatureUnit::Celsius ? "Celsius" : "Fahrenheit";
}
std::string UnitSign(TemperatureUnit unit) {
    return pc::Utf8ToCp437(unit == TemperatureUnit::Celsius ? "°C" : "°F");
}
std::string UnitWord() { return UnitWord(DataUnit()); }
std::string UnitSign() { return UnitSign(DataUnit()); }

int16_t StoredTemperature(float typed, TemperatureUnit unit) {
    float fahrenheit = typed;
    // 20.5 C becomes 60.5 * 1.8 - 40 = 68.9, stored as 69.
    if (unit == TemperatureUnit::Celsius) ConvertTemperature(typed, true, fahrenheit);
    return RoundHalfEven(fahrenheit);
}

float ShownDegrees(float stored) { return ShownDegrees(stored, DataUnit()); }

namespace {

constexpr float kFahrenheitPerCelsiusDegree = 1.8f;

}  // namespace

int ShownSpread(int degreesF) {
    const float degrees = static_cast<float>(degreesF);
    return DataUnit() == TemperatureUnit::Celsius
               ? RoundHalfEven(degrees / kFahrenheitPerCelsiusDegree)
               : degreesF;
}

// In Celsius 3 typed is 5.4, stored as 5; ShownSpread turns that into 2.78 and shows 3 again.
int16_t StoredSpread(int typed) {
    const float degrees = static_cast<float>(typed);
    return DataUnit() == TemperatureUnit::Celsius
               ? RoundHalfEven(degrees * kFahrenheitPerCelsiusDegree)
               : RoundHalfEven(degrees);
}

int16_t ShownTemperature(int16_t stored, TemperatureUnit unit) {
    if (stored == NonTemperature || unit == TemperatureUnit::Fahrenheit) return stored;
    return RoundHalfEven(ShownDegrees(stored, unit));
}

int16_t ShownTemperature(int16_t stored) { return ShownTemperature(stored, DataUnit()); }

}  // namespace zemro
