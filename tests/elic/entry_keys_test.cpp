// The cursor moves of the cursor-block keys and of Enter, from January 1 of a year in
// which every day has a low of 40 and a high of 60 (so no field starts on a "?", and no
// notice interrupts).
#include "entry_fixture.h"

namespace zemro::entry_test {
namespace {

class EntryKeysTest : public EntryTest {};

TEST_F(EntryKeysTest, MovesOfTheCursor) {
    constexpr int16_t L = kLowColumn, H = kHighColumn;
    // 1993: January 31 is day 31, February 1 day 32, February 28 day 59, December 1
    // day 335 and December 31 day 365.
    const struct {
        const char* keys;
        int day;
        int16_t column;
        int alerts, clicks;
    } cases[] = {
        {"", 1, L, 0, 0},
        {"<Up>", 1, L, 1, 0},         // January 1's low: nowhere to go
        {"<Right><Up>", 1, L, 0, 0},  // January 1's high: to its low
        {"<Down>", 2, L, 0, 0},
        {"<PgDn><Up>", 31, L, 0, 0},               // from a month's first day
        {"<PgDn><Up><Down>", 32, L, 0, 0},         // from a month's last day
        {"<End><End><Left><Down>", 365, H, 0, 0},  // December 31: low to high
        {"<End><End><Down>", 365, H, 1, 0},
        {"<Right>", 1, H, 0, 0},
        {"<Right><Right>", 15, L, 0, 0},  // two weeks later
        {"<Right><Right><Right><Right>", 29, L, 0, 0},
        {"<Right><Right><Right><Right><Right><Right>", 29, H, 0, 1},  // February 12: no
        {"<Right><Right><Left>", 1, H, 0, 0},                         // two weeks earlier
        {"<Left>", 1, L, 0, 1},
        {"<PgDn>", 32, L, 0, 0},
        {"<PgDn><Up><Right><PgDn>", 59, H, 0, 0},  // January 31 to February 28
        {"<End>", 335, L, 0, 0},
        {"<End><End>", 365, H, 0, 0},  // in December to December 31's high
        {"<End><End><PgDn>", 365, H, 1, 0},
        {"<End><Right><PgDn>", 365, H, 0, 0},
        {"<PgDn><Down><Down><End>", 337, L, 0, 0},  // February 3 to December 3
        {"<Down><Right><PgUp>", 1, L, 0, 0},        // in January to January 1's low
        {"<PgUp>", 1, L, 1, 0},
        {"<Home>", 1, L, 1, 0},
        {"<PgDn><PgDn><Down><Home>", 2, L, 0, 0},  // March 2 to January 2
        {"<End><Home>", 1, L, 0, 0},
        {"<End><Up><PgUp>", 303, L, 0, 0},  // November 30 to October 30
        {"<F2>", 1, L, 0, 1},
        // Enter moves on: low to high, high to the next day, on past the month's end.
        {"<Enter>", 1, H, 0, 0},
        {"<Enter><Enter>", 2, L, 0, 0},
        {"<PgDn><Up><Right><Enter>", 32, L, 0, 0},
        {"<End><End><Enter>", 365, H, 1, 0},  // December 31's high stays
    };
    const std::string path = MakeYear(1993, Filled(365, 40, 60));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Run(path, std::string(c.keys) + "<Esc>");
        EXPECT_EQ(EntryState.cursor.day, c.day);
        EXPECT_EQ(EntryState.cursor.column, c.column);
        EXPECT_EQ(front_.Count(kAlertTune), c.alerts);
        EXPECT_EQ(front_.Count(kClickTune), c.clicks);
        // The page shows the cursor's month.
        EXPECT_EQ(EntryState.shownMonth, EntryDays[c.day].Month);
        EXPECT_EQ(Last().cursorRow, EntryDays[c.day].Row);
    }
}

TEST_F(EntryKeysTest, NewPageShowsTheMonthsOwnValues) {
    // January 1 holds 10/20; February 1 (a Monday, row 7) holds 30/45.
    std::vector<TestDay> days(32, TestDay{-99, -99});
    days[0] = {10, 20};
    days[31] = {30, 45};
    Run(MakeYear(1993, days), "<PgUp><Esc>");
    const Snapshot& february = front_.seen[0];
    EXPECT_EQ(february.Line(2), Centred("FEBRUARY 1993"));
    EXPECT_EQ(february.Text(7, 12, 3), " 30");
    EXPECT_EQ(february.Text(7, 19, 4), "  45");
    const Snapshot& january = front_.seen[1];
    EXPECT_EQ(january.Line(2), Centred("JANUARY 1993"));
    EXPECT_EQ(january.Text(11, 12, 3), " 10");
    EXPECT_EQ(january.Text(7, 12, 3), "   ");  // nothing left of February on row 7
    EXPECT_EQ(january.Text(18, 55, 23), std::string(23, ' '));
    EXPECT_EQ(january.Text(19, 55, 18), "<PgDn> Next month.");
}

}  // namespace
}  // namespace zemro::entry_test
