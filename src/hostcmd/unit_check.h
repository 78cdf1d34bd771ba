// Whether imported values can be in the units the user gave. A Celsius file read as
// degrees F gives a year whose highs average below freezing while its lows never leave
// -30..40 F, a climate no station has; a Fahrenheit file read as Celsius gives a year
// whose highs average above 113 F, hotter than any station's. Only years with most of
// their days are judged, so a winter's readings alone never raise the doubt.
#pragma once

#include <optional>
#include <string>

#include "core/temperature.h"
#include "hostcmd/daily_formats.h"
#include "hostcmd/daily_records.h"

namespace zemro::hostcmd {

struct UnitDoubt {
    int year = 0;
    double meanHigh = 0;  // degrees F as read
    int lowestLow = 0, highestLow = 0;
    TemperatureUnit looksLike = TemperatureUnit::Fahrenheit;  // the units the values seem to be in
};

// The first year of `records` (values already in degrees F as read with `given`) that
// the given units cannot explain; nullopt when every judged year fits.
std::optional<UnitDoubt> DoubtUnits(const DailyRecords& records,
                                    std::optional<TemperatureUnit> given);

// In the given units: "1999: the highs average 14.6 F and the lows lie within -8..21 F:
// these look like degrees C", or "2001: the highs average 66.0 C: these look like degrees F".
std::string DoubtText(const UnitDoubt& doubt);

}  // namespace zemro::hostcmd
