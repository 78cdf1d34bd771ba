/*
 * Checks the building of a locality's database from its yearly files, first in memory and then as
 * a file. The list of years starts with the current one, which is loaded for itself; the years
 * after it are the basis and are averaged. Progress is told through callbacks, so the same work
 * can run without a display. A missing year or Esc ends the build with its own result code and no
 * file.
 */
#include "core/database_build.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/annual_bytes.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/shared_state.h"
#include "core_fixture.h"
#include "pc/dos/dos.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/text_screen.h"
#include "util/get_key.h"

namespace zemro {
namespace {

class DatabaseBuildTest : public fixture::CoreTest {
protected:
    void SetUp() override {
        // Has to come first: it creates the folder that Put writes to and resets the program
        // state, after which DataDirectory can be set.
        fixture::CoreTest::SetUp();
        DataDirectory = "C:\\";
        for (int year : {1993, 1992, 1991}) {
            // Each year has the same pair on all its days, such as 33 and 53 for 1993, so averages
            // are easy to work out by hand.
            Put("TEST" + std::to_string(year) + ".ZMS", testing::AnnualYearBytes(year, [year](int) {
                    return std::pair<int, int>{year - 1960, year - 1940};
                }));
        }
    }
    const std::vector<int16_t> years_{1993, 1992, 1991};
};

// Without a screen: the progress is told in order, and the file holds the basis years'
// averages and the years with the current one first.
TEST_F(DatabaseBuildTest, BuildsAndWritesWithoutAScreen) {
    std::vector<std::string> told;
    DatabaseBuildProgress progress;
    progress.loading = [&] { told.push_back("loading"); };
    progress.year = [&](int16_t year, int position, int count) {
        told.push_back(std::to_string(year) + " " + std::to_string(position) + "/" +
                       std::to_string(count));
    };
    progress.summing = [&] { told.push_back("summing"); };
    progress.levels = [&] {
        told.push_back("levels");
        return BuildProgress{};
    };
    AnnualDayTable current{};
    int16_t failed = -1;
    ASSERT_EQ(BuildDatabaseTables("TEST", years_, 1993, progress, current, failed), 0);
    EXPECT_EQ(failed, 0);
    // Three years are loaded but only two are summed, because the current year 1993 takes no part
    // in the averages.
    EXPECT_EQ(told, (std::vector<std::string>{"loading", "1993 1/3", "1992 2/3", "1991 3/3",
                                              "summing", "1992 1/2", "1991 2/2", "levels"}));
    EXPECT_EQ(current[1], (DayPair{33, 53}));
    // The lows of 1992 and 1991 are 32 and 31, which average 31.5; the table holds this in plot
    // units, hence the scale.
    EXPECT_FLOAT_EQ(HistoricalTable[0][1].low, 31.5f * kPlotScale);

    // Cleared so that the second build does not start from the averages of the first.
    ClearDatabaseTables();
    const std::string before = ScreenText(1, 1, 80);
    ASSERT_EQ(BuildDatabaseFile("TEST", years_, "TEST00ZM.DBS", failed), 0);
    EXPECT_EQ(ScreenText(1, 1, 80), before);
    std::vector<int16_t> stored;
    ASSERT_EQ(ReadDatabaseYearList("C:\\TEST00ZM.DBS", stored), DatabaseRead::Complete);
    // The current year is left out of the stored list.
    EXPECT_EQ(stored, (std::vector<int16_t>{1992, 1991}));
}

TEST_F(DatabaseBuildTest, AMissingYearOrEscWritesNothing) {
    int16_t failed = 0;
    // No file was set up for 1990, and the failing year is handed back along with the DOS error.
    const std::vector<int16_t> gap{1993, 1990};
    EXPECT_EQ(BuildDatabaseFile("TEST", gap, "TEST00ZM.DBS", failed), pc::kFileNotFound);
    EXPECT_EQ(failed, 1990);

    pc::SetTrapHandler(kTrapEsc, [] { RunFlag = 0; });
    pc::TrapKeyOn(kTrapEsc);
    // The key is already waiting when the build starts. Its trap handler sets RunFlag to 0, which
    // the build takes as a wish to stop.
    pc::PushKey(pc::BiosKey(pc::kScanEsc, 0, 27));
    EXPECT_EQ(BuildDatabaseFile("TEST", years_, "TEST00ZM.DBS", failed), kBuildWithdrawn);
    pc::TrapKeyOff(kTrapEsc);
    // Holds for both attempts above, since they were to write the same name.
    EXPECT_FALSE(pc::FileExists("C:\\TEST00ZM.DBS"));
}

}  // namespace
}  // namespace zemro
