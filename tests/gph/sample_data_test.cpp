// The sample data made at build time for the distribution drive's archive.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/annual_file.h"
#include "core/calendar.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "gph/graph_load.h"
#include "gph/graph_model.h"
#include "main/program_state.h"
#include "pc/dos/dos.h"
#include "pc/machine/machine.h"

namespace zemro {
namespace {

namespace fs = std::filesystem;

// The build folder's sample/, beside the program.
fs::path DistributionFolder() { return fs::path(ZEMRO_PC_BINARY).parent_path() / "sample"; }

// The tests see the sample folder in two ways: directly as host files, for names and sizes, and as
// drive A, through which the program's own readers open it.
class SampleDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::ResetDos();
        pc::ResetMachine();
        ResetProgramState();
        ASSERT_EQ(pc::MapDrive('A', DistributionFolder(), true), pc::kDosOk)
            << DistributionFolder();
    }
    void TearDown() override { pc::ResetDos(); }
};

TEST_F(SampleDataTest, AnnualFilesCoverThirtyYearsWithLeapYearsLonger) {
    for (int year = 1964; year <= 1993; ++year) {
        // The plain rule is enough here, because no century year lies between 1964 and 1993.
        const bool leap = year % 4 == 0;
        const fs::path file = DistributionFolder() / AnnualFileName("MNOQ", year);
        ASSERT_TRUE(fs::exists(file)) << file;
        // A day takes two bytes, so 366 days make 732 and 365 make 730.
        EXPECT_EQ(fs::file_size(file), leap ? 732u : 730u) << file;
    }
    EXPECT_EQ(fs::file_size(DistributionFolder() / "USER1992.ZMS"), 732u);
}

TEST_F(SampleDataTest, TemperaturesFollowTheClimateWithAFewDaysMissing) {
    double januaryLows = 0, julyHighs = 0;
    int januaryCount = 0, julyCount = 0, missing = 0;
    for (int year = 1964; year <= 1993; ++year) {
        AnnualMonthTable months;
        int days = 0;
        ASSERT_EQ(ReadAnnualByMonths("A:\\" + AnnualFileName("MNOQ", year), months, days), 0);
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                const DayPair& pair = months[month][day];
                // A missing reading is -99 and would spoil the comparison, so only days with both
                // values are compared.
                if (pair.low != -99 && pair.high != -99) {
                    EXPECT_GT(pair.high, pair.low);
                }
                // The table has 31 entries for every month. Those past the month's end are no days
                // and must not count as missing; February gets its 29th only when the file held
                // 366 days.
                if (day > MonthTable[month].days + (month == 2 && days == 366)) continue;
                // Low and high count separately, so a day without either adds 2.
                missing += (pair.low == -99) + (pair.high == -99);
                if (month == 1 && pair.low != -99) januaryLows += pair.low, ++januaryCount;
                if (month == 7 && pair.high != -99) julyHighs += pair.high, ++julyCount;
            }
        }
    }
    EXPECT_NEAR(januaryLows / januaryCount, 0, 3);
    EXPECT_NEAR(julyHighs / julyCount, 80, 3);
    EXPECT_GT(missing, 0);
    // This allows fewer than 20 missing readings a year on average over the 30 years.
    EXPECT_LT(missing, 30 * 20);
}

TEST_F(SampleDataTest, DatabaseReadsBackWithItsYears) {
    std::vector<int16_t> years;
    ASSERT_EQ(ReadDatabaseYearList("A:\\MNOQ00ZM.DBS", years), DatabaseRead::Complete);
    std::vector<int16_t> expected;
    // The list is stored newest first, from 1992 down to 1964, which makes 29 years.
    for (int year = 1992; year >= 1964; --year) expected.push_back(static_cast<int16_t>(year));
    EXPECT_EQ(years, expected);

    int16_t scaleF = 0, scaleC = 0;
    ASSERT_EQ(LoadDatabaseGraph("A:\\MNOQ00ZM.DBS", "A:\\MNOQ1993.ZMS", 1993, scaleF, scaleC),
              DatabaseRead::Complete);
    EXPECT_EQ(scaleF, -1);
    EXPECT_EQ(scaleC, 0);
    // The year loaded beside the database goes to the front of its 29 years.
    EXPECT_EQ(BasisYears.years.size(), 30u);
    EXPECT_EQ(BasisYears.years[0], 1993);
    for (int level = 0; level < kSmoothingLevels; ++level) {
        for (int slot = 1; slot <= 366; ++slot) {
            EXPECT_GT(HistoricalTable[level][slot].lowCount, 0) << level << "/" << slot;
        }
    }
    // Mid-July is warmer than mid-January.
    EXPECT_GT(HistoricalTable[3][196].median, HistoricalTable[3][15].median + 40 * 1.6f);

    ASSERT_EQ(ReadDatabaseYearList("A:\\USERPREF.ZMS", years), DatabaseRead::Complete);
    // The vector still held the first database's years, so a size of 29 also shows that reading
    // replaces the list instead of adding to it.
    EXPECT_EQ(years.size(), 29u);
    EXPECT_EQ(std::count(years.begin(), years.end(), 1992), 0)
        << "1992 is the sample's current year";
    ASSERT_EQ(LoadDatabaseGraph("A:\\USERPREF.ZMS", "A:\\USER1992.ZMS", 1992, scaleF, scaleC),
              DatabaseRead::Complete);
    EXPECT_EQ(Settings.Caption.Trimmed(), "-------->> CAPTION <<--------");
    EXPECT_EQ(Settings.CreditLine.Trimmed(), "SOURCE/CREDITS:-        YOU NAME IT");
    EXPECT_EQ(GraphPalette[0], 8);
    EXPECT_EQ(GraphPalette[9], 62);
}

}  // namespace
}  // namespace zemro
