// The calendar page: where the screen opens, the frame and headings, day places in
// leap and Saturday-started months, cell colours at loading, and the assembling mode.
#include "entry_fixture.h"

namespace zemro::entry_test {
namespace {

class EntryLayoutTest : public EntryTest {};

TEST_F(EntryLayoutTest, OpensAfterTheLastDayWithAValue) {
    // Jan 1 1993 is a Friday (row 11); March 11 a Thursday (row 18); Dec 31 a Friday
    // in the third day column. The cursor stands on the low field's last digit.
    std::vector<TestDay> onlyDecember30(364, TestDay{-99, -99});
    onlyDecember30.back() = {20, -99};
    const struct {
        const char* name;
        std::vector<TestDay> days;
        const char* title;
        int row, column;
    } cases[] = {
        {"empty new file", {}, "JANUARY 1993", 11, 14},
        {"data up to March 10", Filled(69, 40, 60), "MARCH 1993", 18, 14},
        {"a value on December 31", Filled(365, 40, 60), "JANUARY 1993", 11, 14},
        {"a high alone on December 30", onlyDecember30, "DECEMBER 1993", 11, 66},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run(MakeYear(1993, c.days), "<Esc>");
        EXPECT_NE(First().Line(2).find(c.title), std::string::npos) << First().Line(2);
        EXPECT_EQ(First().cursorRow, c.row);
        EXPECT_EQ(First().cursorColumn, c.column);
    }
}

TEST_F(EntryLayoutTest, FrameHeadingsAndBottomRows) {
    Settings.RangeAlert = 35;
    Run(MakeYear(1993, {}), "<Esc>");
    const Snapshot& shot = First();
    EXPECT_EQ(shot.Line(1), Centred(" WEATHER HISTOGRAPH FACILITY "));
    EXPECT_EQ(shot.Line(2), Centred("JANUARY 1993"));
    // Frame corners and junctions: row, column, CP437 character.
    const struct {
        int row, column;
        uint8_t ch;
    } marks[] = {
        {3, 2, 201},   {3, 27, 203},  {3, 53, 203},  {3, 79, 187},  {4, 27, 186},
        {4, 53, 186},  {5, 2, 204},   {5, 27, 206},  {5, 79, 185},  {13, 2, 204},
        {13, 53, 206}, {13, 79, 185}, {12, 27, 186}, {20, 53, 186}, {21, 2, 200},
        {21, 27, 202}, {21, 53, 202}, {21, 79, 188}, {5, 40, 205},  {21, 70, 205},
    };
    for (const auto& mark : marks) {
        EXPECT_EQ(static_cast<uint8_t>(shot.rows[mark.row][mark.column - 1]), mark.ch)
            << "row " << mark.row << " column " << mark.column;
    }
    for (const int column : {6, 32, 58})
        EXPECT_EQ(shot.Text(4, column, 21), pc::Utf8ToCp437("DAY   LOW    HIGH °F "));
    EXPECT_EQ(shot.Line(24), Centred("<Esc> Withdraw."));
    EXPECT_EQ(shot.Text(25, 2, 32), pc::Utf8ToCp437("Big-spread alert is set at 35°F."));
    EXPECT_EQ(shot.Attr(25, 2), Attr(ScreenColours.MessageColour, 1));
    EXPECT_EQ(shot.Text(25, 59, 21), "File C:\\MNOQ1993.ZMS ");
    // Friday January 1 in the first column, Saturday the 2nd, then the next week.
    EXPECT_EQ(shot.Text(11, 4, 6), " 1 FRI");
    EXPECT_EQ(shot.Text(12, 4, 6), " 2 SAT");
    EXPECT_EQ(shot.Text(14, 4, 6), " 3 SUN");
    EXPECT_EQ(shot.Text(6, 30, 6), "10 SUN");
    EXPECT_EQ(shot.Text(6, 56, 6), "24 SUN");
    EXPECT_EQ(shot.Text(12, 56, 6), "30 SAT");
    EXPECT_EQ(shot.Text(14, 56, 6), "31 SUN");
    EXPECT_EQ(shot.Text(19, 55, 18), "<PgDn> Next month.");
    EXPECT_EQ(shot.Text(18, 55, 23), std::string(23, ' '));  // no previous month
    EXPECT_EQ(shot.Text(20, 55, 23), "<F10> Print/file ASCII.");

    Settings.RangeAlert = 0;
    Run(MakeYear(1993, {}), "<Esc>");
    EXPECT_EQ(First().Text(25, 2, 31), "Big-spread alert is turned off.");
    EXPECT_EQ(First().Attr(25, 2), Attr(ScreenColours.AlertColour, 1));

    // Celsius data: the unit of the headings, and the alert amount of 35 F as 19 C.
    Settings.RangeAlert = 35;
    Settings.DataInCelsius = -1;
    Run(MakeYear(1993, {{32, 50}}), "<Esc>");
    EXPECT_EQ(First().Text(4, 32, 21), pc::Utf8ToCp437("DAY   LOW    HIGH °C "));
    EXPECT_EQ(First().Text(25, 2, 32), pc::Utf8ToCp437("Big-spread alert is set at 19°C."));
    EXPECT_EQ(First().Text(11, 12, 11), "  0      10");
}

TEST_F(EntryLayoutTest, LeapFebruaryHasTwentyNineDays) {
    Run(MakeYear(1992, {}), "<PgDn><Esc>");
    const Snapshot& february = front_.seen[1];
    EXPECT_EQ(february.Line(2), Centred("FEBRUARY 1992") + std::string(18, ' ') + "(a leap year)");
    EXPECT_EQ(february.Attr(2, 66), Attr(ScreenColours.HintColour, 1));
    // February 1 1992 is a Saturday: the 29th is the third column's second Saturday.
    EXPECT_EQ(february.Text(12, 4, 6), " 1 SAT");
    EXPECT_EQ(february.Text(12, 56, 6), "29 SAT");
    EXPECT_EQ(february.Text(14, 56, 6), "      ");

    Run(MakeYear(1993, {}), "<PgDn><Esc>");
    const Snapshot& common = front_.seen[1];
    EXPECT_EQ(common.Line(2), Centred("FEBRUARY 1993"));
    // February 1 1993 is a Monday: the 28th opens the third column.
    EXPECT_EQ(common.Text(20, 30, 6), "27 SAT");
    EXPECT_EQ(common.Text(6, 56, 6), "28 SUN");
    EXPECT_EQ(common.Text(7, 56, 6), "      ");
}

TEST_F(EntryLayoutTest, SaturdayStartedMonthLeavesTheHintRowsFree) {
    // May 1 1993 is a Saturday: its 31st stands on row 15 of the third column.
    Run(MakeYear(1993, {}), "<PgDn><PgDn><PgDn><PgDn><Esc>");
    const Snapshot& may = front_.seen[4];
    EXPECT_EQ(may.Line(2), Centred("MAY 1993"));
    EXPECT_EQ(may.Text(12, 4, 6), " 1 SAT");
    EXPECT_EQ(may.Text(14, 56, 6), "30 SUN");
    EXPECT_EQ(may.Text(15, 56, 6), "31 MON");
    EXPECT_EQ(may.Text(16, 54, 25), std::string(25, ' '));
    EXPECT_EQ(may.Text(17, 54, 25), std::string(25, ' '));
    EXPECT_EQ(may.Text(18, 54, 25), " <PgUp> Previous month.  ");
    EXPECT_EQ(may.Text(19, 54, 25), " <PgDn> Next month.      ");
    EXPECT_EQ(may.Text(20, 54, 25), " <F10> Print/file ASCII. ");
}

TEST_F(EntryLayoutTest, CellColoursAtLoading) {
    // Jan 1 (row 11) is in range, Jan 2 (row 12) out of range and missing, Jan 3
    // (row 14) below the limits, Jan 4 (row 15) a high below its low. The cursor
    // starts on Jan 5.
    Run(MakeYear(1993, {{40, 60}, {120, -99}, {-50, 50}, {70, 30}}), "<Esc>");
    const Snapshot& shot = First();
    const int blinkingAlert = 0x80 | Attr(ScreenColours.AlertColour, 1);
    const struct {
        int row, column;
        const char* text;
        int attr;
    } cells[] = {
        {11, 12, " 40", Attr(11, 1)},   {11, 19, "  60", Attr(11, 1)},
        {12, 12, " 120", Attr(13, 1)},  {12, 19, "   ?", Attr(12, 1)},
        {14, 12, "-50", Attr(13, 1)},   {14, 19, "  50", Attr(11, 1)},
        {15, 12, " 70", blinkingAlert}, {15, 19, "  30", blinkingAlert},
    };
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.text);
        const std::string text = cell.text;  // a 3-digit low shows whole, past its field
        EXPECT_EQ(shot.Text(cell.row, cell.column, static_cast<int>(text.size())), text);
        EXPECT_EQ(shot.Attr(cell.row, cell.column + 1), cell.attr);
    }
    // The cursor cell is edited in its field colours.
    EXPECT_EQ(shot.Attr(16, 13), Attr(14, ScreenColours.FieldColour));

