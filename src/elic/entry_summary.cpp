// The running summary of the shown month: average low and high, and (for Fahrenheit
// data) the heating and cooling degree-days of the days with both values.
#include <string>

#include "core/calendar.h"
#include "core/settings.h"
#include "core/temperature.h"
#include "elic/entry_tables.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "util/number_format.h"
#include "util/screen_colours.h"

namespace zemro {

namespace {

// Marks an average with no values behind it. It is assigned as it stands and not calculated, so
// the exact float comparisons below find it.
constexpr float kNoAverage = -99.0f;
constexpr int kDegreeDayBase = 65;
constexpr int kDegreeDayRow = 22;
constexpr int kDegreeDayColumn = 4;
constexpr std::size_t kDegreeDayWidth = 73;  // the line ends at column 76
constexpr std::size_t kRowBlank = 74;

// Needs at least one real average: the last return takes the high one as present, and
// ShowMonthSummary deals with the month that has neither. The "?" forms are as wide as the full
// one, 23 characters, so each covers whatever line stood there before.
std::string AverageLine(const MonthSummaryEntry& summary) {
    const bool low = summary.LowAverage != kNoAverage;
    const bool high = summary.HighAverage != kNoAverage;
    const float lowShown = ShownDegrees(summary.LowAverage);
    const float highShown = ShownDegrees(summary.HighAverage);
    if (low && high)
        return FormatUsing(pc::Utf8ToCp437("AVERAGE ####.#° ####.#°"), lowShown, highShown);
    if (low) return FormatUsing(pc::Utf8ToCp437("AVERAGE ####.#°    ?   "), lowShown);
    return FormatUsing(pc::Utf8ToCp437("AVERAGE    ?    ####.#°"), highShown);
}

}  // namespace

// Works from EntryDays and leaves its results in MonthSummary, where ShowMonthSummary reads them.
// After a value changes, this has to run first or the old figures are shown.
void ComputeMonthSummary(int month) {
    const int first = FirstDayOfMonth(month);
    float lowSum = 0, highSum = 0;
    int lowCount = 0, highCount = 0;
    int heating = 0, cooling = 0;
    for (int day = first; day < first + DaysInMonth(month); ++day) {
        const int16_t low = EntryDays[day].Low;
        const int16_t high = EntryDays[day].High;
        if (low != NonTemperature) {
            lowSum += low;
            ++lowCount;
            if (high != NonTemperature && DataUnit() == TemperatureUnit::Fahrenheit) {
                // Degree-days come from the day's mean: 50 and 60 give 55, adding 10 to heating;
                // 70 and 80 give 75, adding 10 to cooling. A mean of exactly 65 adds to neither.
                const int mean = RoundHalfEven(static_cast<float>(low + high) / 2.0f);
                if (mean > kDegreeDayBase) cooling += mean - kDegreeDayBase;
                if (mean < kDegreeDayBase) heating += kDegreeDayBase - mean;
            }
        }
        if (high != NonTemperature) {
            highSum += high;
            ++highCount;
        }
    }
    MonthSummaryEntry& summary = MonthSummary[month];
    // Low and high have their own counts, since a day may have one value without the other. A
    // count of zero gives the marker and avoids a division by zero.
    summary.LowAverage = lowCount > 0 ? lowSum / static_cast<float>(lowCount) : kNoAverage;
    summary.HighAverage = highCount > 0 ? highSum / static_cast<float>(highCount) : kNoAverage;
    summary.HeatingDegreeDays = static_cast<int16_t>(heating);
    summary.CoolingDegreeDays = static_cast<int16_t>(cooling);
}

void ShowMonthSummary(int month) {
    const MonthSummaryEntry& summary = MonthSummary[month];
    const bool fahrenheit = DataUnit() == TemperatureUnit::Fahrenheit;
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    pc::Locate(kDegreeDayRow, kDegreeDayColumn);
    if (summary.LowAverage == kNoAverage && summary.HighAverage == kNoAverage) {
        // For other units nothing is printed on this row below, so there is nothing to blank.
        if (fahrenheit) pc::Print(std::string(kRowBlank, ' '));
        // A month whose last value was just removed must not keep its old averages.
        pc::Locate(kAverageRow, kHintColumn);
        pc::Print(KeyHints[kHintBlank]);
        return;
    }
    if (fahrenheit) {
        std::string line = "Degree-days this month:" + SignedNumberText(summary.HeatingDegreeDays) +
                           " Heating and" + SignedNumberText(summary.CoolingDegreeDays) +
                           " Cooling.";
        // Blanks out the tail of a longer line printed earlier. With " 450" and " 0" the text has
        // 50 characters and gets 23 blanks.
        if (line.size() < kDegreeDayWidth) line.append(kDegreeDayWidth - line.size(), ' ');
        pc::Print(line);
    }
    pc::Locate(kAverageRow, kHintColumn);
    pc::Print(AverageLine(summary));
}

}  // namespace zemro
