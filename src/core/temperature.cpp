/*
 * Rounds, converts and prints temperatures that are stored in Fahrenheit. ShowTemperature follows
 * Settings.DataInCelsius and converts only the number it prints, so the stored value stays as it
 * is.
 */
#include "core/temperature.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/settings.h"
#include "edit/right_justify.h"
#include "pc/text_screen.h"

namespace zemro {

int16_t RoundHalfEven(float value) {
    if (std::isnan(value)) return 0;
    // nearbyint follows the default rounding mode, round-to-nearest with ties to even.
    const float rounded = std::nearbyint(value);
    // Clamped before the cast, because converting an out-of-range float to int16_t is undefined.
    if (rounded >= 32767.0f) return 32767;
    if (rounded <= -32768.0f) return -32768;
    return static_cast<int16_t>(rounded);
}

void ConvertTemperature(float value, bool toFahrenheit, float& result) {
    result = value;
    if (value == static_cast<float>(NonTemperature)) return;
    // The scales meet at -40, so a shift by 40 leaves only the factor: 50 F gives 90 / 1.8 - 40 =
    // 10 C.
    float t = value + 40.0f;
    t = toFahrenheit ? t * 1.8f : t / 1.8f;
    result = t - 40.0f;
}

int16_t ShowTemperature(int16_t value, int width) {
    if (value == NonTemperature) {
        pc::Print(std::string(width > 0 ? width : 0, ' ') + "?");
        return NonTemperature;
    }
    int16_t shown = value;
    if (Settings.DataInCelsius) {
        float celsius = 0;
        ConvertTemperature(value, false, celsius);
        shown = RoundHalfEven(celsius);
    }
    pc::Print(shown < 0 ? "-" : " ");
    pc::Print(RightJustify(std::abs(static_cast<int>(shown)), width, true));
    return shown;
}

}  // namespace zemro
