#include "core/month_tally.h"

#include "core/annual_file.h"
#include "core/calendar.h"
#include "core/temperature.h"

namespace zemro {

namespace {

constexpr int kLowestReading = -98;

}  // namespace

bool TallyAnnualFile(const std::vector<uint8_t>& bytes, ComparisonYear& year,
                     const std::function<bool()>& stillRunning) {
    const ConstAnnualView view(bytes);
    int day = 0;  // the day of the year last tallied
    for (int m = 1; m <= 12; ++m) {
        // Tallied apart from the year, where nothing else can touch it, and stored whole.
        ComparisonMonth month;
        const int days = MonthTable[m].days + (m == 2 && view.Leap() ? 1 : 0);
        // Whole degrees: the sums are exact, as they would be in single precision.
        int lowSum = 0, highSum = 0;
        for (int d = 1; d <= days; ++d) {
            if (day == view.Days()) {  // the file ends here
                year.Months[m] = month;
                return true;
            }
            const auto [low, high] = view.Day(++day);
            if (low >= kLowestReading) {
                if (low < month.ExtremeLow) month.ExtremeLow = low;
                lowSum += low;
                ++month.LowCount;
            }
            if (high >= kLowestReading) {
                if (high > month.ExtremeHigh) month.ExtremeHigh = high;
                highSum += high;
                ++month.HighCount;
                if (low >= kLowestReading) {
                    int heating = month.HeatingDegreeDays, cooling = month.CoolingDegreeDays;
                    AddDayDegreeDays(low, high, heating, cooling);
                    month.HeatingDegreeDays = static_cast<int16_t>(heating);
                    month.CoolingDegreeDays = static_cast<int16_t>(cooling);
                }
            }
            if (d == days) {
                if (month.LowCount != 0)
                    month.LowAverage = static_cast<float>(lowSum) / month.LowCount;
                if (month.HighCount != 0)
                    month.HighAverage = static_cast<float>(highSum) / month.HighCount;
            }
            if (stillRunning && !stillRunning()) {
                year.Months[m] = month;
                return false;
            }
        }
        year.Months[m] = month;
    }
    return true;
}

}  // namespace zemro
