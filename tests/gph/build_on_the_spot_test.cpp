/*
 * Builds the graph's tables from annual files put on the test drive and compares them with
 * averages and screen rows worked out by hand. Each test writes its years with PutYear and runs
 * them through Build, which returns the error and keeps the year that failed. The results stand in
 * shared tables such as HistoricalTable, CurrentYearTable and BasisYears, so the fixture releases
 * the graph tables before each test. The last test also writes the tables out as a database and
 * loads that back with another current year.
 */
#include "gph/build_on_the_spot.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../core/core_fixture.h"
#include "../support/annual_bytes.h"
#include "core/database_tables.h"
#include "gph/graph_load.h"
#include "gph/graph_model.h"
#include "pc/machine/clock.h"
#include "pc/machine/keyboard.h"

namespace zemro {
namespace {

class BuildOnTheSpotTest : public fixture::CoreTest {
protected:
    void SetUp() override {
        fixture::CoreTest::SetUp();
        ReleaseGraphTables();
        DataDirectory = "C:\\";
        Settings.Locality = "TEST";
    }

    // An annual file of the year with the given days (day of the year -> low, high)
    // and every other value missing.
    void PutYear(int year, const std::map<int, std::pair<int, int>>& days) {
        // A day that is not listed gets -99 for both values, the mark for missing. In the
        // 156-minus-temperature coding used by the first test, that is the byte 255.
        const std::vector<uint8_t> bytes = testing::AnnualYearBytes(year, [&days](int d) {
            const auto found = days.find(d);
            return found == days.end() ? std::pair<int, int>{-99, -99} : found->second;
        });
        Put("TEST" + std::to_string(year) + ".ZMS", bytes);
    }

    int Build(const std::vector<int16_t>& years, int16_t current) {
        // Starts at -1, which is no year, so that a test can tell whether the build named one.
        int16_t failed = -1;
        const int error = BuildOnTheSpot(years, current, failed);
        failedYear = failed;
        return error;
    }

