/*
 * Walks the days of a year once, adding each to its month and to the whole year, then turns the
 * sums into means. AddDay keeps counts, extremes and degree-days directly in the SummaryPeriod,
 * while PeriodSums holds what has to be divided later. FinishPeriod does the division, so it must
 * follow the last day of its period.
 */
#include "core/year_summary.h"

#include "core/calendar.h"
#include "core/month_tally.h"

namespace zemro {
namespace {

// The running sums of one period, exact in whole degrees.
struct PeriodSums {
    // bothSum cannot be had from the other two, which also take in days with only a low or only a
    // high.
    int64_t lowSum = 0, highSum = 0, bothSum = 0;  // bothSum: low + high of the days with both
    double departureSum = 0;
    int departureCount = 0;
};

void AddDay(int day, DayPair pair, float normal, SummaryPeriod& period, PeriodSums& sums) {
    ++period.days;
    const bool hasLow = pair.low != NonTemperature, hasHigh = pair.high != NonTemperature;
    if (hasLow) {
        ++period.lowCount;
        sums.lowSum += pair.low;
        // Day 0 marks a period without a low yet; without that test no ordinary low would get
        // below the initial -99. The <= lets a later equal day replace an earlier one.
        if (period.lowest.day == 0 || pair.low <= period.lowest.value)
            period.lowest = {pair.low, day};
        if (pair.low <= kFreezing) ++period.freezingLowDays;
        if (pair.low <= kZeroLow) ++period.zeroLowDays;
    }
    if (hasHigh) {
        ++period.highCount;
        sums.highSum += pair.high;
        if (period.highest.day == 0 || pair.high >= period.highest.value)
            period.highest = {pair.high, day};
        if (pair.high >= kHotHigh) ++period.hotDays;
        if (pair.high <= kFreezing) ++period.freezingHighDays;
    }
    if (hasLow && hasHigh) {
        ++period.bothCount;
        sums.bothSum += pair.low + pair.high;
        AddDayDegreeDays(pair.low, pair.high, period.heatingDegreeDays, period.coolingDegreeDays);
        if (normal != static_cast<float>(NonTemperature)) {
            // Dividing by 2.0 keeps the half degree that the whole-degree mean of the degree-days
            // rounds away: 50 and 61 give 55.5 here.
            sums.departureSum += (pair.low + pair.high) / 2.0 - normal;
            ++sums.departureCount;
        }
    }
}

void FinishPeriod(SummaryPeriod& period, const PeriodSums& sums) {
    if (period.lowCount > 0)
        period.meanLow = static_cast<float>(static_cast<double>(sums.lowSum) / period.lowCount);
    if (period.highCount > 0)
        period.meanHigh = static_cast<float>(static_cast<double>(sums.highSum) / period.highCount);
    // Each day put two temperatures into bothSum, hence twice the count: 30/50 and 40/61 sum to
    // 181, and 181 / 4 = 45.25. A period without such days keeps its mean empty, not 0.
    if (period.bothCount > 0)
        period.mean =
            static_cast<float>(static_cast<double>(sums.bothSum) / (2.0 * period.bothCount));
    if (sums.departureCount > 0)
        period.departure = static_cast<float>(sums.departureSum / sums.departureCount);
}

}  // namespace

YearSummary SummarizeYear(int year, const AnnualDayTable& days, int yearLength,
                          const DayNormals* normals) {
    YearSummary summary;
    summary.year = year;
    PeriodSums yearSums;
    int day = 1;
    for (int m = 1; m <= 12; ++m) {
        const int monthDays = MonthTable[m].days + (m == 2 && yearLength == 366 ? 1 : 0);
        PeriodSums monthSums;
        // day is not reset between months, so it stays the day of the year that indexes the table.
        for (int d = 1; d <= monthDays && day <= yearLength; ++d, ++day) {
            const float normal =
                normals ? (*normals)[DaySlot(day, yearLength)] : static_cast<float>(NonTemperature);
            AddDay(day, days[day], normal, summary.months[m], monthSums);
            // The year gets every day itself rather than the months' means, so months with few
            // readings do not weigh too much.
            AddDay(day, days[day], normal, summary.whole, yearSums);
        }
        FinishPeriod(summary.months[m], monthSums);
    }
    FinishPeriod(summary.whole, yearSums);
    return summary;
}

}  // namespace zemro
