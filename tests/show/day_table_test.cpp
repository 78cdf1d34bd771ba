// Loading a database for the text reports: the screen it leaves, the years and the
// caption it takes, and the values in the data units.
#include <string>

#include "pc/machine/cp437.h"
#include "report_fixture.h"
#include "show/day_table.h"

namespace zemro::show_test {
namespace {

using DayTableTest = ReportFixture;

TEST_F(DayTableTest, LoadingShowsItsProgressAndTakesTheHeader) {
    WriteFixtureDatabase({1991, 1933});
    pc::Locate(3, 26);
    ASSERT_EQ(LoadDayTable(), DayTableLoad::Loaded);
    EXPECT_EQ(Row(3).substr(25, 29), "Loading database MNOQ00ZM.DBS");
    // The dots of the progress row, each turned into character 2 as the values were
    // converted; the busy display of the header was drawn over them meanwhile.
    EXPECT_EQ(Row(4).substr(27, 24), std::string(24, '\x02'));
    EXPECT_EQ(Row(4).substr(51, 1), " ");
    EXPECT_EQ(Row(25), std::string(80, ' '));  // "<Esc>:Withdraw" is gone
    EXPECT_EQ(DayTableYears, (std::vector<int16_t>{1991, 1933}));
    EXPECT_EQ(Settings.Caption.Trimmed(), "Readings at the old mill");
    EXPECT_EQ(Settings.CreditLine.Trimmed(), "Kept by the test suite");
    // Day 1 unsmoothed: -23.125 and -13.125 F, the mid-point to a tenth -18.1 (halves
    // of a tenth to even: -18.125 gives -18.1).
    EXPECT_FLOAT_EQ(DayTable[0][1].Low, -23.125f);
    EXPECT_FLOAT_EQ(DayTable[0][1].High, -13.125f);
    EXPECT_FLOAT_EQ(DayTable[0][1].Median, -18.1f);
    EXPECT_EQ(DayTable[0][100].Low, -99.0f);
    EXPECT_EQ(DayTable[0][100].Median, -99.0f);
    EXPECT_EQ(DayTable[3][200].High, -99.0f);

    Settings.DataInCelsius = -1;
    pc::Locate(3, 26);
    ASSERT_EQ(LoadDayTable(), DayTableLoad::Loaded);
    EXPECT_NEAR(DayTable[0][1].Low, (-23.125f + 40) / 1.8f - 40, 1e-5);
    EXPECT_NEAR(DayTable[0][1].Median, (-18.1f + 40) / 1.8f - 40, 1e-5);
    EXPECT_EQ(DayTable[0][100].Median, -99.0f);

    ReleaseDayTable();
    EXPECT_TRUE(DayTableYears.empty());
    EXPECT_EQ(DayTable[0][1].Low, -99.0f);
}

// Esc is served at the first trap check, after day slot 60: by then the reading has put
// its first character 1 on the progress row.
TEST_F(DayTableTest, EscWhileReadingWithdrawsWithTheReadingMarksShown) {
    WriteFixtureDatabase({1991});
    Keys("<Esc>");
    pc::Locate(3, 26);
    EXPECT_EQ(LoadDayTable(), DayTableLoad::Withdrawn);
    EXPECT_EQ(RunFlag, 0);
    EXPECT_EQ(Row(4).substr(27, 24), pc::kWhiteSmilingFace + std::string(23, pc::kBulletOperator));
    EXPECT_TRUE(DayTableYears.empty());
}

}  // namespace
}  // namespace zemro::show_test
