#include "core/temperature.h"

#include "core/settings.h"
#include "pc/machine/cp437.h"

namespace zemro {

void ConvertTemperature(float value, bool toFahrenheit, float& result) {
    result = value;
    if (value == static_cast<float>(NonTemperature)) return;
    float t = value + 40.0f;
    t = toFahrenheit ? t * 1.8f : t / 1.8f;
    result = t - 40.0f;
}

int16_t StoredTemperature(float typed, bool celsius) {
    float fahrenheit = typed;
    if (celsius) ConvertTemperature(typed, true, fahrenheit);
    return RoundHalfEven(fahrenheit);
}

float ShownDegrees(float stored) { return ShownDegrees(stored, Settings.DataInCelsius != 0); }

namespace {

constexpr float kFahrenheitPerCelsiusDegree = 1.8f;

}  // namespace

int ShownSpread(int degreesF) {
    const float degrees = static_cast<float>(degreesF);
    return Settings.DataInCelsius ? RoundHalfEven(degrees / kFahrenheitPerCelsiusDegree) : degreesF;
}

int16_t StoredSpread(int typed) {
    const float degrees = static_cast<float>(typed);
    return Settings.DataInCelsius ? RoundHalfEven(degrees * kFahrenheitPerCelsiusDegree) : RoundHalfEven(degrees);
}

std::string UnitWord() { return Settings.DataInCelsius ? "Celsius" : "Fahrenheit"; }

std::string UnitSign() { return pc::Utf8ToCp437(Settings.DataInCelsius ? "°C" : "°F"); }

int16_t ShownTemperature(int16_t stored, bool celsius) {
    if (stored == NonTemperature || !celsius) return stored;
    return RoundHalfEven(ShownDegrees(stored, true));
}

int16_t ShownTemperature(int16_t stored) { return ShownTemperature(stored, Settings.DataInCelsius != 0); }

}  // namespace zemro
