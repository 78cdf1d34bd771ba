// A year's climatological summary against the same figures worked out here on their own,
// straight from the days (in doubles, month lengths written out), for a leap year with a
// month of missing days; and the day records of a few years whose records fall on known
// days, a tie going to the latest year whatever order the years come in.
#include "core/year_summary.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/day_records.h"

namespace zemro {
namespace {

constexpr int kYear = 2000;  // a leap year: February 29 is day 60
constexpr int kMonthDays[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A day of the fixture year: a seasonal cycle with a weekly wiggle; March 10..14 have
// nothing, March 20 only a low, March 21 only a high; February 29 is the month's hottest
// and coldest day, and July 4 and July 19 share July's highest high.
DayPair FixtureDay(int day) {
    if (day >= 70 && day <= 74) return {NonTemperature, NonTemperature};
    if (day == 80) return {20, NonTemperature};
    if (day == 81) return {NonTemperature, 45};
    if (day == 60) return {-12, 95};
    if (day == 186 || day == 201) return {70, 99};
    const double season = -std::cos(2 * 3.14159265358979 * (day - 20) / 366.0);
    const int low = static_cast<int>(std::lround(25 + 30 * season)) + day % 7 - 3;
    return {static_cast<int16_t>(low), static_cast<int16_t>(low + 12 + day % 5)};
}

DayNormals FixtureNormals() {
    DayNormals normals;
    for (int slot = 0; slot <= 366; ++slot) normals[slot] = 40.5f + static_cast<float>(slot % 9);
    normals[100] = NonTemperature;  // a slot the database has no value for
    return normals;
}

// The slot of a day of the leap year: February 29 is slot 366, later days one back.
int LeapSlot(int day) { return day < 60 ? day : day == 60 ? 366 : day - 1; }

struct Expected {
    int days = 0, lows = 0, highs = 0, both = 0;
    double lowSum = 0, highSum = 0, meanSum = 0, departureSum = 0;
    int departureDays = 0, heating = 0, cooling = 0;
    int highest = -1000, highestDay = 0, lowest = 1000, lowestDay = 0;
    int hot = 0, freezingHigh = 0, freezingLow = 0, zeroLow = 0;

    void Add(int day, DayPair p, const DayNormals& normals) {
        ++days;
        if (p.low != NonTemperature) {
            ++lows;
            lowSum += p.low;
            if (p.low <= lowest) lowest = p.low, lowestDay = day;
            freezingLow += p.low <= 32;
            zeroLow += p.low <= 0;
        }
        if (p.high != NonTemperature) {
            ++highs;
            highSum += p.high;
            if (p.high >= highest) highest = p.high, highestDay = day;
            hot += p.high >= 90;
            freezingHigh += p.high <= 32;
        }
        if (p.low == NonTemperature || p.high == NonTemperature) return;
        ++both;
        const double mean = (p.low + p.high) / 2.0;
        meanSum += mean;
        const int whole = static_cast<int>(std::nearbyint(mean));  // halves to even
        heating += std::max(0, 65 - whole);
        cooling += std::max(0, whole - 65);
        const float normal = normals[LeapSlot(day)];
        if (normal != NonTemperature) departureSum += mean - normal, ++departureDays;
    }

    void Check(const SummaryPeriod& got, const std::string& what) const {
        SCOPED_TRACE(what);
        EXPECT_EQ(got.days, days);
        EXPECT_EQ(got.lowCount, lows);
        EXPECT_EQ(got.highCount, highs);
        EXPECT_EQ(got.bothCount, both);
        ASSERT_TRUE(got.meanHigh && got.meanLow && got.mean && got.departure);
        EXPECT_NEAR(*got.meanHigh, highSum / highs, 1e-4);
        EXPECT_NEAR(*got.meanLow, lowSum / lows, 1e-4);
        EXPECT_NEAR(*got.mean, meanSum / both, 1e-4);
        EXPECT_NEAR(*got.departure, departureSum / departureDays, 1e-4);
        EXPECT_EQ(got.heatingDegreeDays, heating);
        EXPECT_EQ(got.coolingDegreeDays, cooling);
        EXPECT_EQ(got.highest.value, highest);
        EXPECT_EQ(got.highest.day, highestDay);
        EXPECT_EQ(got.lowest.value, lowest);
        EXPECT_EQ(got.lowest.day, lowestDay);
        EXPECT_EQ(got.hotDays, hot);
        EXPECT_EQ(got.freezingHighDays, freezingHigh);
        EXPECT_EQ(got.freezingLowDays, freezingLow);
        EXPECT_EQ(got.zeroLowDays, zeroLow);
    }
};

TEST(YearSummary, MatchesAnIndependentTallyOfTheDays) {
    AnnualDayTable days{};
    for (int day = 1; day <= 366; ++day) days[day] = FixtureDay(day);
    const DayNormals normals = FixtureNormals();
    const YearSummary summary = SummarizeYear(kYear, days, 366, &normals);

    Expected year;
    int day = 1;
    for (int m = 1; m <= 12; ++m) {
        Expected month;
        for (int d = 1; d <= kMonthDays[m]; ++d, ++day) {
            month.Add(day, days[day], normals);
            year.Add(day, days[day], normals);
        }
        month.Check(summary.months[m], "month " + std::to_string(m));
    }
    year.Check(summary.whole, "year");
    EXPECT_EQ(day, 367);
}

TEST(YearSummary, KnownDaysOfTheFixture) {
    AnnualDayTable days{};
    for (int day = 1; day <= 366; ++day) days[day] = FixtureDay(day);
    const YearSummary summary = SummarizeYear(kYear, days, 366);
    // February 29 is February's 29th day and holds both of its extremes.
    EXPECT_EQ(summary.months[2].days, 29);
    EXPECT_EQ(summary.months[2].highest.value, 95);
    EXPECT_EQ(summary.months[2].highest.day, 60);
    EXPECT_EQ(summary.months[2].lowest.day, 60);
    EXPECT_EQ(summary.months[2].hotDays, 1);
    // March: five days without anything, one with only a low, one with only a high.
    EXPECT_EQ(summary.months[3].lowCount, 31 - 6);
    EXPECT_EQ(summary.months[3].highCount, 31 - 6);
    EXPECT_EQ(summary.months[3].bothCount, 31 - 7);
    // July 4 (day 186) and July 19 (day 201) share the highest high: the later is given.
    EXPECT_EQ(summary.months[7].highest.value, 99);
    EXPECT_EQ(summary.months[7].highest.day, 201);
    // Without normals there is no departure.
    EXPECT_FALSE(summary.whole.departure);
}

TEST(YearSummary, AMonthWithNothingHasNoMeansAndCountsNoDays) {
    AnnualDayTable days{};
    days.fill({NonTemperature, NonTemperature});
    days[40] = {30, 31};  // a single day, in February of a common year
    const YearSummary summary = SummarizeYear(1999, days, 365);
    EXPECT_FALSE(summary.months[1].mean);
    EXPECT_FALSE(summary.months[1].meanHigh);
    EXPECT_EQ(summary.months[1].highest.day, 0);
    EXPECT_EQ(summary.months[2].days, 28);
    EXPECT_EQ(summary.whole.days, 365);
    EXPECT_FLOAT_EQ(*summary.whole.mean, 30.5f);
    EXPECT_EQ(summary.whole.heatingDegreeDays, 65 - 30);  // 30.5 rounds to the even 30
    EXPECT_EQ(summary.whole.freezingHighDays, 1);
    EXPECT_EQ(summary.whole.freezingLowDays, 1);
}

TEST(DayRecords, RecordsFallOnKnownDaysAndTiesGoToTheLatestYear) {
    // Three years by slot, everything else missing. Slot 10: highs 50, 60, 60 and lows
    // 20, 10, 10; slot 366 (February 29) only in the leap year.
    auto year = [](int16_t high, int16_t low, bool leapDay) {
        AnnualDayTable slots{};
        slots.fill({NonTemperature, NonTemperature});
        slots[10] = {low, high};
        if (leapDay) slots[366] = {static_cast<int16_t>(low - 1), static_cast<int16_t>(high + 1)};
        return slots;
    };
    const AnnualDayTable y1990 = year(50, 20, false), y1991 = year(60, 10, false),
                         y1992 = year(60, 10, true);
    // Every order of the years gives the same records.
    const int orders[][3] = {{1990, 1991, 1992}, {1992, 1991, 1990}, {1991, 1992, 1990}};
    for (const auto& order : orders) {
        SCOPED_TRACE(std::to_string(order[0]) + " first");
        DayRecordTable records{};
        for (const int y : order)
            AddYearToRecords(y, y == 1990 ? y1990 : y == 1991 ? y1991 : y1992, records);
        EXPECT_EQ(records[10].highestHigh.value, 60);
        EXPECT_EQ(records[10].highestHigh.year, 1992);
        EXPECT_EQ(records[10].lowestLow.value, 10);
        EXPECT_EQ(records[10].lowestLow.year, 1992);
        EXPECT_EQ(records[10].highestLow.value, 20);
        EXPECT_EQ(records[10].highestLow.year, 1990);
        EXPECT_EQ(records[10].lowestHigh.value, 50);
        EXPECT_EQ(records[10].lowestHigh.year, 1990);
        EXPECT_EQ(records[366].highestHigh.value, 61);
        EXPECT_EQ(records[366].highestHigh.year, 1992);
        EXPECT_EQ(records[11].highestHigh.year, 0);  // no year had a value
    }
}

}  // namespace
}  // namespace zemro
