/*
 * Looks for a year whose temperatures make no sense in the units the user named, and words the
 * doubt for display. DoubtUnits gathers the mean high and the range of lows for each year, and
 * stops at the first one that fails; DoubtText turns that result into a sentence. All figures are
 * held in degrees F.
 */
#include "hostcmd/unit_check.h"

#include <algorithm>
#include <cstdio>

namespace zemro::hostcmd {
namespace {

// A year is judged when it has lows and highs on this many days.
constexpr int kJudgedDays = 300;
constexpr double kFreezingF = 32;
constexpr int kColdestCelsiusLowAsF = -30;  // the lows of a Celsius file, read as F
constexpr int kWarmestCelsiusLowAsF = 40;
constexpr double kHottestMeanHighF = 113;  // 45 C: above every station's yearly mean

}  // namespace

std::optional<UnitDoubt> DoubtUnits(const DailyRecords& records,
                                    std::optional<TemperatureUnit> given) {
    // With no units named there is no choice to question.
    if (!given) return std::nullopt;
    for (const auto& [year, readings] : records.years) {
        int lows = 0, highs = 0;
        double highSum = 0;
        int lowest = 0, highest = 0;
        for (const DayReading& day : readings.days) {
            if (day.hasHigh) {
                ++highs;
                highSum += day.high;
            }
            if (day.hasLow) {
                // The first low sets both ends of the range, so the starting zeros never count as
                // readings.
                lowest = lows == 0 ? day.low : std::min<int>(lowest, day.low);
                highest = lows == 0 ? day.low : std::max<int>(highest, day.low);
                ++lows;
            }
        }
        // Both counts must reach the limit: 320 lows with 299 highs leave the year unjudged. It
        // also keeps the division below from dividing by zero.
        if (lows < kJudgedDays || highs < kJudgedDays) continue;
        const UnitDoubt doubt{year, highSum / highs, lowest, highest, OtherUnit(*given)};
        const bool celsiusReadAsF =
            *given == TemperatureUnit::Fahrenheit && doubt.meanHigh < kFreezingF &&
            lowest >= kColdestCelsiusLowAsF && highest <= kWarmestCelsiusLowAsF;
        // Highs averaging 66 F but read as Celsius become 150.8 F, well above the limit.
        const bool fahrenheitReadAsC =
            *given == TemperatureUnit::Celsius && doubt.meanHigh > kHottestMeanHighF;
        if (celsiusReadAsF || fahrenheitReadAsC) return doubt;
    }
    return std::nullopt;
}

std::string DoubtText(const UnitDoubt& doubt) {
    char text[200];
    // The units suspected are the opposite of those given, so Celsius here means the values were
    // read as F and can be shown unchanged. Otherwise the mean is turned back into the Celsius the
    // user named: 150.8 F shows as 66.0 C.
    if (doubt.looksLike == TemperatureUnit::Celsius)
        std::snprintf(
            text, sizeof text,
            "%d: the highs average %.1f F and the lows lie within %d..%d F: these look like "
            "degrees C",
            doubt.year, doubt.meanHigh, doubt.lowestLow, doubt.highestLow);
    else
        std::snprintf(text, sizeof text, "%d: the highs average %.1f C: these look like degrees F",
                      doubt.year, (doubt.meanHigh - kFreezingF) / 1.8);
    return text;
}

}  // namespace zemro::hostcmd
