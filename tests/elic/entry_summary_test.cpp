// The monthly summary: the average line of row 16 and the degree-day line of row 22.
#include "entry_fixture.h"

namespace zemro::entry_test {
namespace {

class EntrySummaryTest : public EntryTest {};

TEST_F(EntrySummaryTest, AveragesAndDegreeDaysOfTheShownMonth) {
    const struct {
        const char* name;
        bool celsius;
        std::vector<TestDay> days;
        const char* average;     // row 16 from column 55, UTF-8
        const char* degreeDays;  // row 22 from column 4
    } cases[] = {
        // Means 40 and 50: 25 + 15 heating degree-days.
        {"lows and highs",
         false,
         {{30, 50}, {40, 60}},
         "AVERAGE   35.0°   55.0°",
         "Degree-days this month: 40 Heating and 0 Cooling."},
        // Means 80 and 70: 15 + 5 cooling degree-days.
        {"cooling",
         false,
         {{70, 90}, {60, 80}},
         "AVERAGE   65.0°   85.0°",
         "Degree-days this month: 0 Heating and 20 Cooling."},
        // Means 64.5 and 65.5 round to the even 64 and 66.
        {"halves to even",
         false,
         {{64, 65}, {65, 66}},
         "AVERAGE   64.5°   65.5°",
         "Degree-days this month: 1 Heating and 1 Cooling."},
        {"a low alone",
         false,
         {{30, -99}},
         "AVERAGE   30.0°    ?",
         "Degree-days this month: 0 Heating and 0 Cooling."},
        {"a high alone",
         false,
         {{-99, 70}, {-99, 75}},
         "AVERAGE    ?      72.5°",
         "Degree-days this month: 0 Heating and 0 Cooling."},
        {"nothing", false, {}, "", ""},
        {"Celsius data", true, {{32, 50}, {32, 68}}, "AVERAGE    0.0°   15.0°", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings.DataInCelsius = c.celsius ? -1 : 0;
        ComputeEntryLimits();
        Run(MakeYear(1993, c.days), "<Esc>");
        const Snapshot& shot = First();
        const std::string average = pc::Utf8ToCp437(c.average);
        EXPECT_EQ(pc::Cp437ToUtf8(shot.Text(16, 55, 23)),
                  c.average + std::string(23 - average.size(), ' '));
        EXPECT_EQ(shot.Line(22), *c.degreeDays ? "   " + std::string(c.degreeDays) : "");
    }
}

TEST_F(EntrySummaryTest, FollowsEveryAcceptedValue) {
    // Lows 30 and 40 on January 1 and 2; a low of 50 on the 3rd, then a high of 70,
    // which is then removed.
    Run(MakeYear(1993, {{30, -99}, {40, -99}}), "50<Enter>70<Enter><Up><Right>?<Esc>n");
    const auto average = [&](int key) {
        return pc::Cp437ToUtf8(front_.seen[static_cast<std::size_t>(key)].Text(16, 55, 23));
    };
    EXPECT_EQ(average(0), "AVERAGE   35.0°    ?   ");
    EXPECT_EQ(average(3), "AVERAGE   40.0°    ?   ");
    EXPECT_EQ(average(6), "AVERAGE   40.0°   70.0°");
    // Only January 3 has both values: its mean of 60 gives 5 heating degree-days.
    EXPECT_EQ(front_.seen[6].Line(22), "   Degree-days this month: 5 Heating and 0 Cooling.");
    // The only high removed again: the average line has no high any more.
    EXPECT_EQ(average(9), "AVERAGE   40.0°    ?   ");
}

TEST_F(EntrySummaryTest, MonthWithoutValuesErasesTheLastAverages) {
    // The only value of January removed: nothing may be left of the old summary.
    Run(MakeYear(1993, {{30, -99}}), "<Up>?<Esc>n");
    EXPECT_EQ(Last().Text(16, 55, 23), std::string(23, ' '));
    EXPECT_EQ(Last().Line(22), "");
}

}  // namespace
}  // namespace zemro::entry_test
