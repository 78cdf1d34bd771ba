/*
 * Plays key scripts against the temperature graph and checks what is left on the screen, in the
 * database file and in Settings. SetUp writes three year files; 1990 and 1991 become the basis
 * series and 1992 is drawn over it as the current year. In a script <snap name> keeps the screen,
 * and Snap(name) hands it back for the checks after the run. ExpectedDatabase works out the file
 * from the same day functions, so the bytes are compared with an independent calculation. A script
 * must also leave the graph: Y or N after Esc answers a save question while something is unsaved,
 * otherwise the exit question.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "build/build_database.h"
#include "core/settings.h"
#include "gph/graph_screen.h"
#include "graph_screen_fixture.h"
#include "menu/submenus.h"

namespace zemro::graph_test {
namespace {

// Three years of a locality: 1990 and 1991 ordinary, 1992 (a leap year, the current
// year of the tests) far warmer, so that it shows wherever it leaks into the statistics.
DayPair Day1990(int d) {
    // The value -99 marks a missing reading. Day 100 is missing in 1991 too, so the basis has no
    // average there without smoothing. Other days repeat every 30: day 31 gives 21 and 46.
    return d == 100 ? DayPair{-99, -99} : DayPair{int16_t(20 + d % 30), int16_t(45 + d % 30)};
}
// Readings count from -40 to 110, so on day 10 both values of 1991 miss the range by one degree
// and the basis rests on 1990 alone, with 30 and 55. Other days repeat every 20, out of step with
// 1990, so the averages vary.
DayPair Day1991(int d) {
    if (d == 100) return {-99, -99};
    if (d == 10) return {-41, 111};  // outside the chart: does not count
    return {int16_t(25 + d % 20), int16_t(55 + d % 20)};
}
// Even the low of 90 lies above the highest basis value, 74. Day 215 is left out so that its
// column shows the basis series with no bar of 1992 over it.
DayPair Day1992(int d) { return d == 215 ? DayPair{-99, -99} : DayPair{90, 100}; }

// Gives each test the same three years, caption and credit line. A test that alters Settings or
// the files between its cases has to put them back itself, because SetUp runs once per test and
// not once per case.
class GraphScreen : public GraphScreenTest {
protected:
    void SetUp() override {
        // The base goes first, so that the files and settings below are laid on top of what it
        // prepares.
        GraphScreenTest::SetUp();
        PutYear(1990, Day1990);
        PutYear(1991, Day1991);
        PutYear(1992, Day1992);
        Settings.DefaultCaption = "Test caption";
        Settings.DefaultCreditLine = "Test credit";
    }

    // Ticks every year and takes the newest, 1992, as the current year.
    void Build(const std::string& keysOnTheGraph) {
        // The snapshot holds the keys back until the graph waits for one (Esc pressed
        // while the database is built would withdraw).
        Run("<Enter><Enter><snap start>" + keysOnTheGraph, BuildDatabaseFromYears);
    }

    // The database of 1991 and 1990, saved.
    void BuildAndSave() {
        // S writes the file, so the Esc that follows brings only the plain exit question and Y
        // leaves. Without the S, the same Y would answer the save question.
        Build("S<Esc>Y");
        ASSERT_TRUE(HostExists("DATA/TEST00ZM.DBS"));
    }
};

// Rows of the full-year menu with a caption, a credit line and the Fahrenheit scale.
// clang-format off
enum YearMenuRow {
    // Row 0 is the heading and rows 1 to 4 are the smoothing keys; M, C and E stand on 13, 14 and
    // 16. The numbers hold only while no row is absent: without the caption, what follows it moves
    // up by one, and without the Fahrenheit scale what follows L, D and H moves up by three. RowY
    // turns a row into pixels, 17 into 16 + 14 * 17 = 254.
    kSmoothing3Row = 2, kEnterRow = 5, kQuarterRow = 6, kBasisRow = 7, kTitleRow = 8,
    kFootRow = 9, kLineRow = 10, kDaysRow = 11, kHistRow = 12, kUnitsRow = 15, kSaveRow = 17,
    kExitRow = 18,
};
// clang-format on

int RowY(int row) { return 16 + 14 * row; }

// The caption stored in a database file: after the years, up to its byte 0.
std::string ShownLineOfDatabase(const std::vector<uint8_t>& bytes) {
    // Byte 5904 holds the number of basis years plus 48, and one byte per year follows. With two
    // years the byte is 50 and the caption starts at 5905 + 2 = 5907. A file that ends before byte
    // 5904 makes at() throw instead of giving a wrong caption.
    std::size_t at = 5905 + (bytes.at(5904) - 48);
    std::string caption;
    while (at < bytes.size() && bytes[at] != 0) caption += static_cast<char>(bytes[at++]);
    return caption;
}

// Cuts a file to its first 100 bytes.
void TruncateFile(const std::filesystem::path& path) { std::filesystem::resize_file(path, 100); }

// The degree sign in the PC character set. It is a string of its own, joined with +, because a hex
// escape takes in every hex digit after it: written in one literal with "days", the d and the a
// would become part of the number.
const std::string kDegree = "\xF8";

// The database file of basis years 1991 and 1990, computed here from the day values.
std::vector<uint8_t> ExpectedDatabase() {
    // Mean of the basis years for one day. The flag is separate because 0 is a valid temperature
    // and cannot stand for "no data".
    struct Average {
        bool present = false;
        float value = 0;
    };
    // Indexed by the day of a 365-day year, counted from 1; element 0 stays unused.
    Average lows[366], highs[366];
    for (int slot = 1; slot <= 365; ++slot) {
        int sumLow = 0, nLow = 0, sumHigh = 0, nHigh = 0;
        for (const DayPair day : {Day1991(slot), Day1990(slot)}) {
            // Low and high are judged separately, so one may count on a day when the other does
            // not. Missing readings need no test of their own, since -99 falls outside the range.
            if (day.low >= -40 && day.low <= 110) sumLow += day.low, ++nLow;
            if (day.high >= -40 && day.high <= 110) sumHigh += day.high, ++nHigh;
        }
        // With no valid reading the slot stays absent, which also avoids a division by zero. Day
        // 100 ends up this way.
        if (nLow) lows[slot] = {true, static_cast<float>(sumLow) / nLow};
        if (nHigh) highs[slot] = {true, static_cast<float>(sumHigh) / nHigh};
    }
    // One smoothed day. The counts tell how many days of the window had data; the -99 values
    // remain where there were none and are stored as 255 further down.
    struct Cell {
        int lowCount = 0, highCount = 0;
        float low = -99, high = -99, median = -99;
    };
    // Level k reaches k days to either side, so the four levels average over 1, 3, 5 and 7 days.
    // The size 367 leaves room for slots 1 to 365 and the leap day at 366.
    std::vector<std::vector<Cell>> levels(4, std::vector<Cell>(367));
    for (int k = 0; k < 4; ++k) {
        for (int slot = 1; slot <= 365; ++slot) {
            float sumLow = 0, sumHigh = 0;
            Cell& cell = levels[k][slot];
            for (int c = -k; c <= k; ++c) {
                // The window wraps round the year. Slot 1 with c = -1 gives 364 % 365 + 1 = 365,
                // and slot 365 with c = 1 gives 729 % 365 + 1, rounded back into 1 to 365 by the
                // same formula. Adding 364 also keeps the left side of % positive for the lowest
                // case, 1 - 3.
                const int t = (slot + c + 364) % 365 + 1;
                // Absent days are skipped and not counted, so a gap narrows the window instead of
                // pulling the mean down. Around day 100 level 1 divides by 2, not by 3.
                if (lows[t].present) sumLow += lows[t].value, ++cell.lowCount;
                if (highs[t].present) sumHigh += highs[t].value, ++cell.highCount;
            }
            // The factor turns degrees Fahrenheit into chart rows: 31.5 and 59 F are 27.5 apart,
            // which makes 44 rows. It is applied after the division and before rounding, and the
            // arithmetic stays in float so that values near a half round as expected.
            if (cell.lowCount) cell.low = sumLow / cell.lowCount * 1.6f;
            if (cell.highCount) cell.high = sumHigh / cell.highCount * 1.6f;
            // A median is the middle between the mean low and the mean high, so it needs both.
            if (cell.lowCount && cell.highCount) cell.median = (cell.low + cell.high) / 2;
        }
        // The leap day has no data of its own in slots 1 to 365. Slot 366 takes the middle of day
        // 59, February 28, and day 60, March 1, and stays empty unless both have data. This must
        // follow the slot loop, which fills the two neighbours.
        const Cell& a = levels[k][59];
        const Cell& b = levels[k][60];
        Cell& leap = levels[k][366];
        if (a.lowCount && b.lowCount)
            leap.low = (a.low + b.low) / 2, leap.lowCount = (a.lowCount + b.lowCount) / 2;
        if (a.highCount && b.highCount)
            leap.high = (a.high + b.high) / 2, leap.highCount = (a.highCount + b.highCount) / 2;
        if (a.lowCount && b.lowCount && a.highCount && b.highCount)
            leap.median = (leap.low + leap.high) / 2;
    }

    // Stores a scaled value in one byte: -72 becomes 0 and 182 becomes 254, which leaves 255 free
    // for "no value". The initial -99 falls below the range and so becomes 255. In the default
    // rounding mode nearbyint takes an exact half to the even number, so 50.5 gives 50.
    auto value = [](float v) -> uint8_t {
        const int r = static_cast<int>(std::nearbyint(v));
        return r < -72 || r > 182 ? 255 : static_cast<uint8_t>(r + 72);
    };
    // The order below fixes the offsets used elsewhere in the tests: 4 levels of 366 slots with 4
    // bytes each end at 5856, the signature runs to 5871, the options start at 5872, the year
    // count is byte 5904, and the caption and credit line come last, each closed by a byte 0.
    std::vector<uint8_t> bytes;
    for (int k = 0; k < 4; ++k) {
        for (int slot = 1; slot <= 366; ++slot) {
            const Cell& cell = levels[k][slot];
            // Both counts share one byte with the top bit set. Each is at most 7, the widest
            // window, and so fits in three bits: a full 7-day window gives 128 + 56 + 7 = 191, an
            // empty one 128.
            bytes.push_back(static_cast<uint8_t>(128 + 8 * cell.highCount + cell.lowCount));
            for (float v : {cell.low, cell.high, cell.median}) bytes.push_back(value(v));
        }
    }
    // Only the length of 16 matters to the comparison, which skips these bytes; a different length
    // would shift everything after them.
    const std::string signature = "ZEMRO 3.0 ZM2D30";
    bytes.insert(bytes.end(), signature.begin(), signature.end());
    // Options of a new graph without a preferences file: Fahrenheit scale only, every
    // element shown, colours-menu item 0, 13 filler bytes.
    bytes.insert(bytes.end(), {4, 0, 48});
    bytes.insert(bytes.end(), 13, 246);
    for (int colour : {8, 20, 43, 38, 44, 55, 54, 47, 39, 62, 39, 47, 0, 0, 0, 0})
        bytes.push_back(uint8_t(colour + 48));
    // The years are stored as their distance from 1795, newest first: 196 for 1991 and 195 for
    // 1990. The current year, 1992, is not among them.
    bytes.insert(bytes.end(), {2 + 48, 1991 - 1795, 1990 - 1795});
    for (const std::string line : {"Test caption", "Test credit"}) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back(0);
    }
    return bytes;
}

// Follows a database from building through S to reopening. The status line tells the three states
// apart: tentative before the save, new after it, built-up when read back from its file.
TEST_F(GraphScreen, BuildingSavesTheBasisYearsAndF2ReopensTheDatabase) {
    Build("<snap open>S<snap saved><Esc><snap exit>Y");
    const Shot& open = Snap("open");
    EXPECT_EQ(open.Status("Tentative database TEST00ZM.DBS."), "Tentative database TEST00ZM.DBS.");
    EXPECT_EQ(open.Text(BasisColumn, 16, 5), "BASIS");
    EXPECT_EQ(open.Text(BasisColumn, 24, 4), "1991");
    EXPECT_EQ(open.Text(BasisColumn, 32, 4), "1990");
    // The third place in the list is empty: the current year is drawn on the graph but does not
    // belong to the basis.
    EXPECT_EQ(open.Text(BasisColumn, 40, 4), "    ");
    EXPECT_EQ(Snap("saved").Status("New database TEST00ZM.DBS."), "New database TEST00ZM.DBS.");
    EXPECT_EQ(Snap("exit").Status("Exit for sure? (Y/N) "), "Exit for sure? (Y/N) ");

    const std::vector<uint8_t> written = Host("DATA/TEST00ZM.DBS");
    const std::vector<uint8_t> expected = ExpectedDatabase();
    // The sizes must agree first, since the loop indexes both vectors up to the expected size.
    ASSERT_EQ(written.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (i >= 5856 && i < 5872) continue;  // the signature is free
        // The casts make a failure print numbers; gtest would show uint8_t values as characters.
        ASSERT_EQ(int(written[i]), int(expected[i])) << "byte " << i;
    }
    EXPECT_EQ(Settings.LastDatabaseFile.Trimmed(), "TEST00ZM.DBS");
    EXPECT_EQ(Settings.LastDatabaseYear, 1992);
    EXPECT_EQ(pc::ScreenModeNow(), pc::kModeText);

    // F2: the same graph from its file, unchanged, so S only clicks.
    ASSERT_TRUE(RecallLastDatabase(false));
    // The call with false above gets no keys, so it has to return by itself; with true the
    // function shows the graph and takes the script.
    Run("<snap recalled>S<snap after><Esc><snap exit>Y", [] { RecallLastDatabase(true); });
    const Shot& recalled = Snap("recalled");
    EXPECT_EQ(recalled.Status("Built-up database TEST00ZM.DBS."),
              "Built-up database TEST00ZM.DBS.");
    EXPECT_EQ(recalled.Text(BasisColumn, 24, 4), "1991");
    const int saveRow = 17;  // MENU, 4 smoothing rows, Enter, Q, B, T, F, L, D, H, M, C, U, E
    EXPECT_EQ(recalled.MenuRow(saveRow), "graph saved");
    EXPECT_EQ(recalled.TextColour(MenuColumn, 16 + 14 * saveRow, 11), 1);
    EXPECT_EQ(Snap("after").MenuRow(saveRow), "graph saved");
    EXPECT_EQ(script_.Count(kClickTune), 2) << "S and the exit question";
    // The second S must not have rewritten the file with anything different.
    EXPECT_EQ(Host("DATA/TEST00ZM.DBS"), written);
}

TEST_F(GraphScreen, EscAsksToSaveANewOrChangedDatabase) {
    const std::string saveNew = "Am about to exit!  SAVE THIS NEW DATABASE? (Y/N) ";
    const std::string saveChanges = "Am about to exit!  SAVE CHANGES? (Y/N) ";
    // Each case is a script with the question Esc must bring and whether a file exists at the end.
    // A toggle such as B changes the question to the one about changes, even if the graph was
    // never saved.
    const struct {
        std::string keys;
        std::string question;
        bool written;
    } cases[] = {
        {"<Esc><snap ask>N", saveNew, false},  // nothing changed, still not saved
        {"<Esc><snap ask>xY", saveNew, true},  // other keys only click
        {"B<Esc><snap ask>N", saveChanges, false},
        {"SB<Esc><snap ask>N", saveChanges, true},  // the first save stays
    };
    for (const auto& c : cases) {
        // Without the file and the recorded name of the previous case, a leftover would look like
        // a save made by this one.
        std::filesystem::remove(drive_ / "DATA/TEST00ZM.DBS");
        Settings.LastDatabaseFile = "";
        Build(c.keys);
        EXPECT_EQ(Snap("ask").Status(c.question), c.question) << c.keys;
        EXPECT_EQ(HostExists("DATA/TEST00ZM.DBS"), c.written) << c.keys;
        EXPECT_EQ(Settings.LastDatabaseFile.Trimmed(), c.written ? "TEST00ZM.DBS" : "") << c.keys;
        EXPECT_EQ(pc::ScreenModeNow(), pc::kModeText) << c.keys;
    }
}

TEST_F(GraphScreen, ASecondPressOfASmoothingKeyRedrawsMediansUnderTheOverlay) {
    // The graph opens with key 3: the first press keeps highs and lows, the second
    // switches to medians.
    Build("3<snap hilo>3<snap medians><Esc>N");
    // Day 215 of 1992 is missing, so its column shows the series alone: the 3-day
    // averages of 1991 and 1990 there are 31.5, 45.25 and 59 F, on rows 146, 124, 102.
    const int x = DayOrigin + 215;
    const Shot& hilo = Snap("hilo");
    const Shot& medians = Snap("medians");
    // Each check covers two rows above and below the expected one and looks for the series colour.
    // Medians must also be absent from the first shot, and highs and lows from the second, or a
    // redraw that leaves the old series standing would pass.
    EXPECT_TRUE(hilo.Has(x, 100, x, 104, 5) && hilo.Has(x, 144, x, 148, 5));
    EXPECT_FALSE(hilo.Has(x, 122, x, 126, 5));
    EXPECT_TRUE(medians.Has(x, 122, x, 126, 5));
    EXPECT_FALSE(medians.Has(x, 100, x, 104, 5) || medians.Has(x, 144, x, 148, 5));
    // The overlay is back: its title, bars, and the mode a third press would give.
    const std::string title = "1992 ranges in temperature.";
    EXPECT_EQ(medians.Text(CentredOnPlot(title) + 2, TitleRow, int(title.size())), title);
    // The bar of day 20 runs from 90 to 100 F. At 1.6 rows per degree, counted up from row 196,
    // that is row 196 - 144 = 52 to row 196 - 160 = 36.
    EXPECT_TRUE(medians.Has(DayOrigin + 20, 36, DayOrigin + 20, 52, 2));
    EXPECT_EQ(medians.Text(48, RowY(kSmoothing3Row), 6), " HI-LO");
    EXPECT_EQ(medians.TextColour(48, RowY(kSmoothing3Row), 6), 2);
    EXPECT_EQ(hilo.Text(48, RowY(kSmoothing3Row), 6), "MEDIAN");
}

// U steps from Fahrenheit to both scales, to Celsius and back. The menu item names what the next
// press will give, not what is shown now.
TEST_F(GraphScreen, UnitsCycleAndFahrenheitBringsTheDegreeDaysBack) {
    Build("<snap f>U<snap both>U<snap c>U<snap f2><Esc>N");
    const std::string block = "No current heating " + kDegree + "days.";
    const std::string label = kDegree + "day";  // the 65-degree line runs through the "s"
    const struct {
        const char* shot;
        std::string unitsItem;
        bool degreeDays;
    } cases[] = {
        {"f", "<U> " + kDegree + "F & " + kDegree + "C", true},
        {"both", "<U> Units" + kDegree + "C", true},
        {"c", "<U> Units" + kDegree + "F", false},
        {"f2", "<U> " + kDegree + "F & " + kDegree + "C", true},
    };
    for (const auto& c : cases) {
        const Shot& shot = Snap(c.shot);
        // Without the Fahrenheit scale the L, D and H rows are gone.
        EXPECT_EQ(shot.MenuRow(c.degreeDays ? kUnitsRow : kUnitsRow - 3), c.unitsItem) << c.shot;
        EXPECT_EQ(shot.Text(116, 88, 4) == label, c.degreeDays) << c.shot;
        EXPECT_EQ(shot.Text(116, FooterRow + 12, int(block.size())) == block, c.degreeDays)
            << c.shot;
        // Only the shot named "f", recognised by its single letter, was taken before any change.
        // In "f2" the units are back where they began, yet the save row keeps the colour of a
        // modified graph.
        EXPECT_EQ(shot.TextColour(8, RowY(c.degreeDays ? kSaveRow : kSaveRow - 3), 11),
                  c.shot[0] == 'f' && !c.shot[1] ? 1 : 3)
            << c.shot;
    }
    EXPECT_EQ(Snap("c").Text(120, 257, 4), "-40" + kDegree) << "Celsius on the left";
    // Celsius hides these three elements without switching them off. Were the flags set on the
    // way, they would stay hidden when Fahrenheit returns.
    EXPECT_EQ(Settings.Line65Off, 0);
    EXPECT_EQ(Settings.DegreeDaysOff, 0);
    EXPECT_EQ(Settings.HistoricalOff, 0);
}

// A missing caption or credit line takes its menu row away and the rows below move up, so the exit
// row is 18 with both lines, 17 with one and 16 with neither.
TEST_F(GraphScreen, RowsOfAbsentElementsCloseUp) {
    const struct {
        const char* caption;
        const char* credit;
        int titleRow;  // -1: none
        int footRow;
        int exitRow;
    } cases[] = {
        {"Test caption", "Test credit", kTitleRow, kFootRow, kExitRow},
        {"", "Test credit", -1, kFootRow - 1, kExitRow - 1},
        {"Test caption", "", kTitleRow, -1, kExitRow - 1},
        {"", "", -1, -1, kExitRow - 2},
    };
    for (const auto& c : cases) {
        Settings.DefaultCaption = c.caption;
        Settings.DefaultCreditLine = c.credit;
        // The T and F of the previous case leave these flags set, and a graph built with them
        // would start with its title and footnote off.
        Settings.CaptionOff = 0;
        Settings.FootnoteOff = 0;
        Build("<snap menu>TF<snap toggled><Esc>N");
        const Shot& menu = Snap("menu");
        if (c.titleRow >= 0) {
            EXPECT_EQ(menu.MenuRow(c.titleRow), "<T> noTitle") << c.caption;
        }
        if (c.footRow >= 0) {
            EXPECT_EQ(menu.MenuRow(c.footRow), "<F> no Foot") << c.credit;
        }
        EXPECT_EQ(menu.MenuRow(c.exitRow), "<Esc>  EXIT") << c.caption << "/" << c.credit;
        // The row after Basis belongs to the first element present: title, else footnote, else the
        // 65-degree line.
        EXPECT_EQ(menu.MenuRow(kBasisRow + 1),
                  c.titleRow >= 0 ? "<T> noTitle"
                                  : (c.footRow >= 0 ? "<F> no Foot" : "<L> no" + kDegree + "Line"));
        EXPECT_TRUE(menu.Blank(MenuColumn, RowY(c.exitRow) + 12, 96, FrameBottom));
        // T and F only click without their line, and change nothing.
        const Shot& toggled = Snap("toggled");
        // The row above the exit row is the save row wherever it has moved to. Its colour changes
        // from 1 to 3 as soon as one of the two keys had a line to toggle.
        EXPECT_EQ(toggled.TextColour(8, RowY(c.exitRow - 1), 11),
                  c.titleRow >= 0 || c.footRow >= 0 ? 3 : 1);
    }
}

TEST_F(GraphScreen, TogglesChangeTheGraphAndMarkItModified) {
    const std::string credit = "Test credit";
    // The predicate must be false before the keys and true after them, so a check that would also
    // hold on an untouched graph fails. The flag is a pointer to a member, which lets one loop
    // test a different field of Settings in each case.
    const struct {
        const char* keys;
        int row;
        std::string item;
        int16_t SettingsRecord::*flag;
        std::function<bool(const Shot&)> shows;  // the element is gone from the graph
    } cases[] = {
        {"B", kBasisRow, "<B>   Basis", &SettingsRecord::BasisOff,
         [](const Shot& s) { return s.Blank(BasisColumn, FrameTop, 639, FrameBottom); }},
        {"T", kTitleRow, "<T>   Title", &SettingsRecord::CaptionOff,
         [](const Shot& s) { return s.Blank(FrameLeft + 1, 5, FrameRight - 1, 12); }},
        // The caption stays away when the graph is redrawn or the overlay removed.
        {"T3", kTitleRow, "<T>   Title", &SettingsRecord::CaptionOff,
         [](const Shot& s) { return s.Blank(FrameLeft + 1, 5, FrameRight - 1, 12); }},
        {"T<Enter>", kTitleRow, "<T>   Title", &SettingsRecord::CaptionOff,
         [](const Shot& s) { return s.Blank(FrameLeft + 1, 5, FrameRight - 1, 12); }},
        {"F", kFootRow, "<F>    Foot", &SettingsRecord::FootnoteOff,
         [&](const Shot& s) {
             // Without the credit line the degree-day block moves up one line, 12 pixels, to the
             // top of the footer. It has two lines, so everything from FooterRow + 24 on must be
             // empty.
             return s.Text(116, FooterRow, 10) == "No current" &&
                    s.Blank(FrameLeft, FooterRow + 24, FrameRight, 333);
         }},
        {"L", kLineRow, "<L> 65" + kDegree + "Line", &SettingsRecord::Line65Off,
         [&](const Shot& s) { return s.Text(116, 88, 4) != kDegree + "day"; }},
        {"D", kDaysRow, "<D>   " + kDegree + "Days", &SettingsRecord::DegreeDaysOff,
         [](const Shot& s) { return s.Text(116, FooterRow + 12, 10) == "Historical"; }},
        {"H", kHistRow, "<H>   Hist" + kDegree, &SettingsRecord::HistoricalOff,
         [](const Shot& s) {
             // Here the current line keeps its place and the line below it must be empty.
             return s.Text(116, FooterRow + 12, 10) == "No current" &&
                    s.Blank(FrameLeft, FooterRow + 24, FrameRight, 333);
         }},
    };
    for (const auto& c : cases) {
        // The flags outlive a run, so each case starts from fresh settings. The reset makes it
        // necessary to set the locality, caption and credit line again; the year files on the
        // drive carry the name TEST.
        ResetSettings();
        Settings.Locality = "TEST";
        Settings.DefaultCaption = "Test caption";
        Settings.DefaultCreditLine = credit;
        Build(std::string("<snap before>") + c.keys + "<snap after><Esc>N");
        const Shot& before = Snap("before");
        const Shot& after = Snap("after");
        EXPECT_FALSE(c.shows(before)) << c.keys;
        EXPECT_TRUE(c.shows(after)) << c.keys;
        EXPECT_EQ(after.MenuRow(c.row), c.item) << c.keys;
        EXPECT_EQ(after.TextColour(8, RowY(c.row), 11), 6) << c.keys;
        EXPECT_EQ(before.TextColour(8, RowY(kSaveRow), 11), 1) << c.keys;
        EXPECT_EQ(after.TextColour(8, RowY(kSaveRow), 11), 3) << c.keys;
        EXPECT_EQ(Settings.*c.flag, -1) << c.keys;
    }
}

TEST_F(GraphScreen, FifteenSecondsWithoutAKeyHideTheMenuExceptOnTheSample) {
    BuildAndSave();
    // The sample graph reads its own pair of files, a database as preferences and one year of
    // data. Copies of the test database and of 1992 serve for both.
    std::filesystem::copy_file(drive_ / "DATA/TEST00ZM.DBS", drive_ / "ZEMRO/USERPREF.ZMS");
    std::filesystem::copy_file(drive_ / "DATA/TEST1992.ZMS", drive_ / "ZEMRO/USER1992.ZMS");

    // The shots fall after 14 and 16 seconds, one on each side of the limit of 15. The x only
    // brings the menu back.
    Build("<wait 14><snap shown><wait 2><snap hidden>x<snap back><Esc>N");
    EXPECT_EQ(Snap("shown").MenuRow(0), "    MENU   ");
    EXPECT_TRUE(Snap("hidden").Blank(0, FrameTop, FrameLeft - 1, FrameBottom));
    EXPECT_TRUE(Snap("hidden").Blank(0, StatusRow, 639, StatusRow + 7));
    EXPECT_EQ(Snap("back").MenuRow(0), "    MENU   ");

    // A full minute is four times the limit, and the menu of the sample must still be there. M and
    // E keep their rows but read as disabled.
    Run("<wait 60><snap sample>M<snap m><Esc>Y", ShowSampleGraph);
    const Shot& sample = Snap("sample");
    EXPECT_EQ(sample.MenuRow(0), "    MENU   ");
    EXPECT_EQ(sample.MenuRow(13), "<M>disabled");
    EXPECT_EQ(sample.MenuRow(16), "<E>disabled");
    const std::string notice =
        "SAMPLE:- Use this graph to set default colors and options for new graphs.";
    EXPECT_EQ(sample.Status(notice), notice);
    EXPECT_EQ(Snap("m").MenuRow(0), "    MENU   ") << "M is disabled";
}

TEST_F(GraphScreen, CRunsTheColoursMenuOrSaysMemoryIsShort) {
    Build("C<snap colours><Esc><snap left><Esc>N");
    // The menu's title line stands at (220, 39), its items below.
    EXPECT_EQ(Snap("colours").Text(220, 39, 21), "          COLORS MENU");
    EXPECT_EQ(Snap("colours").Text(220, 53, 12), " Background.");
    // The menu must be gone after its Esc, and the graph still open with its own menu; a second
    // Esc leaves the graph.
    EXPECT_NE(Snap("left").Text(220, 53, 12), " Background.");
    EXPECT_EQ(Snap("left").MenuRow(0), "    MENU   ");

    // Set after the first run, which needs the memory to show the menu.
    pc::SetFreeMemory(40000);
    Build("C<snap short> <Esc>N");
    const std::string sorry = "Sorry. Not enough memory to display the colors menu.";
    // A character is 8 pixels wide, so 4 per character from the middle at 320 centres the line: 52
    // characters start at 320 - 208 = 112.
    EXPECT_EQ(Snap("short").Text(320 - 4 * static_cast<int>(sorry.size()), 318,
                                 static_cast<int>(sorry.size())),
              sorry);
}

TEST_F(GraphScreen, QuarterViewCyclesWithQAndShiftTab) {
    // Q steps forward, Shift-Tab and Left step back, and stepping back from the first quarter
    // wraps to the fourth. The first Esc only returns to the full year; the second one leaves the
    // graph.
    Build(
        "Q<snap q1>Q<snap q2><S-Tab><snap q1b><S-Tab><snap q4><Left><snap q3><Esc><snap year><Esc>"
        "N");
    const struct {
        const char* shot;
        const char* months[3];
        // A day is 4 pixels wide here. In the first quarter of 1992 March begins after 31 + 29 =
        // 60 days, so its name stands at 4 * 60 + 157 = 397.
        int x2, x3;  // second and third month names, 2 left of their separators
        const char* next;
    } cases[] = {
        {"q1", {"Jan", "Feb", "Mar"}, 4 * 31 + 157, 4 * 60 + 157, "2nd"},  // 1992 is a leap year
        {"q2", {"Apr", "May", "Jun"}, 4 * 30 + 157, 4 * 61 + 157, "3rd"},
        {"q1b", {"Jan", "Feb", "Mar"}, 4 * 31 + 157, 4 * 60 + 157, "2nd"},
        {"q4", {"Oct", "Nov", "Dec"}, 4 * 31 + 157, 4 * 61 + 157, "1st"},
        {"q3", {"Jul", "Aug", "Sep"}, 4 * 31 + 157, 4 * 62 + 157, "4th"},
    };
    for (const auto& c : cases) {
        const Shot& shot = Snap(c.shot);
        EXPECT_EQ(shot.Text(156, 271, 3), c.months[0]) << c.shot;
        EXPECT_EQ(shot.Text(c.x2, 271, 3), c.months[1]) << c.shot;
        EXPECT_EQ(shot.Text(c.x3, 271, 3), c.months[2]) << c.shot;
        EXPECT_EQ(shot.Pixel(c.x2 + 2, 14), 10) << c.shot;  // 0x4444 from row 13: its second pixel
        EXPECT_EQ(shot.MenuRow(kQuarterRow), std::string("<Q> ") + c.next + " Qtr") << c.shot;
        // The quarter menu is shorter, and its last rows close up to five and six below Q. The
        // area under them must be blank, or rows of the year menu would remain visible.
        EXPECT_EQ(shot.MenuRow(kQuarterRow + 5), "<M> no Menu") << c.shot;
        EXPECT_EQ(shot.MenuRow(kQuarterRow + 6), "<Esc>  EXIT") << c.shot;
        EXPECT_TRUE(shot.Blank(0, RowY(kQuarterRow + 7), FrameLeft - 1, FrameBottom)) << c.shot;
        EXPECT_TRUE(shot.Blank(0, StatusRow, 639, StatusRow + 7)) << c.shot;
        // The overlay stays on: "1992 high and low temperatures." and its bars.
        EXPECT_EQ(
            shot.TextColour(CentredOnPlot("1992 high and low temperatures.") + 2, TitleRow, 31), 2)
            << c.shot;
    }
    const Shot& year = Snap("year");
    EXPECT_EQ(year.Text(154, 269, 3), "Jan");
    EXPECT_EQ(year.Text(246, 269, 3), "Apr");
    EXPECT_EQ(year.MenuRow(kQuarterRow), "<Q> 1st Qtr");
    EXPECT_EQ(year.MenuRow(kExitRow), "<Esc>  EXIT");
    EXPECT_EQ(year.Status("Tentative database TEST00ZM.DBS."), "Tentative database TEST00ZM.DBS.");
}

TEST_F(GraphScreen, AFailedSaveIsShownAndTheGraphStaysUnsaved) {
    // The glyph file first: the fault hits every write that follows.
    ASSERT_EQ(PrepareGlyphTable("C:\\ZEMRO\\ZEMRO2D.AGI"), 0);
    ReleaseGlyphTable();
    // The fault stays in force for the whole script, so both attempts fail: S itself and the Y
    // given to the save question. After each the graph must stay open, and only the N at the end
    // leaves it.
    pc::SetDosFault({pc::DosFault::Kind::Error, 0, pc::kDiskFull});
    const std::string failure = "TEST00ZM.DBS NOT SAVED:- Disk full (error #61).  Press any key. ";
    Build("S<snap failed>x<snap after><Esc>Y<snap failed2>x<snap still><Esc><snap ask>N");
    EXPECT_EQ(Snap("failed").Status(failure), failure);
    EXPECT_EQ(Snap("failed2").Status(failure), failure);
    for (const char* shot : {"after", "still"}) {
        EXPECT_EQ(Snap(shot).Status("Tentative database TEST00ZM.DBS."),
                  "Tentative database TEST00ZM.DBS.")
            << shot;
        EXPECT_EQ(Snap(shot).MenuRow(kSaveRow), "<S>    SAVE") << shot;
    }
    const std::string ask = "Am about to exit!  SAVE THIS NEW DATABASE? (Y/N) ";
    EXPECT_EQ(Snap("ask").Status(ask), ask);
    EXPECT_FALSE(HostExists("DATA/TEST00ZM.DBS"));
    // The three files are the years written by SetUp; a fourth would be a partly written database
    // left behind by a failed save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(drive_ / "DATA"), {}), 3)
        << "no scraps";
    EXPECT_TRUE(Settings.LastDatabaseFile.Blank());
}

TEST_F(GraphScreen, OneTickedYearExplainsAndEscWhileBuildingWithdraws) {
    // Space unticks 1992 and 1991, leaving 1990 alone.
    Run("<Space><Down><Space><Enter><snap notice>x", BuildDatabaseFromYears);
    const Shot& notice = Snap("notice");
    EXPECT_EQ(notice.rows[4].substr(5, 63),
              "The intent of this procedure is to chart the daily temperatures");
    EXPECT_EQ(notice.rows[24].substr(5, 42), "Press any key to return to the main menu. ");
    EXPECT_EQ(RunFlag, 0);

    // Set to a value other than 0, so that the check below shows the withdrawal clearing it.
    RunFlag = -1;
    // Unlike Build, this script has no snapshot to hold the keys back, so Esc arrives while the
    // database is being built.
    Run("<Enter><Enter><Esc>", BuildDatabaseFromYears);
    EXPECT_EQ(RunFlag, 0);
    EXPECT_EQ(pc::ScreenModeNow(), pc::kModeText);
    EXPECT_FALSE(HostExists("DATA/TEST00ZM.DBS"));
}

TEST_F(GraphScreen, EditingTheCaptionRedrawsTheWholeGraph) {
    // The caption editor: a letter typed, the revision kept; the credit line left.
    Build("E<snap editor>Z<Enter>Y<Enter><snap edited>S<Esc>Y");
    EXPECT_NE(Snap("editor").rows[1].find("WEATHER HISTOGRAPH FACILITY"), std::string::npos);
    const Shot& edited = Snap("edited");
    ASSERT_TRUE(edited.graphics);
    EXPECT_EQ(edited.Text(BasisColumn, 16, 5), "BASIS")
        << "the list comes back after the mode switch";
    EXPECT_EQ(edited.MenuRow(0), "    MENU   ");
    EXPECT_EQ(edited.TextColour(8, RowY(kSaveRow), 11), 3);
    // The caption is read from the saved file, so the test need not know where in the line the
    // editor put the Z.
    const std::string caption = ShownLineOfDatabase(Host("DATA/TEST00ZM.DBS"));
    EXPECT_NE(caption, "Test caption");
    EXPECT_NE(caption.find('Z'), std::string::npos);
    EXPECT_EQ(edited.Text(CentredOnPlot(caption), 5, int(caption.size())), caption);
    EXPECT_TRUE(Settings.Caption.Blank()) << "the caption of the menus comes back at the close";
}

TEST_F(GraphScreen, EmployingADatabaseAndWhatStopsIt) {
    BuildAndSave();
    const std::vector<uint8_t> saved = Host("DATA/TEST00ZM.DBS");
    const struct {
        const char* name;
        std::function<void()> prepare;
        const char* keys;
        // Runs after the script, with the fault already lifted, so that it can read files itself.
        std::function<void()> check;
    } cases[] = {
        {"graph", [] {}, "<Enter><Enter><snap g>B<Esc><snap ask>N<Esc>",
         [&] {
             const Shot& g = Snap("g");
             EXPECT_EQ(g.Status("Built-up database TEST00ZM.DBS."),
                       "Built-up database TEST00ZM.DBS.");
             EXPECT_EQ(g.MenuRow(kSaveRow), "graph saved");
             EXPECT_EQ(g.Text(48, RowY(kEnterRow), 6), "  AVGS");
             const std::string ask = "Am about to exit!  SAVE CHANGES? (Y/N) ";
             EXPECT_EQ(Snap("ask").Status(ask), ask);
             EXPECT_EQ(Settings.LastDatabaseFile.Trimmed(), "TEST00ZM.DBS");
             EXPECT_EQ(Settings.LastDatabaseYear, 1992);
         }},
        {"failed save",
         [] {
             pc::SetDosFault({pc::DosFault::Kind::Error, 0, pc::kDiskFull});
         },
         "<Enter><Enter>BS<snap failed>x<Esc><snap ask>N<Esc>",
         [&] {
             const std::string failure =
                 "TEST00ZM.DBS NOT SAVED:- Disk full (error #61).  Press any key. ";
             EXPECT_EQ(Snap("failed").Status(failure), failure);
             const std::string ask = "Am about to exit!  SAVE CHANGES? (Y/N) ";
             EXPECT_EQ(Snap("ask").Status(ask), ask);
             EXPECT_EQ(Host("DATA/TEST00ZM.DBS"), saved) << "the old file is whole";
         }},
        {"every year in it", [&] { std::filesystem::remove(drive_ / "DATA/TEST1992.ZMS"); },
         "<Enter><snap msg>x",
         [&] {
             const Shot& msg = Snap("msg");
             EXPECT_EQ(msg.rows[23].substr(0, 27), "Cannot graph TEST00ZM.DBS. ");
             EXPECT_EQ(msg.rows[24].substr(0, 54),
                       "Found no TEST????.ZMS file not already incorporated   ");
             EXPECT_EQ(msg.rows[25].substr(0, 52),
                       "in built-up database TEST00ZM.DBS  Press any key.   ");
         }},
        {"damaged", [&] { TruncateFile(drive_ / "DATA/TEST00ZM.DBS"); },
         "<Enter><Enter><snap msg>x<Esc>",
         [&] {
             EXPECT_NE(Snap("msg").rows[17].find("Cannot read C:\\DATA\\TEST00ZM.DBS:"),
                       std::string::npos);
             EXPECT_NE(
                 Snap("msg").rows[18].find("the file is too short for a database of this program."),
                 std::string::npos);
             EXPECT_EQ(pc::ScreenModeNow(), pc::kModeText);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets the intact database and the year 1992 again, since other cases change or
        // remove them. prepare() comes after this, or its damage would be undone, and its disk
        // fault would hit these writes.
        Put("DATA/TEST00ZM.DBS", saved);
        PutYear(1992, Day1992);
        Settings.LastDatabaseFile = "";
        c.prepare();
        Run(c.keys, GraphWhichDatabase);
        // The fault is lifted before the checks and before the next case writes its files.
        pc::SetDosFault({});
        c.check();
    }
}

TEST_F(GraphScreen, SavingTheSampleSetsTheUnitsOfNewGraphs) {
    BuildAndSave();
    const std::vector<uint8_t> preferences = Host("DATA/TEST00ZM.DBS");
    // The preferences start with Fahrenheit alone, so one, two and three presses of U give both
    // scales, Celsius, and Fahrenheit again. Data entry is in Celsius only when Celsius is the
    // sole scale; with both shown it stays in Fahrenheit.
    const struct {
        const char* keys;
        int16_t fahrenheit, celsius, dataInCelsius;
    } cases[] = {
        {"US", -1, -1, 0},
        {"UUS", 0, -1, -1},
        {"UUUS", -1, 0, 0},
    };
    for (const auto& c : cases) {
        // S overwrites the preferences, so each case needs the original again to start its cycle
        // from Fahrenheit.
        Put("ZEMRO/USERPREF.ZMS", preferences);
        std::filesystem::copy_file(drive_ / "DATA/TEST1992.ZMS", drive_ / "ZEMRO/USER1992.ZMS",
                                   std::filesystem::copy_options::overwrite_existing);
        Settings.ScaleFahrenheit = 0;
        Settings.ScaleCelsius = 0;
        Settings.DataInCelsius = 0;
        Run(std::string("<snap start>") + c.keys + "<Esc>Y", ShowSampleGraph);
        EXPECT_EQ(Settings.ScaleFahrenheit, c.fahrenheit) << c.keys;
        EXPECT_EQ(Settings.ScaleCelsius, c.celsius) << c.keys;
        EXPECT_EQ(Settings.DataInCelsius, c.dataInCelsius) << c.keys;
        EXPECT_EQ(EntryHighLimit, c.dataInCelsius ? 113 : 110)
            << "data entry follows the units at once";
        const std::vector<uint8_t> written = Host("ZEMRO/USERPREF.ZMS");
        ASSERT_GT(written.size(), 5872u) << c.keys;
        // Bit 2 of the first option byte stands for the Fahrenheit scale and bit 3 for Celsius:
        // the three cases give 3, 2 and 1 after the shift.
        EXPECT_EQ((written[5872] >> 2) & 3, (c.fahrenheit ? 1 : 0) | (c.celsius ? 2 : 0)) << c.keys;
    }

    // Without its two files, or without EGA, the sample says so.
    std::filesystem::remove(drive_ / "ZEMRO/USER1992.ZMS");
    Run("<snap missing>x", ShowSampleGraph);
    EXPECT_NE(Snap("missing").rows[22].find("Unable to find file C:\\ZEMRO\\USER1992.ZMS."),
              std::string::npos);
    // Now both files are missing and the message names the preferences, so they are looked for
    // first.
    std::filesystem::remove(drive_ / "ZEMRO/USERPREF.ZMS");
    Run("<snap missing>x", ShowSampleGraph);
    EXPECT_NE(Snap("missing").rows[22].find("Unable to find file C:\\ZEMRO\\USERPREF.ZMS."),
              std::string::npos);
    EXPECT_NE(Snap("missing").rows[23].find("Press any key to withdraw. "), std::string::npos);
    // The files are still missing, yet the message is about EGA: the graphics check comes before
    // the search for them.
    EgaAvailable = 0;
    Run("<snap noega>x", ShowSampleGraph);
    EXPECT_NE(
        Snap("noega").rows[22].find("Unable to invoke EGA graphics.  Cannot produce histographs."),
        std::string::npos);
}

}  // namespace
}  // namespace zemro::graph_test