    // A monochrome screen draws every cell alike, and the field in the bar colours.
    Monochrome = -1;
    SetScreenColours();
    Run(MakeYear(1993, {{40, 60}, {120, -99}}), "<Esc>");
    for (const int column : {13, 21}) {
        EXPECT_EQ(First().Attr(11, column),
                  Attr(ScreenColours.TextColour, ScreenColours.BackgroundColour));
        EXPECT_EQ(First().Attr(12, column),
                  Attr(ScreenColours.TextColour, ScreenColours.BackgroundColour));
    }
    EXPECT_EQ(First().Attr(14, 13), Attr(ScreenColours.BarTextColour, ScreenColours.BarColour));
}

TEST_F(EntryLayoutTest, AssemblingModeHasNoYearNorWeekdaysAndNoPrintout) {
    Settings.NewDatabaseFile = "MNOQ00ZM.DBS";
    WorkingYear = 1992;
    PutHost("MNOQBA$E.RAW", std::vector<uint8_t>(730, 255));
    RunFlag = -1;
    Run("C:\\MNOQBA$E.RAW", "<F10><Esc>");
    const Snapshot& shot = First();
    EXPECT_EQ(shot.Line(1), Centred("Assembling built-up database MNOQ00ZM.DBS."));
    EXPECT_EQ(shot.Line(2), Centred("JANUARY"));
    // Day 1 counts as a Sunday; no abbreviations are shown.
    EXPECT_EQ(shot.Text(6, 4, 6), " 1    ");
    EXPECT_EQ(shot.Text(12, 4, 6), " 7    ");
    EXPECT_EQ(shot.Text(20, 55, 18), "<F10> is disabled.");
    EXPECT_EQ(shot.Attr(20, 55), Attr(ScreenColours.HintColour, 1));
    EXPECT_EQ(YearLength, 365);
    // F10 only clicks: the screen stays as it was.
    EXPECT_EQ(front_.seen[1].rows, shot.rows);
    EXPECT_GE(front_.Count(kClickTune), 1);
    EXPECT_EQ(RunFlag, 0);  // left without saving
    EXPECT_TRUE(Settings.LastAnnualFile.Blank());
}

}  // namespace
}  // namespace zemro::entry_test
