// Display modes, degree-days, the quarter table, screen rows and scale labels.
#include <gtest/gtest.h>

#include <string>

#include "core/calendar.h"
#include "core/database_tables.h"
#include "gph/degree_days.h"
#include "gph/display_mode.h"
#include "gph/graph_model.h"
#include "gph/quarter_table.h"
#include "gph/scale_labels.h"

namespace zemro {
namespace {

class GraphModelTest : public ::testing::Test {
protected:
    // YearLength is shared, and the leap year test changes it, so it is set to 365 both before and
    // after each test.
    void SetUp() override {
        ReleaseGraphTables();
        YearLength = 365;
    }
    void TearDown() override { YearLength = 365; }

    // The table holds screen rows, not degrees, so both values are converted first. The slot is
    // not always the day of the year: in a leap year February 29 uses slot 366.
    static void SetDay(int slot, int low, int high) {
        CurrentYearTable[slot] = {TemperatureRow(static_cast<int16_t>(low)),
                                  TemperatureRow(static_cast<int16_t>(high))};
    }
};

TEST_F(GraphModelTest, SmoothingKeysSwitchModeAndLevel) {
    struct Step {
        int key;
        DisplayModes mode;
        int level;
    };
    // A key that differs from the previous one sets the level and keeps highs and lows or medians;
    // the same key again swaps between the two. So 5 after 3 stays with medians at level 2, and
    // the second 1 returns to highs and lows.
    const Step steps[] = {
        {kInitialDisplayMode, HiLoSmoothed, 1},
        {3, HiLoSmoothed, 1},  // the first key counts as "after another key"
        {3, MedianSmoothed, 1},
        {5, MedianSmoothed, 2},
        {1, MedianRaw, 0},
        {1, HiLoRaw, 0},
        {2, HiLoRaw, 0},  // not a smoothing key
        {7, HiLoSmoothed, 3},
        {7, MedianSmoothed, 3},
        {kInitialDisplayMode, HiLoSmoothed, 1},
        {1, HiLoRaw, 0},
        {1, MedianRaw, 0},
        {3, MedianSmoothed, 1},
    };
    int i = 0;
    // The steps form one sequence without a reset, so inserting or moving one changes what the
    // later ones must expect.
    for (const Step& step : steps) {
        SetDisplayMode(step.key);
        EXPECT_EQ(DisplayMode, step.mode) << "step " << i << " key " << step.key;
        EXPECT_EQ(SmoothingLevel(), step.level) << "step " << i;
        ++i;
    }
}

// Degree-days are the distance of the rounded daily mean from 65, heating below and cooling above.
// Halves round to the even number: 64.5 becomes 64 and gives 1 heating, 65.5 becomes 66 and gives
// 1 cooling.
TEST_F(GraphModelTest, CurrentDegreeDaysOfOneDay) {
    struct Case {
        int low, high, heating, cooling;
    };
    // clang-format off
    const Case cases[] = {
        {64, 65, 1, 0},     // mean 64.5 rounds to 64
        {65, 66, 0, 1},     // mean 65.5 rounds to 66
        {65, 65, 0, 0},
        {0, 10, 60, 0},
        {80, 90, 0, 20},
        {-39, -39, 104, 0},
        {-40, 70, 0, 0},    // row 260 is not above the scale bottom
        {-99, 70, 0, 0},    // missing
    };
    // clang-format on
    for (const Case& c : cases) {
        SetDay(1, c.low, c.high);
        // Starting at -1 shows that both results are written even when they are 0.
        int32_t heating = -1, cooling = -1;
        CurrentDegreeDays(1, 1, heating, cooling);
        EXPECT_EQ(heating, c.heating) << c.low << "/" << c.high;
        EXPECT_EQ(cooling, c.cooling) << c.low << "/" << c.high;
    }
}

TEST_F(GraphModelTest, QuartersOfALeapYearTakeTheirOwnDays) {
    // Must precede LoadQuarterTable, which lays out the quarters by the current YearLength.
    YearLength = 366;
    LoadQuarterTable();
    struct Quarter {
        int first, last, second, third;
        std::string_view next;
    };
    // The month values are day offsets within the quarter: with a leap February the third month
    // begins after 31 + 29 = 60 days.
    const Quarter leap[] = {{1, 91, 31, 60, "2nd"},
                            {92, 182, 30, 61, "3rd"},
                            {183, 274, 31, 62, "4th"},
                            {275, 366, 31, 61, "1st"}};
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(QuarterTable[q].firstDay, leap[q].first) << q;
        EXPECT_EQ(QuarterTable[q].lastDay, leap[q].last) << q;
        EXPECT_EQ(QuarterTable[q].secondMonthAt, leap[q].second) << q;
        EXPECT_EQ(QuarterTable[q].thirdMonthAt, leap[q].third) << q;
        EXPECT_EQ(QuarterTable[q].next, leap[q].next) << q;
    }
    EXPECT_EQ(QuarterTable[3].months[2], "Dec");

