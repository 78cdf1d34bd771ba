/*
 * Defines the settings record, its scratch copy and the temperature limits, whose start values
 * match what ComputeEntryLimits gives for Fahrenheit data.
 */
#include "core/settings.h"

#include "core/temperature.h"

namespace zemro {

SettingsRecord SettingsTable[2];

int16_t ChartLowLimit = -40;
int16_t ChartHighLimit = 110;
int16_t EntryLowLimit = -40;
int16_t EntryHighLimit = 110;

void ComputeEntryLimits() {
    ChartLowLimit = -40;
    ChartHighLimit = 110;
    if (DataUnit() == TemperatureUnit::Celsius) {
        float low = 0, high = 0;
        ConvertTemperature(-40.0f, true, low);
        // (45 + 40) * 1.8 - 40 = 113, while -40 is the same on both scales, so only the upper
        // limit moves.
        ConvertTemperature(45.0f, true, high);
        EntryLowLimit = RoundHalfEven(low);
        EntryHighLimit = RoundHalfEven(high);
    } else {
        EntryLowLimit = -40;
        EntryHighLimit = 110;
    }
}

void ResetSettings() {
    SettingsTable[0] = SettingsRecord{};
    SettingsTable[1] = SettingsRecord{};
    ChartLowLimit = -40;
    ChartHighLimit = 110;
    EntryLowLimit = -40;
    EntryHighLimit = 110;
}

}  // namespace zemro
