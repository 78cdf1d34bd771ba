/*
 * Checks BuildHistoricalTable, which turns the sums in DaySums into HistoricalTable, with one
 * layer of day slots for each smoothing level. The fixture points GraphText at Record, so progress
 * meant for the graph is collected in texts, and a chosen star can clear RunFlag to withdraw the
 * build. The tests fill DaySums, run the build with graph or text progress, and compare the table
 * with Window's separate calculation or with worked values. A finished build releases the sums, so
 * they must be filled again before another one.
 */
#include "core/historical_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../core/core_fixture.h"
#include "build/build_progress.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "gph/build_on_the_spot.h"
#include "gph/graph_model.h"
#include "pc/machine/text_screen.h"

namespace zemro {
namespace {

class HistoricalTableTest : public fixture::CoreTest {
protected:
    void SetUp() override {
        fixture::CoreTest::SetUp();
        ReleaseGraphTables();
        GraphText = Record;
        texts.clear();
        stopAfterStars = 0;
    }
    void TearDown() override {
        // GraphText is a global, so without this later tests would go on writing into this
        // fixture's list.
        GraphText = PrintGraphText;
        fixture::CoreTest::TearDown();
    }

    struct Written {
        int x, y, colour;
        std::string text;
    };
    static inline std::vector<Written> texts;
    static inline int stopAfterStars = 0;  // clears RunFlag when this many "*" are out