    int16_t failedYear = 0;
};

// A year whose file has the other calendar's length still goes in, by its length, but
// the build stops on it for a moment to name it.
TEST_F(BuildOnTheSpotTest, AYearOfTheOtherCalendarsLengthIsNamedAndGoesIn) {
    PutYear(1993, {{1, {10, 30}}});
    PutYear(1991, {{1, {20, 40}}});
    double start = pc::Uptime();
    ASSERT_EQ(Build({1993, 1991}, 1993), 0);
    // The time of a build whose files both have the right length; subtracting it below leaves just
    // the extra pause.
    const double fitting = pc::Uptime() - start;

    // Two bytes for each of 366 days, where a common year has 730 bytes. A temperature is stored
    // as 156 minus its value, so 20 becomes 136, and 255 leaves the other days missing.
    std::vector<uint8_t> bytes(732, 255);  // 1991 written as if it had a February 29
    bytes[0] = 156 - 20;
    bytes[1] = 156 - 40;
    Put("TEST1991.ZMS", bytes);
    start = pc::Uptime();
    ASSERT_EQ(Build({1993, 1991}, 1993), 0);
    EXPECT_NEAR(pc::Uptime() - start - fitting, 1.5, 0.01) << "the pause that names 1991";
    // 1993 is the current year and takes no part in the average, so this low is 1991's alone.
    EXPECT_FLOAT_EQ(HistoricalTable[0][1].low, 20 * 1.6f);
}

TEST_F(BuildOnTheSpotTest, BasisYearsAreAveragedAndTheCurrentYearIsTheOverlay) {
    PutYear(1993, {{1, {10, 30}}, {59, {20, 40}}, {60, {30, 50}}});
    // A leap basis year: its February 29 (day 60) must not reach slot 366, its March 1
    // (day 61) goes to slot 60.
    PutYear(1992, {{1, {20, 40}}, {59, {30, 50}}, {60, {100, 100}}, {61, {40, 60}}});
    PutYear(1991, {{1, {-41, 111}}, {2, {-40, 110}}, {200, {-99, 50}}});  // only 2 and 200 count

    // With 1992 as the current year, the averages come from 1993 and 1991 only.
    ASSERT_EQ(Build({1993, 1992, 1991}, 1992), 0);

    const HistoricalEntry* level0 = HistoricalTable[0];
    EXPECT_EQ(level0[1].lowCount, 1);
    EXPECT_FLOAT_EQ(level0[1].low, 10 * 1.6f) << "-41 and 111 do not count";
    EXPECT_FLOAT_EQ(level0[1].high, 30 * 1.6f);
    EXPECT_FLOAT_EQ(level0[2].low, -40 * 1.6f) << "the limits themselves count";
    EXPECT_FLOAT_EQ(level0[2].high, 110 * 1.6f);
    EXPECT_EQ(level0[200].lowCount, 0);
    EXPECT_EQ(level0[200].highCount, 1);
    EXPECT_FLOAT_EQ(level0[59].low, 20 * 1.6f);
    EXPECT_FLOAT_EQ(level0[60].low, 30 * 1.6f);
    // February 29 lies between February 28 and March 1 of the basis years' table.
    EXPECT_FLOAT_EQ(level0[366].low, 25 * 1.6f);
    // The low is (20 + 30) / 2 = 25, the high (40 + 50) / 2 = 45 and the median halfway between
    // them, 35. The 100 that 1992 has for its own February 29 does not enter.
    EXPECT_FLOAT_EQ(level0[366].high, 45 * 1.6f);
    EXPECT_FLOAT_EQ(level0[366].median, 35 * 1.6f);

    // The leap current year: its February 29 to slot 366, March 1 to slot 60.
    EXPECT_EQ(CurrentYearTable[1], (CurrentYearEntry{164, 132}));
    // Rows count downwards, 196 - 1.6 x temperature: 100 gives row 36, 40 gives 132 and 60 gives
    // 100. The low comes first in each pair.
    EXPECT_EQ(CurrentYearTable[366], (CurrentYearEntry{36, 36}));
    EXPECT_EQ(CurrentYearTable[60], (CurrentYearEntry{132, 100}));
    EXPECT_EQ(CurrentYearTable[2], (CurrentYearEntry{MissingRow, MissingRow}));

    // The current year is moved to the front; the others keep the order they were passed in.
    EXPECT_EQ(BasisYears.years, (std::vector<int16_t>{1992, 1993, 1991}));
    EXPECT_EQ(BasisYears.texts, (std::vector<std::string>{"1992", "1993", "1991"}));
}

// Day 60 is March 1 in 1993 but February 29 in 1992. The basis year's leap day must not show up in
// the overlay of a common year.
TEST_F(BuildOnTheSpotTest, CommonCurrentYearLeavesTheLeapDayMissing) {
    PutYear(1993, {{59, {1, 2}}, {60, {3, 4}}});
    PutYear(1992, {{60, {5, 6}}});
    ASSERT_EQ(Build({1993, 1992}, 1993), 0);
    EXPECT_EQ(CurrentYearTable[60], (CurrentYearEntry{TemperatureRow(3), TemperatureRow(4)}));
    EXPECT_EQ(CurrentYearTable[366], (CurrentYearEntry{MissingRow, MissingRow}));
}

TEST_F(BuildOnTheSpotTest, UnreadableYearStopsTheBuild) {
    PutYear(1993, {});
    // 1993 can be read, yet no basis years are listed afterwards: a failed build does not leave a
    // partial list.
    EXPECT_EQ(Build({1993, 1990}, 1993), pc::kFileNotFound);
    EXPECT_EQ(failedYear, 1990);
    EXPECT_TRUE(BasisYears.years.empty());
}

TEST_F(BuildOnTheSpotTest, EscWithdrawsBetweenYears) {
    PutYear(1993, {{1, {10, 20}}});
    PutYear(1992, {{1, {10, 20}}});
    pc::SetTrapHandler(kTrapEsc, [] { RunFlag = 0; });
    pc::TrapKeyOn(kTrapEsc);
    // The key is waiting before the build starts, so the trap fires before a year has been summed.
    pc::PushKey(pc::BiosKey(pc::kScanEsc, 0, 27));

    // Withdrawal is not an error. The call returns 0 as a finished build does, so a caller has to
    // look at RunFlag too.
    EXPECT_EQ(Build({1993, 1992}, 1993), 0);
    pc::TrapKeyOff(kTrapEsc);
    EXPECT_EQ(RunFlag, 0);
    EXPECT_EQ(DaySums[1].lowCount, 0) << "no year summed";
    EXPECT_EQ(HistoricalTable[0][1].lowCount, 0);
    EXPECT_TRUE(BasisYears.years.empty());
}

TEST_F(BuildOnTheSpotTest, ExistingDatabaseLoadsWithItsCurrentYear) {
    PutYear(1993, {{1, {10, 30}}, {100, {50, 70}}});
    PutYear(1992, {{1, {20, 40}}});
    PutYear(1991, {{1, {32, 50}}});
    ASSERT_EQ(Build({1993, 1992, 1991}, 1993), 0);
    Settings.ScaleCelsius = -1;
    ASSERT_EQ(WriteDatabase("C:\\TEST00ZM.DBS"), 0);

    // Emptied so that what is checked below comes from the file and not from the build before it.
    ReleaseGraphTables();
    int16_t scaleF = 0, scaleC = 0;
    EXPECT_EQ(LoadDatabaseGraph("C:\\TEST00ZM.DBS", "C:\\TEST1991.ZMS", 1991, scaleF, scaleC),
              DatabaseRead::Complete);
    EXPECT_EQ(scaleC, -1);
    // 1991 is the current year now and also one of the database's two basis years, so it is listed
    // twice.
    EXPECT_EQ(BasisYears.years, (std::vector<int16_t>{1991, 1992, 1991}));
    // The mean of 20 from 1992 and 32 from 1991; 1993 was the current year when the database was
    // built.
    EXPECT_EQ(HistoricalTable[0][1].low, 42.0f);  // 26 F is 41.6, stored whole
    EXPECT_EQ(CurrentYearTable[1], (CurrentYearEntry{TemperatureRow(32), TemperatureRow(50)}));

    // A missing annual file and a missing database both end as Unreadable.
    EXPECT_EQ(LoadDatabaseGraph("C:\\TEST00ZM.DBS", "C:\\TEST1980.ZMS", 1980, scaleF, scaleC),
              DatabaseRead::Unreadable);
    EXPECT_EQ(LoadDatabaseGraph("C:\\TEST01ZM.DBS", "C:\\TEST1991.ZMS", 1991, scaleF, scaleC),
              DatabaseRead::Unreadable);
}

}  // namespace
}  // namespace zemro
