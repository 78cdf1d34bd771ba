// The database view: its fixed texts, the boxes of each section, the keys that move
// between them with the click on wrapping round, and the years list.
#include <string>
#include <vector>

#include "report_fixture.h"
#include "show/database_text.h"
#include "show/day_table.h"

namespace zemro::show_test {
namespace {

class ViewDatabaseTest : public ReportFixture {
protected:
    // Runs the view with the keys; the screen when it asks for the next one.
    std::vector<std::string> View(const std::string& keys) {
        Keys(keys);
        EXPECT_THROW(ViewDatabase(), ScriptRanOut);
        return ScreenRows();
    }
    static std::string BoxLabel(const std::vector<std::string>& rows) {
        const std::string& row = rows[23];
        return row.substr(11, row.find('\xC6') - 11);
    }
};

TEST_F(ViewDatabaseTest, FirstBoxAndTheFixedTexts) {
    WriteFixtureDatabase({1991, 1933, 1990});
    const auto rows = View("");
    EXPECT_EQ(rows[2].find("Contents of database MNOQ00ZM.DBS"), 24u);  // column 41 - 33\2
    EXPECT_EQ(rows[3].substr(4, 28),
              " UNSMOOTHED AVERAGES in \xF8"
              "F  ");
    EXPECT_EQ(rows[3].substr(55, 5), "BASIS");
    EXPECT_EQ(rows[4].substr(3, 29), "DAY     Low    High    Median");
    EXPECT_EQ(rows[4].substr(46, 23), "Years in this database.");
    // Day 1: low 7 - 30 = -23 F, stored as -36.8 -> -37 -> -23.125, high -13.125.
    EXPECT_EQ(rows[6].substr(1, 32), "\xBA   1   -23.1   -13.1   -18.1  \xBA");
    EXPECT_EQ(rows[23].substr(10, 16),
              "\xB5"
              "Box 1 of 88\xC6\xCD\xCD\xCD");
    EXPECT_EQ(rows[24].substr(1, 32), "<\x19 \x18> <PgDn PgUp>,etc <Esc>:Exit");
    EXPECT_EQ(rows[25].find("NOTICE: -99.0 represents a non-temperature."), 19u);
    EXPECT_EQ(rows[6].substr(37, 4), "1991");
    EXPECT_EQ(rows[8].substr(37, 4), "1990");
    EXPECT_EQ(Attr(ScreenColours.PromptColour, ScreenColours.BackgroundColour),
              pc::ScreenAttr(3, 5));
    EXPECT_EQ(Attr(ScreenColours.MessageColour, ScreenColours.BackgroundColour),
              pc::ScreenAttr(23, 12));

    Keys("<Down><Esc>");
    ViewDatabase();
    EXPECT_EQ(RunFlag, -1);
}

TEST_F(ViewDatabaseTest, LastBoxOfASectionEndsWithItsNote) {
    WriteFixtureDatabase({1991, 1933});
    const auto rows = View("<End>");
    EXPECT_EQ(BoxLabel(rows), "Box 22 of 88");
    EXPECT_EQ(rows[6].substr(2, 5), " 358 ");
    EXPECT_EQ(rows[14].substr(2, 5), " 366 ");
    const char* const note[] = {"   Unsmoothed averages end.   ", " ---------------------------- ",
                                "   (On leap year, day 366     ", "    values are plugged in     ",
                                "    as day 60. Day 366 is     ", "    is otherwise ignored.)    ",
                                " ---------------------------- ", "   3-day smoothing follows.   "};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rows[15 + i].substr(2, 30), note[i]) << "row " << 15 + i;
    // The 7-day section's note: its end, and the unsmoothed section after it.
    const auto last = View("<Up>");
    EXPECT_EQ(BoxLabel(last), "Box 88 of 88");
    EXPECT_EQ(last[15].substr(2, 30), "    7-day smoothing ends.     ");
    EXPECT_EQ(last[22].substr(2, 30), "  Unsmoothed averages follow. ");
}

TEST_F(ViewDatabaseTest, MissingLowShowsAsMinus99ForLowAndMedian) {
    WriteFixtureDatabase({1991, 1933});
    const auto rows = View("<PgDn><PgDn><PgDn><PgDn><PgDn>");  // days 86 to 102
    EXPECT_EQ(rows[20].substr(2, 29), " 100   -99.0   -20.0   -99.0 ");
}

TEST_F(ViewDatabaseTest, KeysMoveBetweenBoxesAndClickAtTheWrap) {
    WriteFixtureDatabase({1991, 1933});
    struct Case {
        const char* keys;
        const char* box;      // after the keys
        const char* heading;  // the section label on row 3
        int clicks;
    };
    const Case cases[] = {
        {"<Up>", "Box 88 of 88", "7-DAY MOVING", 1},      // first box back to the last
        {"<Up><Down>", "Box 1 of 88", " UNSMOOTHED", 2},  // and forward again
        {"<Home>", "Box 88 of 88", "7-DAY MOVING", 1},
        {"<Up><End>", "Box 1 of 88", " UNSMOOTHED", 2},
        {"<PgUp>", "Box 88 of 88", "7-DAY MOVING", 1},
        {"<PgDn><Down><PgUp>", "Box 1 of 88", " UNSMOOTHED", 0},        // day 19 back to day 2
        {"<PgDn><Down><PgUp><PgUp>", "Box 1 of 88", " UNSMOOTHED", 0},  // day 2 to day 1
        {"<End><PgDn>", "Box 23 of 88", "3-DAY MOVING", 0},
        {"<End><Down>", "Box 23 of 88", "3-DAY MOVING", 0},
        {"<End><End>", "Box 44 of 88", "3-DAY MOVING", 0},       // the next section's last box
        {"<End><End><Home>", "Box 22 of 88", " UNSMOOTHED", 0},  // the section before, same day
        {"<Down>x<Left>", "Box 1 of 88", " UNSMOOTHED", 2},      // refused keys only click
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        front_.tunes.clear();
        const auto rows = View(c.keys);
        EXPECT_EQ(BoxLabel(rows), c.box);
        EXPECT_EQ(rows[3].substr(4).rfind(c.heading, 0), 0u) << rows[3];
        EXPECT_EQ(front_.Count(kClickTune), c.clicks);
    }
}

TEST_F(ViewDatabaseTest, YearsListedUpTo119) {
    WriteFixtureDatabase(YearsFrom1901(119));
    auto rows = View("");
    EXPECT_EQ(rows[6].substr(37, 4), "1901");
    EXPECT_EQ(rows[7].substr(37, 4), "1902");
    EXPECT_EQ(rows[6].substr(43, 4), "1918");   // the second column starts with year 18
    EXPECT_EQ(rows[22].substr(73, 4), "2019");  // the 119th, last row of the 7th column
    EXPECT_EQ(rows[24].find("years:"), std::string::npos);

    WriteFixtureDatabase(YearsFrom1901(120));
    rows = View("");
    EXPECT_EQ(rows[22].substr(73, 4), "2019");
    for (int row = 5; row <= 23; ++row) EXPECT_EQ(rows[row].find("2020"), std::string::npos);
    EXPECT_EQ(rows[24].substr(39, 37), "120 years: too many to list then all.");
}

// A damaged database is reported on rows cleared across both boxes, each line centred.
TEST_F(ViewDatabaseTest, DamagedDatabaseIsReportedOnClearedRows) {
    WriteFixtureDatabase({1991, 1933});
    std::string bad = HostFile("MNOQ00ZM.DBS");
    bad[0] = '\x05';
    WriteHostFile("MNOQ00ZM.DBS", bad);
    Keys(" ");
    ViewDatabase();
    const auto& shown = front_.seen.back();
    const auto centred = [](const std::string& text) {
        const std::size_t start = 40 - text.size() / 2;
        return std::string(start, ' ') + text + std::string(80 - start - text.size(), ' ');
    };
    EXPECT_EQ(shown[6], centred("Cannot read C:\\MNOQ00ZM.DBS:"));
    EXPECT_EQ(shown[7], centred("the file is damaged at byte 1: not a database of this program."));
    EXPECT_EQ(shown[8], centred("Press any key. "));
    EXPECT_EQ(shown[9].substr(1, 1), "\xBA") << "the boxes stay on the other rows";
}

}  // namespace
}  // namespace zemro::show_test
