/*
 * Checks where the temperature curves and the overlay's bars land on the screen, and the
 * degree-day sums that DrawSeries leaves behind. The tests put values into HistoricalTable and
 * CurrentYearTable, choose a display mode and view, draw, and list the rows of a colour in one
 * column with RowsIn. Historical values are degrees Fahrenheit times 1.6, so a value v falls on
 * row 196 - v, while the current year's table holds screen rows already. DrawOverlay keeps the
 * picture it covers until ForgetPictureBeforeOverlay, which must follow each redraw of the graph.
 */
#include "gph/draw_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw_fixture.h"
#include "gph/draw_overlay.h"

namespace zemro {
namespace {

// The rows of a screen column in an attribute, top to bottom.
std::vector<int> RowsIn(int x, int attribute) {
    std::vector<int> rows;
    for (int y = 0; y < 350; ++y)
        if (pc::Point(x, y) == attribute) rows.push_back(y);
    return rows;
}

// Both ends are included, and the rows ascend as in RowsIn, so the two lists compare directly.
std::vector<int> Span(int from, int to) {
    std::vector<int> rows;
    for (int y = from; y <= to; ++y) rows.push_back(y);
    return rows;
}

class DrawSeriesTest : public fixture::DrawTest {
protected:
    static void SetLow(int level, int slot, float value) {
        HistoricalTable[level][slot].low = value;
        // The value -99 marks a missing low, and its count is then 0, as for a day without
        // readings.
        HistoricalTable[level][slot].lowCount = value == -99 ? 0 : 1;
    }
};

TEST_F(DrawSeriesTest, PolylineBreaksAtMissingDaysAndStopsAtMinusForty) {
    // Day slots 1..365 in a common year, day k on x 160 + k.
    SetLow(0, 10, -64);    // -40 F
    // Row 196 - 16 = 180.
    SetLow(0, 12, 16);     // 10 F, after a missing day 11: a new piece
    SetLow(0, 13, 32);     // 20 F, joined to day 12
    // Unclamped, -80 would fall on row 276, below the -40 F row 260.
    SetLow(0, 14, -80);    // -50 F: a point on the -40 F row
    SetLow(0, 15, 0);      // 0 F, joined from the -40 F row
    SetLow(0, 16, 10.4f);  // 6.5 F: row 185.6, rounded
    DrawSeries(Series::Lows, 0, kFullYear);
    EXPECT_EQ(RowsIn(170, 5), std::vector<int>{260});
    EXPECT_TRUE(RowsIn(171, 5).empty()) << "a missing day lifts the pen";
    EXPECT_EQ(RowsIn(172, 5).back(), 180) << "day 12 starts a piece of its own";
    EXPECT_EQ(RowsIn(173, 5).front(), 164);
    // A line from row 164 down to 260 would cover about half the way in this column, to row 212 or
    // so.
    EXPECT_LE(RowsIn(173, 5).back(), 180) << "no line from day 13 down to -50 F";
    EXPECT_EQ(RowsIn(174, 5).back(), 260);
    // The steep line from 260 up to 196 is shared by columns 174 and 175 and changes column near
    // row 228, hence the limit of 220.
    EXPECT_GT(RowsIn(175, 5).back(), 220) << "joined from the -40 F row";
    EXPECT_EQ(RowsIn(176, 5).front(), 186);
    EXPECT_TRUE(RowsIn(169, 5).empty());
    EXPECT_TRUE(RowsIn(177, 5).empty());
}

// The full year puts day k on x 160 + k; a quarter gives each day 4 pixels, its first day on x
// 160. At level 0, slot 366 stands for the leap day: it goes to day 60, x 220, or 160 + 4 * 59 =
// 396 in the first quarter. Slot 60 then moves on to day 61, x 221, and slot 365 to day 366.
TEST_F(DrawSeriesTest, DaysFollowTheLayoutOfTheViewAndTheLevel) {
    struct Case {
        int16_t yearLength;
        int level, view, slot, x;
    };
    const Case cases[] = {
        {365, 0, kFullYear, 1, 161},  {365, 2, kFullYear, 365, 525}, {366, 0, kFullYear, 366, 220},
        {366, 0, kFullYear, 60, 221}, {366, 3, kFullYear, 365, 526}, {365, 1, 2, 91, 160},
        {365, 0, 2, 92, 164},         {366, 0, 1, 366, 396},         {366, 0, 4, 365, 160 + 4 * 91},
    };
    for (const Case& c : cases) {
        pc::ClearGraphics(0);
        // Drops the previous case's value, which would otherwise show as a second column.
        // YearLength is set before the quarter table is loaded, so that the quarters belong to
        // this case's year.
        ReleaseGraphTables();
        YearLength = c.yearLength;
        LoadQuarterTable();
        SetLow(c.level, c.slot, 50);
        DrawSeries(Series::Lows, c.level, c.view);
        EXPECT_EQ(RowsIn(c.x, 5), std::vector<int>{146}) << "slot " << c.slot << " view " << c.view;
        // One column in all means that a lone day is drawn as a single point, without lines to its
        // neighbours.
        int drawn = 0;
        for (int x = 0; x < 640; ++x) drawn += !RowsIn(x, 5).empty();
        EXPECT_EQ(drawn, 1) << "slot " << c.slot << " view " << c.view;
    }
}

TEST_F(DrawSeriesTest, DisplayModeChoosesTheSeriesAndItsLevel) {
    for (int level = 0; level < 4; ++level) {
        // The fields are low count, high count, low, high and median. Each level is shifted by 16
        // rows, so the rows found tell which level was drawn: level 1 has low 16 on row 180, high
        // 116 on row 80 and median 74 on row 122.
        HistoricalTable[level][50] = {1, 1, 16.0f * level, 100.0f + 16 * level, 58.0f + 16 * level};
    }
    struct Case {
        std::vector<int> keys;
        std::vector<int> rows;  // of day 50, x 210
    };
    // Pressing the same key twice from the starting mode changes highs and lows to medians, and a
    // later change of smoothing keeps the medians.
    const Case cases[] = {
        {{}, {196 - 116, 196 - 16}},        // highs and lows, 3-day
        {{7}, {196 - 48 - 100, 196 - 48}},  // highs and lows, 7-day
        {{3, 3}, {196 - 16 - 58}},          // medians, 3-day
        {{3, 3, 1}, {196 - 58}},            // medians unsmoothed
        {{1}, {196 - 100, 196}},            // highs and lows unsmoothed
        {{1, 1}, {196 - 58}},               // medians unsmoothed
    };
    for (const Case& c : cases) {
        pc::ClearGraphics(0);
        SetDisplayMode(kInitialDisplayMode);
        for (int key : c.keys) SetDisplayMode(key);
        DrawHistoricalSeries(kFullYear);
        std::vector<int> expected = c.rows;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(RowsIn(210, 5), expected) << "after " << c.keys.size() << " keys";
    }
}

// Degree-days count from 65 F and come from the medians even when the highs are drawn: 0 F gives
// 65 heating, and 128 / 1.6 = 80 F gives 15 cooling. Day 102 has no median and adds nothing. All
// three days lie in the second quarter, so view 3 sums to zero.
TEST_F(DrawSeriesTest, HighsAndMediansSumHistoricalDegreeDaysWithTheFahrenheitScale) {
    // Medians of 0 F and 80 F, and a day with a high but no median.
    HistoricalTable[0][100] = {1, 1, -8, 8, 0};
    HistoricalTable[0][101] = {1, 1, 120, 136, 128};
    HistoricalTable[0][102] = {0, 1, -99, 16, -99};
    struct Case {
        Series series;
        int16_t scaleF;
        int view;
        int32_t heating, cooling;
    };
    const Case cases[] = {
        {Series::Highs, -1, kFullYear, 65, 15}, {Series::Medians, -1, kFullYear, 65, 15},
        {Series::Lows, -1, kFullYear, 0, 0},    {Series::Highs, 0, kFullYear, 0, 0},
        {Series::Medians, -1, 2, 65, 15},       {Series::Medians, -1, 3, 0, 0},
    };
    for (const Case& c : cases) {
        GraphScales.fahrenheit = c.scaleF != 0;
        // A starting value of 999 shows that DrawSeries sets the sums afresh, to zero where it has
        // nothing to count, as with the lows or without the Fahrenheit scale.
        DegreeDaySums.historicalHeating = 999;
        DegreeDaySums.historicalCooling = 999;
        DrawSeries(c.series, 0, c.view);
        EXPECT_EQ(DegreeDaySums.historicalHeating, c.heating)
            << static_cast<int>(c.series) << " view " << c.view;
        EXPECT_EQ(DegreeDaySums.historicalCooling, c.cooling)
            << static_cast<int>(c.series) << " view " << c.view;
    }
}

class DrawOverlayTest : public DrawSeriesTest {
protected:
    void SetUp() override {
        DrawSeriesTest::SetUp();
        // Day 20: current 25 F .. 50 F (rows 156 and 116), historical 10 F .. 60 F at
        // level 1, 5 F .. 65 F unsmoothed.
        CurrentYearTable[20] = {156, 116};
        HistoricalTable[1][20] = {3, 3, 16, 96, 56};
        HistoricalTable[0][20] = {1, 1, 8, 104, 56};
    }
};

TEST_F(DrawOverlayTest, BarsRunFromTheCurrentYearToTheHistoricalValues) {
    struct Case {
        std::vector<int> keys;
        int view;
        int highX, lowX;
        std::vector<int> highRows, lowRows;
    };
    // The high bar joins current row 116 to historical 196 - 96 = 100, the low bar 156 to 196 - 16
    // = 180. In a quarter view the low bar stands one pixel to the right of the high bar. With
    // medians a single bar runs from the current high to the current low.
    const Case cases[] = {
        {{}, kFullYear, 180, 180, Span(100, 116), Span(156, 180)},
        {{1}, kFullYear, 180, 180, Span(92, 116), Span(156, 188)},
        {{}, 1, 236, 237, Span(100, 116), Span(156, 180)},
        {{3, 3}, kFullYear, 180, 180, Span(116, 156), Span(116, 156)},
        {{3, 3}, 1, 236, 236, Span(116, 156), Span(116, 156)},
    };
    for (const Case& c : cases) {
        pc::ClearGraphics(0);
        SetDisplayMode(kInitialDisplayMode);
        for (int key : c.keys) SetDisplayMode(key);
        // The cleared screen counts as a redrawn graph, so the picture kept from the previous case
        // must not be used again.
        ForgetPictureBeforeOverlay();
        DrawOverlay(c.view);
        if (c.highX == c.lowX) {
            // In a shared column both bars appear in one list of rows, so the expected spans are
            // merged without repeats and sorted.
            std::vector<int> rows = c.highRows;
            for (int y : c.lowRows)
                if (std::find(rows.begin(), rows.end(), y) == rows.end()) rows.push_back(y);
            std::sort(rows.begin(), rows.end());
            EXPECT_EQ(RowsIn(c.highX, 2), rows) << c.keys.size() << " keys, view " << c.view;
        } else {
            EXPECT_EQ(RowsIn(c.highX, 2), c.highRows) << "view " << c.view;
            EXPECT_EQ(RowsIn(c.lowX, 2), c.lowRows) << "view " << c.view;
        }
        EXPECT_TRUE(RowsIn(c.highX, 7).empty()) << "no mean tick without valid degree-days";
    }
}

TEST_F(DrawOverlayTest, DaysWithoutValuesGetNoBars) {
    CurrentYearTable[21] = {260, 100};  // low at -40 F
    // Row 354 is where the missing value -99 F falls: 196 + 158.4, rounded.
    CurrentYearTable[22] = {150, 354};  // high missing
    CurrentYearTable[23] = {150, 100};  // no historical low at the level
    HistoricalTable[1][23] = {0, 2, -99, 90, -99};
    CurrentYearTable[24] = {150, 100};  // raw: no historical high
    HistoricalTable[0][24] = {1, 0, 10, -99, -99};
    DrawOverlay(kFullYear);
    EXPECT_TRUE(RowsIn(181, 2).empty());
    EXPECT_TRUE(RowsIn(182, 2).empty());
    // The historical high of 90 falls on row 106, below the current high on row 100, so this bar
    // runs downwards.
    EXPECT_EQ(RowsIn(183, 2), Span(100, 106)) << "only the high bar";
    EXPECT_TRUE(RowsIn(184, 2).empty()) << "the 3-day level has nothing for day 24";

    pc::ClearGraphics(0);
    SetDisplayMode(1);
    ForgetPictureBeforeOverlay();
    DrawOverlay(kFullYear);
    EXPECT_EQ(RowsIn(184, 2), Span(150, 186)) << "only the low bar";
}

TEST_F(DrawOverlayTest, QuarterMediansGetMeanTicksWhileDegreeDaysAreValid) {
    // Day 20 has its mean on (156 + 116) / 2 = 136, so both days share one tick row and a single
    // loop checks them.
    CurrentYearTable[21] = {157, 116};  // mean row 136.5 rounds to 136
    SetDisplayMode(3);
    SetDisplayMode(3);
    struct Case {
        bool valid;
        int16_t line65Off, degreeDaysOff;
        bool ticks;
    };
    // Ticks need valid degree-days and neither the 65-degree line nor the degree-days switched
    // off; each of the last three cases breaks one of these conditions.
    const Case cases[] = {
        {true, 0, 0, true}, {false, 0, 0, false}, {true, -1, 0, false}, {true, 0, -1, false}};
    for (const Case& c : cases) {
        pc::ClearGraphics(0);
        Footer.currentDegreeDaysValid = c.valid;
        Settings.Line65Off = c.line65Off;
        Settings.DegreeDaysOff = c.degreeDaysOff;
        ForgetPictureBeforeOverlay();
        DrawOverlay(1);
        // Ticks across the bars of days 20 and 21 (x 236 and 240) at their mean rows.
        for (int x : {235, 237, 239, 241})
            EXPECT_EQ(pc::Point(x, 136), c.ticks ? 7 : 0) << x << " valid " << c.valid;
        // Each tick reaches one pixel to either side of its bar, so x 238, midway between the two
        // bars, stays blank.
        EXPECT_EQ(pc::Point(238, 136), 0);
        EXPECT_EQ(pc::Point(240, 140), 2) << "the bar under the tick";
    }
}

TEST_F(DrawOverlayTest, PictureBeforeTheOverlayIsTakenOncePerRedraw) {
    pc::FillBox(113, 280, 572, 289, 5);  // a title
    pc::PSet(300, 50, 9);
    // Taken with the title still in place, so RemoveOverlay has to bring back the strip that
    // DrawOverlay clears.
    const std::vector<uint8_t> before = pc::GetImage(112, 2, 573, 290);
    DrawOverlay(kFullYear);
    for (int x = 113; x <= 572; ++x)
        ASSERT_EQ(pc::Point(x, 285), 0) << "title strip cleared at " << x;
    EXPECT_EQ(pc::Point(180, 110), 2);
    // Were the picture taken again here, it would include the first overlay's bars, and
    // RemoveOverlay would leave them standing.
    DrawOverlay(kFullYear);  // drawn again without a redraw: the picture stays the first one
    RemoveOverlay();
    EXPECT_EQ(pc::GetImage(112, 2, 573, 290), before);

    ForgetPictureBeforeOverlay();  // the graph was redrawn
    // A new pixel tells the two pictures apart: putting back the older one would lose it.
    pc::PSet(300, 60, 9);
    const std::vector<uint8_t> redrawn = pc::GetImage(112, 2, 573, 290);
    DrawOverlay(kFullYear);
    RemoveOverlay();
    EXPECT_EQ(pc::GetImage(112, 2, 573, 290), redrawn);
}

}  // namespace
}  // namespace zemro
