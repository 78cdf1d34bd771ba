/*
 * Checks the rows, columns, colours and wording of the title, credit line and degree-day texts
 * under the graph by reading them back from the screen. The tests fill the shared Settings,
 * DegreeDaySums, QuarterTable and Footer state, call DrawFooter, and compare character cells with
 * ReadText. DrawFooter keeps its historical line in Footer.historicalLine between calls, so
 * ClearFooter has to come before a redraw that should show new sums. With the overlay on, a
 * two-line block of current and historical figures replaces that single line.
 */
#include "gph/draw_footer.h"

#include <gtest/gtest.h>

#include <string>

#include "draw_fixture.h"

namespace zemro {
namespace {

using fixture::ReadText;

class DrawFooterTest : public fixture::DrawTest {
protected:
    void SetUp() override {
        fixture::DrawTest::SetUp();
        Settings.CreditLine = "SOURCE/CREDITS:-  Simulated";
        // The order is current heating, current cooling, historical heating, historical cooling.
        DegreeDaySums = {5432, 0, 987, 15};
    }
    // The overlay on with both degree-day blocks to be shown.
    static void OverlayWithDegreeDays() {
        OverlayShown = true;
        Footer.currentDegreeDaysValid = true;
        Footer.showCurrentDegreeDays = true;
        Footer.showHistoricalDegreeDays = true;
    }
    // Looks at a single pixel row, so callers aim inside the 8-row character cells: 322 + 3 is row
    // 325 of a text standing at 322.
    static bool RowClear(int y, int x1 = 0, int x2 = 639) {
        for (int x = x1; x <= x2; ++x)
            if (pc::Point(x, y) != 0) return false;
        return true;
    }
};

// Row 310 needs a credit text, the footnote on, the Fahrenheit scale, and at least one of the two
// degree-day settings not off. Otherwise the footer takes row 298, where the credit line would
// stand.
TEST_F(DrawFooterTest, FooterRowMakesRoomForTheCreditLine) {
    struct Case {
        std::string credit;
        int16_t degreeDaysOff, historicalOff, footnoteOff, scaleF;
        int row;
    };
    // A flag is set at -1 and clear at 0. The last credit begins with a zero character and counts
    // as empty; it is joined from two parts because a plain literal would end at that character
    // and merely repeat the "" case.
    const Case cases[] = {
        {"SOURCE", 0, 0, 0, -1, 310},   {"", 0, 0, 0, -1, 298},
        {"SOURCE", -1, 0, 0, -1, 310},  {"SOURCE", 0, -1, 0, -1, 310},
        {"SOURCE", -1, -1, 0, -1, 298}, {"SOURCE", 0, 0, -1, -1, 298},
        {"SOURCE", 0, 0, 0, 0, 298},    {std::string(1, '\0') + "X", 0, 0, 0, -1, 298},
    };
    for (const Case& c : cases) {
        Settings.CreditLine = c.credit;
        Settings.DegreeDaysOff = c.degreeDaysOff;
        Settings.HistoricalOff = c.historicalOff;
        Settings.FootnoteOff = c.footnoteOff;
        GraphScales.fahrenheit = c.scaleF != 0;
        SetFooterRow();
        EXPECT_EQ(Footer.row, c.row) << "credit \"" << c.credit << "\" " << c.degreeDaysOff
                                     << c.historicalOff << c.footnoteOff << c.scaleF;
    }
}

TEST_F(DrawFooterTest, WithoutTheOverlayTitleHistoricalLineAndCredit) {
    const std::string title = "Historical highs and lows (3-day moving average).";
    DrawFooter(title, kFullYear);
    EXPECT_EQ(ReadText(149, 280, title, 5), title);  // 343 - 4 * 49 + 2
    EXPECT_EQ(ReadText(116, 310, "Historical annual °days: 987 Heating and 15 Cooling.", 7),
              "Historical annual °days: 987 Heating and 15 Cooling.");
    EXPECT_EQ(ReadText(116, 298, "SOURCE/CREDITS:-  Simulated", 8), "SOURCE/CREDITS:-  Simulated");
    EXPECT_TRUE(RowClear(322 + 3)) << "no degree-day block without the overlay";

    // Without the credit line the historical line moves up to its row.
    Settings.FootnoteOff = -1;
    // Clearing the screen alone would leave the historical line held in Footer, so the held text
    // is dropped as well.
    ClearFooter();
    pc::ClearGraphics(0);
    DrawFooter(title, kFullYear);
    EXPECT_EQ(ReadText(116, 298, "Historical annual °days:", 7), "Historical annual °days:");
    EXPECT_TRUE(RowClear(310 + 3));
}

// The sum changes from 987 to 1000 between the first two draws, yet the text still says 987,
// because DrawFooter repeats the held line even after the pixels are gone.
TEST_F(DrawFooterTest, HistoricalLineIsHeldUntilTheFooterIsCleared) {
    DrawFooter("T", kFullYear);
    DegreeDaySums.historicalHeating = 1000;
    pc::ClearGraphics(0);
    DrawFooter("T", kFullYear);
    EXPECT_EQ(ReadText(116, 310, 30, 7), "Historical annual °days: 987 H");

    ClearFooter();
    DrawFooter("T", kFullYear);
    EXPECT_EQ(ReadText(116, 310, 30, 7), "Historical annual °days: 1000 ");

    // The overlay's block takes the row over: the held line is wiped and forgotten.
    OverlayWithDegreeDays();
    // The block writes in colour 7, so a 5 left in this strip can come from nothing but the fill.
    pc::FillBox(112, 310, 573, 317, 5);
    DrawFooter("T", kFullYear);
    EXPECT_TRUE(Footer.historicalLine.empty());
    for (int y = 310; y <= 317; ++y)
        for (int x = 112; x <= 573; ++x)
            ASSERT_NE(pc::Point(x, y), 5) << "row cleared before the block, " << x << "," << y;
}

// Figures are set flush right under the current ones. Heating has four cells from x 116, so 987
// starts at 116 + 8 = 124 and 40 at 132; cooling has three cells from x 380, so 15 starts at 388
// and 7 at 396. "Zero" starts at the left end of either field.
TEST_F(DrawFooterTest, DegreeDayBlockStandsInColumnsUnderTheCurrentFigures) {
    struct Case {
        DegreeDayTotals sums;
        std::string credit;
        int view;
        int32_t quarterHeating, quarterCooling;
        int row;
        std::string current, historicalHeating;
        int heatingX;
        std::string historicalCooling;
        int coolingX;
    };
    const Case cases[] = {
        {{5432, 0, 987, 15},
         "SOURCE",
         kFullYear,
         0,
         0,
         310,
         "5432 current heating °days.       No cooling degree-days.",
         "987 historical annual °days.",
         124,
         "15 historical °days.",
         388},
        {{0, 612, 0, 0},
         "",
         kFullYear,
         0,
         0,
         298,
         "No current heating °days.        612 cooling degree-days.",
         "Zero historical annual °days.",
         116,
         "Zero historical °days.",
         380},
        {{5432, 612, 40, 7},
         "SOURCE",
         2,
         1200,
         45,
         310,
         "1200 current heating °days.       45 cooling degree-days.",
         "40 historical °days this Qtr.",
         132,
         "7 historical °days.",
         396},
    };
    for (const Case& c : cases) {
        pc::ClearGraphics(0);
        Settings.CreditLine = c.credit;
        DegreeDaySums = c.sums;
        // View 2 takes its current figures from entry 1 of the quarter table, hence 1200 and 45
        // rather than 5432 and 612. The historical figures still come from DegreeDaySums.
        QuarterTable[1].heating = c.quarterHeating;
        QuarterTable[1].cooling = c.quarterCooling;
        OverlayWithDegreeDays();
        DrawFooter("1993 high and low temperatures.", c.view);
        EXPECT_EQ(ReadText(221, 280, 31, 2), "1993 high and low temperatures.");
        EXPECT_EQ(ReadText(116, c.row, 57, 7), c.current);
        EXPECT_EQ(ReadText(c.heatingX, c.row + 12, c.historicalHeating, 7), c.historicalHeating)
            << c.current;
        EXPECT_EQ(ReadText(c.coolingX, c.row + 12, c.historicalCooling, 7), c.historicalCooling)
            << c.current;
        if (!c.credit.empty()) {
            EXPECT_EQ(ReadText(116, 298, "SOURCE", 8), "SOURCE");
        }
    }

    // Without the historical figures only the current line is shown.
    pc::ClearGraphics(0);
    Footer.showHistoricalDegreeDays = false;
    DrawFooter("T", kFullYear);
    EXPECT_TRUE(RowClear(322 + 3));
}

// A height of 18 clears rows 298 to 298 + 18 = 316, both ends included, in the graph's columns. A
// height of -1 clears the full screen width down to row 333. The held line is forgotten either
// way.
TEST_F(DrawFooterTest, ClearFooterWithAndWithoutHeight) {
    struct Case {
        int height;
        int x1, y1, x2, y2;
    };
    for (const Case& c : {Case{18, 112, 298, 573, 316}, Case{-1, 0, 298, 639, 333}}) {
        pc::ClearGraphics(5);
        Footer.row = 298;
        Footer.historicalLine = "held";
        ClearFooter(c.height);
        EXPECT_TRUE(Footer.historicalLine.empty());
        for (int y = 290; y <= 340; ++y) {
            for (int x = 0; x < 640; ++x) {
                const bool inside = x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2;
                ASSERT_EQ(pc::Point(x, y), inside ? 0 : 5)
                    << "height " << c.height << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace zemro