    SetDay(366, 0, 0);    // February 29: 65 heating, first quarter
    // After February 29 a leap year's slot is one less than the day number, so day 91 is read from
    // slot 90.
    SetDay(90, 70, 70);   // day 91, March 31: 5 cooling, still the first quarter
    SetDay(91, 60, 60);   // day 92, April 1: 5 heating, second quarter
    SetDay(365, 64, 66);  // day 366, December 31: 0 (mean 65)
    ComputeQuarterDegreeDays();
    EXPECT_EQ(QuarterTable[0].heating, 65);
    EXPECT_EQ(QuarterTable[0].cooling, 5);
    EXPECT_EQ(QuarterTable[1].heating, 5);
    // Day 366 reads slot 365. Reading slot 366 instead would bring February 29's 65 heating into
    // this quarter.
    EXPECT_EQ(QuarterTable[3].heating + QuarterTable[3].cooling, 0);
    ComputeCurrentDegreeDays();
    // The whole year: 65 from February 29 plus 5 from April 1.
    EXPECT_EQ(DegreeDaySums.currentHeating, 70);
    EXPECT_EQ(DegreeDaySums.currentCooling, 5);

    YearLength = 365;
    LoadQuarterTable();
    EXPECT_EQ(QuarterTable[0].lastDay, 90);
    EXPECT_EQ(QuarterTable[0].thirdMonthAt, 59);
    EXPECT_EQ(QuarterTable[1].firstDay, 91);
    EXPECT_EQ(QuarterTable[3].lastDay, 365);
}

TEST_F(GraphModelTest, HistoricalDegreeDaysFromLevelZeroMedians) {
    // Medians are stored in screen units of 1.6 per degree, so 60 degrees is 96.
    HistoricalTable[0][10].median = 60 * 1.6f;   // 5 heating
    HistoricalTable[0][11].median = 70 * 1.6f;   // 5 cooling
    HistoricalTable[0][12].median = -99;         // nothing
    HistoricalTable[0][13].median = -40 * 1.6f;  // 105 heating
    // Read by mistake, a median of 0 would add 65 heating to the sum.
    HistoricalTable[1][14].median = 0;           // another level: not read
    // A leftover value that the reset must remove, or the sum would be 117 instead of 5 + 105 =
    // 110.
    DegreeDaySums.historicalHeating = 7;
    ResetHistoricalDegreeDays();
    for (int slot = 10; slot <= 14; ++slot) AddHistoricalDegreeDay(slot);
    EXPECT_EQ(DegreeDaySums.historicalHeating, 110);
    EXPECT_EQ(DegreeDaySums.historicalCooling, 5);
}

TEST_F(GraphModelTest, TemperatureRowsAndLabels) {
    struct Row {
        int16_t t, row;
    };
    // Rows follow 196 - 1.6 * t, rounded: 32 degrees gives 144.8, so row 145. The missing value
    // -99 has its own row instead.
    const Row rows[] = {{0, 196}, {110, 20}, {-40, 260}, {32, 145}, {65, 92}, {-99, MissingRow}};
    for (const Row& r : rows) EXPECT_EQ(TemperatureRow(r.t), r.row) << r.t;
    // The way back rounds too: (196 - 145) / 1.6 = 31.875 gives 32.
    EXPECT_EQ(RowTemperature(145), 32);

    // Marks count down from 110 in steps of 10, so mark 15 is -40. Mark 8 would be 30, but the
    // left scale shows the freezing point 32 there.
    struct Label {
        int f;
        bool right;
        std::string text;
    };
    // clang-format off
    const Label labels[] = {
        {0, false, "110\xF8" "F"}, {0, true, "110\xF8"}, {8, false, "32\xF8"}, {8, true, "30\xF8"},
        {9, false, "20\xF8"},      {11, true, "ZERO"},    {15, false, "-40\xF8"}};
    // clang-format on
    for (const Label& l : labels)
        EXPECT_EQ(FahrenheitLabel(l.f, l.right), l.text) << l.f << l.right;
    EXPECT_EQ(FahrenheitMarkRow(15), 260);
    // Celsius marks count upwards from -40 in steps of 5: mark 7 is -40 + 35 = -5.
    EXPECT_EQ(CelsiusLabel(7), "- 5\xF8");
    // The literal is split because C is a hex digit and would otherwise be taken into the \xF8
    // escape.
    EXPECT_EQ(CelsiusLabel(17),
              "45\xF8"
              "C");
    // 5 degrees Celsius are 9 Fahrenheit, or 9 * 1.6 = 14.4 rows. Mark 8 is 0 Celsius at 144.8,
    // level with 32 Fahrenheit.
    EXPECT_FLOAT_EQ(CelsiusMarkRow(8), 260 - 8 * 14.4f);
}

}  // namespace
}  // namespace zemro