    static void Record(int x, int y, int colour, std::string_view text, bool) {
        texts.push_back({x, y, colour, std::string(text)});
        // Only stars are counted, because the && skips the decrement for other texts. Starting
        // from 5, the fifth star brings the counter to 0 and clears RunFlag; starting from 0, it
        // goes to -1 and below and never stops the build.
        if (text == "*" && --stopAfterStars == 0) RunFlag = 0;
    }
};

// Daily averages in degrees F by slot 1..365; nullopt where no year had a value.
using Averages = std::vector<std::optional<float>>;

// The expected PlotValue and count of a slot at a level, computed straight from the
// daily averages: the mean over the 2k + 1 days around it, wrapping round the year.
struct Expected {
    float value;
    int count;
};
Expected Window(const Averages& days, int slot, int level) {
    float sum = 0;
    int count = 0;
    for (int c = -level; c <= level; ++c) {
        // The % of a negative number is negative in C++, hence the added 365 and second %. Slot 1
        // with c = -1 gives (-1 + 365) % 365 + 1 = 365, the last day of the year.
        const int t = ((slot - 1 + c) % 365 + 365) % 365 + 1;
        if (!days[t]) continue;
        sum += *days[t];
        ++count;
    }
    // Missing days shrink the divisor instead of counting as zero. A degree is 1.6 PlotValues, and
    // -99 marks a window without any value.
    return {count ? sum / count * 1.6f : -99.0f, count};
}

void ExpectSlot(const HistoricalEntry& got, const Expected& low, const Expected& high,
                const std::string& where) {
    EXPECT_EQ(got.lowCount, low.count) << where;
    EXPECT_EQ(got.highCount, high.count) << where;
    EXPECT_NEAR(got.low, low.value, 1e-3) << where;
    EXPECT_NEAR(got.high, high.value, 1e-3) << where;
    // The median needs both sides; one missing side makes it missing too.
    const float median = low.count && high.count ? (low.value + high.value) / 2 : -99.0f;
    EXPECT_NEAR(got.median, median, 1e-3) << where;
}

TEST_F(HistoricalTableTest, LevelsAreWindowMeansOfTheDailyAverages) {
    // Sums of several years with gaps: lows missing on a run of days around the new
    // year and now and then, highs missing elsewhere.
    Averages lows(367), highs(367);
    for (int slot = 1; slot <= 365; ++slot) {
        const int years = 1 + slot % 3;
        DaySumEntry& sums = DaySums[slot];
        if (slot % 17 != 0 && !(slot >= 364 || slot <= 2)) {
            // The remainder terms make many means fractional: slot 10 has 2 years and a sum of 2 *
            // (10 - 20) + 3 = -17, so its mean is -8.5.
            sums.sumLow = years * (slot % 50 - 20) + slot % 7;
            sums.lowCount = static_cast<int16_t>(years);
            lows[slot] = static_cast<float>(sums.sumLow) / years;
        }
        if (slot % 11 != 0) {
            sums.sumHigh = years * (slot % 60 + 10) - slot % 5;
            sums.highCount = static_cast<int16_t>(years);
            highs[slot] = static_cast<float>(sums.sumHigh) / years;
        }
    }
    // Values this large would show up in any window that took them in. Slot 366 is expected to
    // come from slots 59 and 60, February 28 and March 1, instead.
    DaySums[366] = {999, 1, 999, 1};  // February 29 sums never count

    BuildHistoricalTable(GraphBuildProgress());

    for (int level = 0; level < kSmoothingLevels; ++level) {
        for (int slot = 1; slot <= 365; ++slot) {
            ExpectSlot(HistoricalTable[level][slot], Window(lows, slot, level),
                       Window(highs, slot, level),
                       "level " + std::to_string(level) + " slot " + std::to_string(slot));
        }
        const HistoricalEntry& before = HistoricalTable[level][59];
        const HistoricalEntry& after = HistoricalTable[level][60];
        const HistoricalEntry& leap = HistoricalTable[level][366];
        EXPECT_NEAR(leap.low, (before.low + after.low) / 2, 1e-3) << level;
        EXPECT_NEAR(leap.high, (before.high + after.high) / 2, 1e-3) << level;
        EXPECT_NEAR(leap.median, (leap.low + leap.high) / 2, 1e-3) << level;
        EXPECT_EQ(leap.lowCount, (before.lowCount + after.lowCount) / 2) << level;
        EXPECT_EQ(leap.highCount, (before.highCount + after.highCount) / 2) << level;
    }
    EXPECT_EQ(DaySums[100].lowCount, 0) << "the day sums are released";
}

TEST_F(HistoricalTableTest, OneJanuaryLowSpreadsOverTheWindowsAcrossTheNewYear) {
    // One low of 20 degrees is 20 * 1.6 = 32 PlotValues. As the only value in its windows it is
    // not diluted, so every slot that carries it shows exactly 32.
    DaySums[1] = {20, 1, 0, 0};
    BuildHistoricalTable(GraphBuildProgress());

    struct Case {
        int level;
        std::vector<int> carrying;
    };
    const Case cases[] = {{0, {1}}, {1, {365, 1, 2}}, {3, {363, 364, 365, 1, 2, 3, 4}}};
    for (const Case& c : cases) {
        for (int slot = 1; slot <= 366; ++slot) {
            const HistoricalEntry& e = HistoricalTable[c.level][slot];
            const bool carries =
                std::find(c.carrying.begin(), c.carrying.end(), slot) != c.carrying.end();
            EXPECT_EQ(e.lowCount, carries ? 1 : 0) << c.level << "/" << slot;
            EXPECT_EQ(e.low, carries ? 32.0f : -99.0f) << c.level << "/" << slot;
            EXPECT_EQ(e.high, -99.0f) << c.level << "/" << slot;
            EXPECT_EQ(e.median, -99.0f) << c.level << "/" << slot;
        }
    }
}

TEST_F(HistoricalTableTest, LeapDayWithoutItsNeighboursStaysMissing) {
    DaySums[59] = {30, 1, 40, 1};  // only February 28 has data, and only at level 0
    BuildHistoricalTable(GraphBuildProgress());
    const HistoricalEntry& leap = HistoricalTable[0][366];
    EXPECT_EQ(leap.lowCount, 0);
    EXPECT_EQ(leap.low, -99.0f);
    EXPECT_EQ(leap.median, -99.0f);
    // One level up March 1 carries February 28, so the leap day is their mean.
    EXPECT_EQ(HistoricalTable[1][366].low, 48.0f);
    // At level 1 the windows of slots 59 and 60 both hold the single reading of 30, so each low is
    // 48 with count 1, and the leap day's count is (1 + 1) / 2 = 1. At level 0 it is (1 + 0) / 2 =
    // 0.
    EXPECT_EQ(HistoricalTable[1][366].lowCount, 1);
}

TEST_F(HistoricalTableTest, SevenDayCellCountsGoIntoTheCountByte) {
    for (int slot = 1; slot <= 365; ++slot) DaySums[slot] = {10, 1, 20, 1};
    // The level 3 window of slot 201 runs from 198 to 204 and holds both slots without a high,
    // which leaves 5 highs beside 7 lows.
    DaySums[200].highCount = 0;
    DaySums[202].highCount = 0;
    BuildHistoricalTable(GraphBuildProgress());
    EXPECT_EQ(HistoricalTable[3][201].lowCount, 7);
    EXPECT_EQ(HistoricalTable[3][201].highCount, 5);

    ASSERT_EQ(WriteDatabase("C:\\T00ZM.DBS"), 0);
    const std::vector<uint8_t> bytes = Host("T00ZM.DBS");
    // Each slot takes 4 bytes and each level 366 slots, counted from slot 1, so the offset is 4 *
    // (1098 + 200) = 5192.
    const std::size_t cell = 4 * (3 * 366 + 200);  // level 3, slot 201
    ASSERT_GT(bytes.size(), cell);
    // The low count fills the bottom three bits and the high count the next three: 7 + 5 * 8 = 47.
    // The other 128 is the top bit.
    EXPECT_EQ(bytes[cell], 175);
}

TEST_F(HistoricalTableTest, GraphProgressMarksEachStepAndEscStopsIt) {
    for (int slot = 1; slot <= 365; ++slot) DaySums[slot] = {10, 1, 20, 1};
    BuildHistoricalTable(GraphBuildProgress());
    ASSERT_EQ(texts.size(), 2u + kBuildProgressSteps);
    EXPECT_EQ(texts[0].text, "THINKING");
    // Eight characters of 8 pixels are 64 wide, so starting 32 to the left centres the word on x
    // 343. The 17 plus signs from 275 are centred there too: 275 + 68 = 343.
    EXPECT_EQ(texts[0].x, 343 - 32);
    EXPECT_EQ(texts[0].y, 298);
    EXPECT_EQ(texts[0].colour, 5);
    EXPECT_EQ(texts[1].text, std::string(17, '+'));
    EXPECT_EQ(texts[1].x, 275);
    EXPECT_EQ(texts[1].y, 306);
    EXPECT_EQ(texts[1].colour, 3);
    for (int i = 0; i < kBuildProgressSteps; ++i) {
        const Written& star = texts[2 + i];
        EXPECT_EQ(star.text, "*");
        EXPECT_EQ(star.x, 275 + 8 * i) << i;
        EXPECT_EQ(star.y, 306);
        EXPECT_EQ(star.colour, 5);
    }

    // Withdrawn after the fifth step (the second neighbour offset): the table is left
    // unfinished and no further step is shown.
    texts.clear();
    // The finished build above released the sums, so they are filled again.
    for (int slot = 1; slot <= 365; ++slot) DaySums[slot] = {10, 1, 20, 1};
    stopAfterStars = 5;
    BuildHistoricalTable(GraphBuildProgress());
    EXPECT_EQ(texts.size(), 2u + 5u);
    EXPECT_EQ(RunFlag, 0);
    // A finished cell would hold 10 * 1.6 = 16, as after the first build; any other value shows
    // that this build did not complete it.
    EXPECT_NE(HistoricalTable[3][100].low, 16.0f);
    EXPECT_EQ(DaySums[100].lowCount, 1) << "kept while unfinished";
}

TEST_F(HistoricalTableTest, RowProgressOnTheTextScreen) {
    BuildHistoricalTable(TextBuildProgress());
    EXPECT_EQ(ScreenText(3, 37, 44), "THINKING");
    EXPECT_EQ(ScreenText(4, 33, 49), std::string(17, '\x01'));
    EXPECT_EQ(pc::ScreenChar(4, 32), ' ');
    EXPECT_EQ(pc::ScreenChar(4, 50), ' ');
    // The low four bits of a text attribute are the foreground colour; the mask drops the
    // background.
    EXPECT_EQ(pc::ScreenAttr(3, 37) & 15, ScreenColours.BrightColour);
    EXPECT_TRUE(texts.empty()) << "nothing on the graph";
}

}  // namespace
}  // namespace zemro
