// The checks of an entered value: the consistency question, yesterday's notices, the
// big-spread alert, values the file cannot hold, and the range notice on leaving a cell.
#include "entry_fixture.h"

namespace zemro::entry_test {
namespace {

class EntryChecksTest : public EntryTest {};

// In these files January 1 holds a low of 40 and a high of 60; the screen opens on
// January 2 (row 12), whose low field starts at column 12 and high field at 19.
const std::vector<TestDay> kFirstDay = {{40, 60}};

TEST_F(EntryChecksTest, ConsistencyQuestion) {
    // The question comes when a newly entered value leaves the high at or below the low; entering
    // 40 over an equal 40 asks nothing, although the low is 60. Answering n leaves the high as it
    // was, here missing (-99). Up goes from January 2 to the same field of January 1, and Right
    // from the low to the high. Scripts that change a value have an n after Esc; the unchanged one
    // stops at Esc.
    const struct {
        const char* name;
        std::vector<TestDay> days;
        const char* keys;
        bool asked;
        int day, column;
        int16_t stored;
    } cases[] = {
        {"high equal to the low, kept", kFirstDay, "40<Enter>40<Enter>y<Esc>n", true, 2,
         kHighColumn, 40},
        {"high equal to the low, refused", kFirstDay, "40<Enter>40<Enter>n<Esc>n", true, 2,
         kHighColumn, -99},
        {"low equal to the high", kFirstDay, "<Up>60<Enter>y<Esc>n", true, 1, kLowColumn, 60},
        {"low below the high", kFirstDay, "<Up>50<Enter><Esc>n", false, 1, kLowColumn, 50},
        {"missing high is no contradiction", kFirstDay, "<Up><Right>?<Esc>n", false, 1, kHighColumn,
         -99},
        {"unchanged value re-entered",
         {{60, 40}},
         "<Up><Right>40<Enter><Esc>",
         false,
         1,
         kHighColumn,
         40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // MakeYear writes the file and sets WorkingYear before the screen opens. Every case uses
        // the same file name, so it starts from its own days.
        Run(MakeYear(1993, c.days), c.keys);
        // Points into the recorded snapshots, which the next Run clears.
        const Snapshot* question = FindShown(24, "Are you sure? (Y/N) ");
        EXPECT_EQ(question != nullptr, c.asked);
        if (question) {
            // The day as it would be, blinking in the alert colour.
            const int row = c.day == 1 ? 11 : 12;
            // 0x80 is the blink bit over the ordinary attribute. Column 13 lies in the low field
            // and column 21 in the high field, so both temperatures must blink, whichever was
            // entered.
            EXPECT_EQ(question->Attr(row, 13), 0x80 | Attr(ScreenColours.AlertColour, 1));
            EXPECT_EQ(question->Attr(row, 21), 0x80 | Attr(ScreenColours.AlertColour, 1));
        }
        // Reads the table in memory, not the file on the drive.
        EXPECT_EQ(CellValue(EntryDays,
                            EntryCell{static_cast<int16_t>(c.day), static_cast<int16_t>(c.column)}),
                  c.stored);
    }
}

TEST_F(EntryChecksTest, NoticesOfOneValue) {
    // The Enter after an entry that raises a notice only dismisses the notice. The day-to-day
    // comparisons are strict: a low of 60 after a high of 60 passes, 70 does not. The spread must
    // exceed the alert: 77 - 41 is 36 and passes, 79 - 41 is 38 and does not. The file keeps 156 -
    // t in one byte with 255 for missing, which leaves -98 to 156 F. So 69 C, 156.2 F, is stored
    // as 156, while 80 C, 176 F, is refused.
    const struct {
        const char* name;
        int16_t rangeAlert;
        bool celsius;
        std::vector<TestDay> days;
        const char* keys;
        const char* notice;  // UTF-8; "" for none
        int day, column;
        int16_t stored;
    } cases[] = {
        {"low warmer than yesterday's high", 0, false, kFirstDay, "70<Enter><Enter><Esc>n",
         "NOTICE:- Today's low is warmer than yesterday's high.  Press any key. ", 2, kLowColumn,
         70},
        {"low as warm as yesterday's high", 0, false, kFirstDay, "60<Enter><Esc>n", "", 2,
         kLowColumn, 60},
        {"high colder than yesterday's low", 0, false, kFirstDay, "20<Enter>30<Enter><Enter><Esc>n",
         "NOTICE:- Today's high is colder than yesterday's low.  Press any key. ", 2, kHighColumn,
         30},
        {"high as cold as yesterday's low", 0, false, kFirstDay, "20<Enter>40<Enter><Esc>n", "", 2,
         kHighColumn, 40},
        {"no yesterday on January 1", 0, false, {}, "70<Enter><Esc>n", "", 1, kLowColumn, 70},
        {"? is no temperature",
         0,
         false,
         {{40, 10}, {50, 70}},
         "<Up>?<Esc>n",
         "",
         2,
         kLowColumn,
         -99},
        {"spread of 35 at the alert", 35, false, kFirstDay, "40<Enter>75<Enter><Esc>n", "", 2,
         kHighColumn, 75},
        {"spread of 36 past the alert", 35, false, kFirstDay, "40<Enter>76<Enter><Enter><Esc>n",
         "NOTICE:- These temperatures exceed a spread of 35°F.  Press any key. ", 2, kHighColumn,
         76},
        {"alert turned off", 0, false, kFirstDay, "40<Enter>100<Enter><Esc>n", "", 2, kHighColumn,
         100},
        // 36 F is 20 C; 5 C is 41 F, 25 C 77 F and 26 C 79 F (shown as 26).
        {"Celsius spread at the alert", 36, true, kFirstDay, "5<Enter>25<Enter><Esc>n", "", 2,
         kHighColumn, 77},
        {"Celsius spread past the alert", 36, true, kFirstDay, "5<Enter>26<Enter><Enter><Esc>n",
         "NOTICE:- These temperatures exceed a spread of 20°C.  Press any key. ", 2, kHighColumn,
         79},
        // Values the file cannot hold are refused and the field is edited again.
        {"high above 156 F", 0, false, kFirstDay, "40<Enter>200<Enter><Enter>90<Enter><Esc>n",
         "NOTICE:- Cannot store 200°F: the file holds -98°F to 156°F.  Press any key. ", 2,
         kHighColumn, 90},
        {"high below -98 F", 0, false, kFirstDay, "40<Enter>-120<Enter><Enter><Esc>n",
         "NOTICE:- Cannot store -120°F: the file holds -98°F to 156°F.  Press any key. ", 2,
         kHighColumn, -99},
        {"Celsius high above 69 C", 0, true, kFirstDay, "5<Enter>80<Enter><Enter><Esc>n",
         "NOTICE:- Cannot store 80°C: the file holds -72°C to 69°C.  Press any key. ", 2,
         kHighColumn, -99},
        {"Celsius high of 69 C is stored", 0, true, kFirstDay, "5<Enter>69<Enter><Enter><Esc>n",
         " 69° is outside of the expected range of -40° to 45°C.  Press any key.", 2, kHighColumn,
         156},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings.RangeAlert = c.rangeAlert;
        Settings.DataInCelsius = c.celsius ? -1 : 0;
        // The expected range depends on the units, so it is worked out after the settings change
        // and before the screen runs.
        ComputeEntryLimits();
        Run(MakeYear(1993, c.days), c.keys);
        if (*c.notice) {
            // There is one snapshot for each key taken, so a count of 1 means the notice was up
            // for a single key.
            EXPECT_EQ(CountShown(23, c.notice), 1);
            EXPECT_EQ(FindShown(23, c.notice)->Line(23), Centred(c.notice));
        }
        if (!*c.notice) {
            // Without a notice, row 23 must be blank at every key, not just free of one text.
            for (const Snapshot& shot : front_.seen) EXPECT_EQ(shot.Line(23), "");
        }
        EXPECT_EQ(CellValue(EntryDays,
                            EntryCell{static_cast<int16_t>(c.day), static_cast<int16_t>(c.column)}),
                  c.stored);
    }
}

TEST_F(EntryChecksTest, BigSpreadShowsTheLowInItsFieldColours) {
    // A low of 40 and a high of 76 are 36 apart, one past this alert.
    Settings.RangeAlert = 35;
    Run(MakeYear(1993, kFirstDay), "40<Enter>76<Enter><Enter><Esc>n");
    const Snapshot* notice = FindShown(23, "NOTICE:- These temperatures exceed");
    ASSERT_NE(notice, nullptr);
    // Row 12, column 13 is January 2's low. It has the field colours only while the notice stands;
    // the last snapshot shows it as a changed cell again.
    EXPECT_EQ(notice->Attr(12, 13), Attr(ScreenColours.TextColour, ScreenColours.FieldColour));
    EXPECT_EQ(Last().Attr(12, 13), Attr(kCellChanged, 1));
}

TEST_F(EntryChecksTest, MissingValueShowsAQuestionMarkInItsColour) {
    // With two days filled the screen opens on January 3, so Up reaches January 2's low of 50.
    Run(MakeYear(1993, {{40, 10}, {50, 70}}), "<Up>?<Esc>n");
    // Leaving January 2's low for its high drew it again.
    EXPECT_EQ(Last().Text(12, 12, 3), "  ?");
    // The question mark stands in the last column of the low field, 14.
    EXPECT_EQ(Last().Attr(12, 14), Attr(kCellMissing, 1));
    // Replacing 50 by a missing value counts as a revision.
    EXPECT_TRUE(EntryState.revisions);
}

TEST_F(EntryChecksTest, RangeNoticeEachTimeTheCursorLeavesTheValue) {
    // January 2 holds a low of 120; the screen opens on January 3 below it.
    Run(MakeYear(1993, {{40, 60}, {120, 130}}), "<Up><Down><Enter><Up><Right><Enter><Esc>");
    const char* notice = " 120° is outside of the expected range of -40° to 110°F.  Press any key.";
    EXPECT_EQ(CountShown(23, notice), 2);
    EXPECT_EQ(FindShown(23, notice)->Line(23), Centred(notice));
    // Found outside the limits while editing: drawn in the changed colour from then on.
    EXPECT_EQ(Last().Attr(12, 14), Attr(kCellChanged, 1));
    // Nothing was entered, so the new colour alone does not count as a revision.
    EXPECT_FALSE(EntryState.revisions);

    // The same 120 F is 48.9 C and is reported as 49, against limits worked out again for Celsius.
    Settings.DataInCelsius = -1;
    ComputeEntryLimits();
    Run(MakeYear(1993, {{40, 60}, {120, 130}}), "<Up><Down><Enter><Esc>");
    EXPECT_EQ(
        CountShown(23, " 49° is outside of the expected range of -40° to 45°C.  Press any key."),
        1);
}

}  // namespace
}  // namespace zemro::entry_test
