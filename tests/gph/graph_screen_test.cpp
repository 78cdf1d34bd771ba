#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "build/build_database.h"
#include "core/settings.h"
#include "gph/graph_screen.h"
#include "graph_screen_fixture.h"

namespace zemro::graph_test {
namespace {


// Three years of a locality: 1990 and 1991 ordinary, 1992 (a leap year, the current
// year of the tests) far warmer, so that it shows wherever it leaks into the statistics.
DayPair Day1990(int d) { return d == 100 ? DayPair{-99, -99} : DayPair{int16_t(20 + d % 30), int16_t(45 + d % 30)}; }
DayPair Day1991(int d) {
    if (d == 100) return {-99, -99};
    if (d == 10) return {-41, 111};  // outside the chart: does not count
    return {int16_t(25 + d % 20), int16_t(55 + d % 20)};
}
DayPair Day1992(int d) { return d == 200 ? DayPair{-99, -99} : DayPair{90, 100}; }

class GraphScreen : public GraphScreenTest {
protected:
    void SetUp() override {
        GraphScreenTest::SetUp();
        PutYear(1990, Day1990);
        PutYear(1991, Day1991);
        PutYear(1992, Day1992);
        Settings.DefaultCaption = "Test caption";
        Settings.DefaultCreditLine = "Test credit";
    }

    // Ticks every year and takes the newest, 1992, as the current year.
    void Build(const std::string& keysOnTheGraph) {
        Run("<Enter><Enter>" + keysOnTheGraph, BuildDatabaseFromYears);
    }
};

// The database file of basis years 1991 and 1990, computed here from the day values.
std::vector<uint8_t> ExpectedDatabase() {
    struct Average {
        bool present = false;
        float value = 0;
    };
    Average lows[366], highs[366];
    for (int slot = 1; slot <= 365; ++slot) {
        int sumLow = 0, nLow = 0, sumHigh = 0, nHigh = 0;
        for (const DayPair day : {Day1991(slot), Day1990(slot)}) {
            if (day.low >= -40 && day.low <= 110) sumLow += day.low, ++nLow;
            if (day.high >= -40 && day.high <= 110) sumHigh += day.high, ++nHigh;
        }
        if (nLow) lows[slot] = {true, static_cast<float>(sumLow) / nLow};
        if (nHigh) highs[slot] = {true, static_cast<float>(sumHigh) / nHigh};
    }
    struct Cell {
        int lowCount = 0, highCount = 0;
        float low = -99, high = -99, median = -99;
    };
    std::vector<std::vector<Cell>> levels(4, std::vector<Cell>(367));
    for (int k = 0; k < 4; ++k) {
        for (int slot = 1; slot <= 365; ++slot) {
            float sumLow = 0, sumHigh = 0;
            Cell& cell = levels[k][slot];
            for (int c = -k; c <= k; ++c) {
                const int t = (slot + c + 364) % 365 + 1;
                if (lows[t].present) sumLow += lows[t].value, ++cell.lowCount;
                if (highs[t].present) sumHigh += highs[t].value, ++cell.highCount;
            }
            if (cell.lowCount) cell.low = sumLow / cell.lowCount * 1.6f;
            if (cell.highCount) cell.high = sumHigh / cell.highCount * 1.6f;
            if (cell.lowCount && cell.highCount) cell.median = (cell.low + cell.high) / 2;
        }
        const Cell& a = levels[k][59];
        const Cell& b = levels[k][60];
        Cell& leap = levels[k][366];
        if (a.lowCount && b.lowCount) leap.low = (a.low + b.low) / 2, leap.lowCount = (a.lowCount + b.lowCount) / 2;
        if (a.highCount && b.highCount) leap.high = (a.high + b.high) / 2, leap.highCount = (a.highCount + b.highCount) / 2;
        if (a.lowCount && b.lowCount && a.highCount && b.highCount) leap.median = (leap.low + leap.high) / 2;
    }

    auto value = [](float v) -> uint8_t {
        const int r = static_cast<int>(std::nearbyint(v));
        return r < -72 || r > 182 ? 255 : static_cast<uint8_t>(r + 72);
    };
    std::vector<uint8_t> bytes;
    for (int k = 0; k < 4; ++k) {
        for (int slot = 1; slot <= 366; ++slot) {
            const Cell& cell = levels[k][slot];
            bytes.push_back(static_cast<uint8_t>(128 + 8 * cell.highCount + cell.lowCount));
            for (float v : {cell.low, cell.high, cell.median}) bytes.push_back(value(v));
        }
    }
    const std::string signature = "ZEMRO 3.0 ZM2D30";
    bytes.insert(bytes.end(), signature.begin(), signature.end());
    // Options of a new graph without a preferences file: Fahrenheit scale only, every
    // element shown, colours-menu item 0, 13 filler bytes.
    bytes.insert(bytes.end(), {4, 0, 48});
    bytes.insert(bytes.end(), 13, 246);
    for (int colour : {8, 20, 43, 38, 44, 55, 54, 47, 39, 62, 39, 47, 0, 0, 0, 0}) bytes.push_back(uint8_t(colour + 48));
    bytes.insert(bytes.end(), {2 + 48, 1991 - 1795, 1990 - 1795});
    for (const std::string line : {"Test caption", "Test credit"}) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back(0);
    }
    return bytes;
}

TEST_F(GraphScreen, BuildingSavesTheBasisYearsAndF2ReopensTheDatabase) {
    Build("<snap open>S<snap saved><Esc><snap exit>Y");
    const Shot& open = Snap("open");
    EXPECT_EQ(open.Status("Tentative database TEST00ZM.DBS."), "Tentative database TEST00ZM.DBS.");
    EXPECT_EQ(open.Text(BasisColumn, 16, 5), "BASIS");
    EXPECT_EQ(open.Text(BasisColumn, 24, 4), "1991");
    EXPECT_EQ(open.Text(BasisColumn, 32, 4), "1990");
    EXPECT_EQ(open.Text(BasisColumn, 40, 4), "    ");
    EXPECT_EQ(Snap("saved").Status("New database TEST00ZM.DBS."), "New database TEST00ZM.DBS.");
    EXPECT_EQ(Snap("exit").Status("Exit for sure? (Y/N) "), "Exit for sure? (Y/N) ");

    const std::vector<uint8_t> written = Host("DATA/TEST00ZM.DBS");
    const std::vector<uint8_t> expected = ExpectedDatabase();
    ASSERT_EQ(written.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (i >= 5856 && i < 5872) continue;  // the signature is free
        ASSERT_EQ(int(written[i]), int(expected[i])) << "byte " << i;
    }
    EXPECT_EQ(Settings.LastDatabaseFile.Trimmed(), "TEST00ZM.DBS");
    EXPECT_EQ(Settings.LastDatabaseYear, 1992);
    EXPECT_EQ(pc::ScreenModeNow(), pc::kModeText);

    // F2: the same graph from its file, unchanged, so S only clicks.
    ASSERT_TRUE(RecallLastDatabase(false));
    Run("<snap recalled>S<snap after><Esc><snap exit>Y", [] { RecallLastDatabase(true); });
    const Shot& recalled = Snap("recalled");
    EXPECT_EQ(recalled.Status("Built-up database TEST00ZM.DBS."), "Built-up database TEST00ZM.DBS.");
    EXPECT_EQ(recalled.Text(BasisColumn, 24, 4), "1991");
    const int saveRow = 17;  // MENU, 4 smoothing rows, Enter, Q, B, T, F, L, D, H, M, C, U, E
    EXPECT_EQ(recalled.MenuRow(saveRow), "graph saved");
    EXPECT_EQ(recalled.TextColour(MenuColumn, 16 + 14 * saveRow, 11), 1);
    EXPECT_EQ(Snap("after").MenuRow(saveRow), "graph saved");
    EXPECT_EQ(script_.Count(kClickTune), 2) << "S and the exit question";
    EXPECT_EQ(Host("DATA/TEST00ZM.DBS"), written);
}

}  // namespace
}  // namespace zemro::graph_test
