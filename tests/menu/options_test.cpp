// The options: the menu's toggles and default lines, the printer and units grids and the
// range-alert screen, checked on the screen and on Settings.
#include "menu/options_menu.h"

#include <string>

#include "../elic/elic_fixture.h"
#include "gph/preferences.h"
#include "pc/machine/cp437.h"
#include "util/screen_colours.h"

namespace zemro::elic_test {
namespace {

// The leading blank belongs to the text. At 64 characters the notice is centred from column 41 -
// 32 = 9, so the colour check on row 7 looks at that blank.
const std::string kNotice = " NOTICE: \"Print quality\" applies to IBM and Epson printers only.";
// Right edge from which ChoiceColumn derives the cells: 71 gives columns 51, 58 and 65.
constexpr int kPrinterRight = 71;  // E of the printer grid
// The units grid is wider: 77 gives columns 57, 64 and 71.
constexpr int kUnitsRight = 77;

// Keys and Then only queue keystrokes and checks; they run in that order inside the next
// SelectParameters, SetRangeAlert or OptionsMenu call. A test therefore queues its script first,
// then calls the screen, and asserts on what remains afterwards. Settings flags hold -1 for on and
// 0 for off.
class OptionsTest : public ElicTest {
protected:
    // The settings are changed before ComputeEntryLimits, so that limits derived from them match
    // the values each test starts with.
    void SetUp() override {
        ElicTest::SetUp();
        Settings.ScaleFahrenheit = -1;
        Settings.RangeAlert = 35;
        ComputeEntryLimits();
    }
    // Every check and key of the script was reached.
    void TearDown() override {
        // Checked before the base class tears down. A check still queued would otherwise never run
        // and its test would pass without having tested anything.
        EXPECT_TRUE(ScriptDone());
        ElicTest::TearDown();
    }
    // The three cell states share two backgrounds: the cursor cell has the bar colour, a selected
    // cell away from the cursor keeps the hot-letter colour on the normal background, and an
    // unselected one is ordinary text.
    static int Bar() { return Colours(ScreenColours.HotLetterColour, ScreenColours.BarColour); }
    static int Selected() {
        return Colours(ScreenColours.HotLetterColour, ScreenColours.BackgroundColour);
    }
    static int Plain() { return Colours(ScreenColours.TextColour, ScreenColours.BackgroundColour); }
    // Choices are 7 columns apart, six for the label and one for the dividing line. In the printer
    // grid choice 1 starts at 71 - 20 + 7 = 58.
    static int ChoiceColumn(int right, int choice) { return right - 20 + 7 * choice; }
    // The group (0..) whose row carries the cursor bar, -1 when none does.
    static int CursorGroup(int right, int groups) {
        for (int g = 0; g < groups; ++g) {
            for (int c = 0; c < 3; ++c) {
                if (Attr(11 + 2 * g, ChoiceColumn(right, c)) == Bar()) return g;
            }
        }
        return -1;
    }
};

// Opens the grid with Epson and PRN set, so that the cursor and the selections are not all in the
// first column. Enter without a change then leaves.
TEST_F(OptionsTest, PrinterGridFrameAndTexts) {
    Settings.PrinterEpson = -1;
    Settings.PortPRN = -1;
    Then([&] {
        EXPECT_TRUE(ShowsCentred(9, "Select default printer parameters."));
        EXPECT_TRUE(ShowsCentred(19, "(When in doubt, try Epson emulation first.)"));
        EXPECT_TRUE(ShowsCentred(17, "\x19 \x1A \x1B \x18  SELECT PARAMETERS"));
        EXPECT_TRUE(ShowsAt(25, 55, "\x11\xCD\xBC SAVE FINAL SELECTIONS"));
        EXPECT_TRUE(ShowsAt(25, 2, "<Esc>:Withdraw"));
        EXPECT_TRUE(ShowsAt(11, 12, "Dot-matrix printer emulation expected:"));
        // The boxes hang from each other; the three lines have their junctions.
        EXPECT_EQ(Text(10, 10, 1), "\xC9");
        EXPECT_EQ(Text(12, 10, 1), "\xCC");
        EXPECT_EQ(Text(14, 71, 1), "\xB9");
        EXPECT_EQ(Text(16, 10, 1), "\xC8");
        // Reads each dividing line downwards through rows 10 to 16 as one string: a junction at
        // the top, bars and crossings in turn, and a junction at the bottom.
        for (const int column : {50, 57, 64}) {
            EXPECT_EQ(Text(10, column, 1) + Text(11, column, 1) + Text(12, column, 1) +
                          Text(13, column, 1) + Text(14, column, 1) + Text(15, column, 1) +
                          Text(16, column, 1),
                      "\xCB\xBA\xCE\xBA\xCE\xBA\xCA");
        }
        EXPECT_TRUE(ShowsAt(11, 51, " IBM  ") && ShowsAt(11, 58, " Epson") &&
                    ShowsAt(11, 65, " Other"));
        // The cursor starts on the selected Epson; PRN and Best are selected.
        EXPECT_EQ(Attr(11, 58), Bar());
        EXPECT_EQ(Attr(11, 51), Plain());
        EXPECT_EQ(Attr(13, 65), Selected());
        EXPECT_EQ(Attr(15, 51), Selected());
        EXPECT_EQ(Attr(15, 58), Plain());
        // Row 7 is kept for the print quality notice, which Epson does not call for.
        EXPECT_EQ(Row(7), std::string(80, ' '));
    });
    Keys("<Enter>");
    SelectParameters(ParameterScreen::Printer);
}

// What counts as a change is the difference between the opening and the final choices, not whether
// keys were pressed. Right then Left returns to the opening choice, and Down moves only the
// cursor, so even Esc asks nothing.
TEST_F(OptionsTest, AnUnchangedGridSaysNothing) {
    for (const char* leave : {"<Enter>", "<Esc>"}) {
        SCOPED_TRACE(leave);
        // Moves that come back to the opening choices change nothing either.
        Keys(std::string("<Right><Left><Down>") + leave);
        SelectParameters(ParameterScreen::Printer);
        EXPECT_TRUE(ShowsCentred(19, "(When in doubt, try Epson emulation first.)"));
        EXPECT_EQ(Played(kClickTune), 0);
        // The same key leaves the units grid. Its messages appear on row 17, not on row 19 as in
        // the printer grid.
        Keys(leave);
        SelectParameters(ParameterScreen::Units);
        EXPECT_EQ(Row(17), std::string(80, ' '));
        EXPECT_EQ(Played(kClickTune), 0);
    }
    EXPECT_TRUE(ScriptDone());
}

// The quality group has two choices in a three-place row. From Draft at column 58, Right passes
// over the empty place at 65 and wraps to Best at 51.
TEST_F(OptionsTest, RightFromDraftSkipsTheEmptyPlaceToBest) {
    Settings.DraftQuality = -1;
    Keys("<Down><Down><Right>");
    Then([&] {
        EXPECT_EQ(Attr(15, 51), Bar());    // " Best", selected at once
        EXPECT_EQ(Attr(15, 58), Plain());  // " Draft" lost its selection
        EXPECT_TRUE(ShowsAt(15, 51, " Best "));
    });
    Keys("<Right>");
    Then([&] { EXPECT_EQ(Attr(15, 58), Bar()); });
    // Right goes from Draft back to Best, so Enter saves a real change: DraftQuality goes from -1
    // to 0.
    Keys("<Right><Enter>");
    SelectParameters(ParameterScreen::Printer);
    EXPECT_EQ(Settings.DraftQuality, 0);
    EXPECT_TRUE(ShowsCentred(19, "CHANGES NOTED"));
    EXPECT_EQ(Attr(15, 51), Selected());  // the cursor cell left in the selected colour
}

// The grid opens on IBM, so the first Right reaches Epson, which shows no notice, and the second
// reaches Other, which does. The notice follows the selection as it moves, without waiting for
// Enter.
TEST_F(OptionsTest, OtherShowsTheQualityNoticeAtOnceAndIbmRemovesIt) {
    Keys("<Right>");
    Then([&] { EXPECT_EQ(Row(7), std::string(80, ' ')); });
    Keys("<Right>");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(7, kNotice));
        EXPECT_EQ(Attr(7, 41 - static_cast<int>(kNotice.size()) / 2),
                  Colours(ScreenColours.MessageColour, ScreenColours.BackgroundColour));
    });
    Keys("<Down><Up>");  // other groups leave it standing
    Then([&] { EXPECT_TRUE(ShowsCentred(7, kNotice)); });
    Keys("<Right>");  // wraps to IBM
    Then([&] { EXPECT_EQ(Row(7), std::string(80, ' ')); });
    // The selection is back on IBM where it began, so Esc leaves without a question and no further
    // key is queued.
    Keys("<Esc>");
    SelectParameters(ParameterScreen::Printer);
    EXPECT_EQ(Settings.PrinterOther, 0);
}

// PgDn and PgUp go to the last and first group, but from there wrap to the opposite end: PgDn
// twice gives 2, then 0. End and Home stay where they are when repeated. Other keys, such as x and
// F1, do not move the cursor.
TEST_F(OptionsTest, GroupKeysWrap) {
    struct Case {
        const char* keys;
        int group;
    };
    const Case cases[] = {
        {"<Up>", 2},       {"<Down><Down><Down>", 0}, {"<PgDn>", 2}, {"<PgDn><PgDn>", 0},
        {"<PgUp>", 2},     {"<Down><PgUp>", 0},       {"<End>", 2},  {"<End><Home>", 0},
        {"<End><End>", 2}, {"<Home><Home>", 0},       {"x<F1>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Keys(c.keys);
        Then([&] { EXPECT_EQ(CursorGroup(kPrinterRight, 3), c.group); });
        // None of these keys alters a selection, so a single Esc closes the grid in every case.
        Keys("<Esc>");
        SelectParameters(ParameterScreen::Printer);
    }
    EXPECT_TRUE(ScriptDone());
}

// Esc discards nothing silently once a choice differs: it asks first, and Y saves just as Enter
// would. Each group moves one place here, and the flag left behind must be cleared as well as the
// new one set.
TEST_F(OptionsTest, EscAfterAChangeAsksAndYesSaves) {
    // Epson, draft, LPT2: every printer flag as the printouts read it.
    Keys("<Right><Down><Right><Down><Right><Esc>");
    Then([&] { EXPECT_TRUE(ShowsCentred(19, "Save changes? [Y/N]: ")); });
    Keys("y");
    SelectParameters(ParameterScreen::Printer);
    EXPECT_TRUE(ShowsCentred(19, "CHANGES NOTED"));
    EXPECT_EQ(Settings.PrinterEpson, -1);
    EXPECT_EQ(Settings.PrinterOther, 0);
    EXPECT_EQ(Settings.PortLPT2, -1);
    EXPECT_EQ(Settings.PortPRN, 0);
    EXPECT_EQ(Settings.DraftQuality, -1);

    // No keeps everything as it was.
    const SettingsRecord before = Settings;
    // The grid now opens on the saved Epson, so Right selects Other. Comparing the whole record
    // shows that N lets no field through.
    Keys("<Right><Esc>n");
    SelectParameters(ParameterScreen::Printer);
    EXPECT_EQ(Settings, before);
    EXPECT_EQ(Row(19).find("CHANGES NOTED"), std::string::npos);
}

// Follows one change of units through the entry limit, the range screen and the reopened grid. The
// test does not call ComputeEntryLimits again after saving.
TEST_F(OptionsTest, UnitsToCelsiusReachEntryLimitsAndTheRangeScreen) {
    Keys("<Right><Right><Down><Right><Enter>");  // scales both, data in degrees C
    SelectParameters(ParameterScreen::Units);
    EXPECT_TRUE(ShowsCentred(17, "CHANGES NOTED"));
    EXPECT_EQ(Settings.ScaleFahrenheit, -1);
    EXPECT_EQ(Settings.ScaleCelsius, -1);
    EXPECT_EQ(Settings.DataInCelsius, -1);
    EXPECT_EQ(EntryHighLimit, 113);

    // The stored 35 is in Fahrenheit degrees and is shown divided by 1.8: 19.4, displayed as 19.
    Then([&] {
        EXPECT_TRUE(ShowsCentred(
            11, pc::Utf8ToCp437("Sound an alert when the temperature range exceeds 19°C.")));
        EXPECT_TRUE(ShowsCentred(13, pc::Utf8ToCp437("The limits are 5 to 40°C.")));
        EXPECT_TRUE(
            ShowsCentred(15, pc::Utf8ToCp437("Enter 0°C to turn off the big-spread alert.")));
        EXPECT_TRUE(ShowsAt(25, 2, "<Esc>:WITHDRAW"));
    });
    Keys("<Esc>");
    SetRangeAlert();

    // The grid opens on what was saved: Both and degrees C.
    Then([&] {
        EXPECT_EQ(Attr(11, ChoiceColumn(kUnitsRight, 2)), Bar());
        EXPECT_EQ(Attr(13, ChoiceColumn(kUnitsRight, 1)), Selected());
        // Degrees offer two choices, so the third place of that row, at column 71, stays blank.
        EXPECT_EQ(Text(13, ChoiceColumn(kUnitsRight, 2), 6), std::string(6, ' '));
    });
    Keys("<Esc>");
    SelectParameters(ParameterScreen::Units);
}

// The flags start as Fahrenheit only, the opposite of what is saved, so both must be overwritten
// for the test to pass.
TEST_F(OptionsTest, NewGraphsTakeTheChosenScales) {
    Keys("<Right><Enter>");  // scales in degrees C alone
    SelectParameters(ParameterScreen::Units);
    int16_t scaleF = -1, scaleC = 0;
    ApplyPreferences(scaleF, scaleC, 20, true);
    EXPECT_EQ(scaleF, 0);
    EXPECT_EQ(scaleC, -1);
}

// The alert is stored in Fahrenheit degrees whichever unit is typed. Typed Celsius is multiplied
// by 1.8 and rounded: 7 gives 12.6, stored as 13, and 40 gives 72. Zero is accepted outside the
// usual range because it turns the alert off. A refused value leaves the starting 35.
TEST_F(OptionsTest, RangeAlertLimitsInEitherUnit) {
    struct Case {
        bool celsius;
        const char* typed;
        int clicks;  // 0: accepted
        int stored;
    };
    const Case cases[] = {
        {false, "5", 1, 35}, {true, "5", 0, 9},   {false, "72", 0, 72}, {true, "72", 1, 35},
        {false, "0", 0, 0},  {true, "40", 0, 72}, {false, "9", 0, 9},   {true, "7", 0, 13},
        {false, "4", 2, 35}, {true, "80", 2, 35}, {false, "41", 0, 41}, {true, "41", 1, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.celsius ? "C " : "F ") + c.typed);
        Settings.DataInCelsius = c.celsius ? -1 : 0;
        Settings.RangeAlert = 35;
        // Played counts what has gathered in this list, so clicks from the previous case would
        // otherwise be added to this one.
        script_.tunes.clear();
        Keys(std::string(c.typed) + "<Enter>");
        if (c.clicks == 0) {
            const std::string question = std::string("Is ") + c.typed +
                                         pc::Utf8ToCp437(c.celsius ? "°C" : "°F") + " OK? (Y/N) ";
            // The question is captured by value because it goes out of scope at the end of this
            // block, before SetRangeAlert runs the check.
            Then([&, question] { EXPECT_TRUE(ShowsCentred(17, question)); });
            Keys("y");
        } else {
            Then([&] { EXPECT_EQ(Played(kClickTune), c.clicks); });
            // A refused value leaves the field open, so Esc is needed to get out.
            Keys("<Esc>");
        }
        SetRangeAlert();
        EXPECT_EQ(Settings.RangeAlert, c.stored);
    }
    EXPECT_TRUE(ScriptDone());
}

// Leaving must not write back the rounded figure on screen: 19 * 1.8 is 34.2, which would turn the
// stored 35 into 34.
TEST_F(OptionsTest, RangeAlertWithdrawalAndSecondThoughts) {
    Settings.DataInCelsius = -1;
    Settings.RangeAlert = 35;  // shown as 19, not 19 * 1.8 when left
    Keys("12<Esc>");
    SetRangeAlert();
    EXPECT_EQ(Settings.RangeAlert, 35);

    // A cursor key puts the old value back; No reopens the field.
    Keys("30<Up>");
    Then([&] { EXPECT_TRUE(ShowsAt(11, 64, "19")); });
    Keys("<Enter>n");
    Then([&] { EXPECT_EQ(Row(17), std::string(80, ' ')); });
    // The field is open again after N, so a new value can be typed: 20 * 1.8 = 36.
    Keys("20<Enter>y");
    SetRangeAlert();
    EXPECT_EQ(Settings.RangeAlert, 36);

    // After a refused value (80), a cursor key puts the stored 20 back in the field.
    Keys("80<Enter>");
    Then([&] { EXPECT_TRUE(ShowsAt(11, 64, "80")); });
    Keys("<Up>");
    Then([&] { EXPECT_TRUE(ShowsAt(11, 64, "20")); });
    Keys("<Esc>");
    SetRangeAlert();
    EXPECT_EQ(Settings.RangeAlert, 36);
}

// LogoOff and DemoOff are inverted: -1 means the feature is turned off, and the question is worded
// from the present state. Y flips the flag and N keeps it.
TEST_F(OptionsTest, TogglesAskWithTheCurrentStateFirst) {
    Keys("t");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(19, "The opening logo is turned on.  Turn it off? [Y/N]: "));
    });
    Keys("y");
    Then([&] { EXPECT_EQ(Settings.LogoOff, -1); });
    Keys("t");
    Then([&] {
        EXPECT_TRUE(ShowsCentred(19, "The opening logo is turned off.  Turn it on? [Y/N]: "));
    });
    // Y answers the logo question, turning it on again, and L then opens the demo question.
    Keys("yl");
    Then([&] {
        EXPECT_TRUE(
            ShowsCentred(19, "The closing globus 3-D demo is turned on.  Turn it off? [Y/N]: "));
    });
    Keys("n");
    Then([&] { EXPECT_EQ(Settings.DemoOff, 0); });
    Keys("ly");
    Then([&] { EXPECT_EQ(Settings.DemoOff, -1); });
    // The last round switches the demo back on, so both flags end at 0.
    Keys("ly<Esc>");
    OptionsMenu();
    EXPECT_EQ(Settings.LogoOff, 0);
    EXPECT_EQ(Settings.DemoOff, 0);
}

// The default caption and the graph's own caption are separate settings with different texts here,
// so a write to the wrong one shows. The check runs while the menu is still open, proving the
// caption is stored on confirmation rather than on leaving.
TEST_F(OptionsTest, ComposingChangesOnlyTheDefaultLine) {
    Settings.DefaultCaption = "OLD CAPTION";
    Settings.Caption = "GRAPH CAPTION";
    Settings.DefaultCreditLine = "OLD CREDIT";
    Keys("c<C-Esc>NEW CAPTION<Enter>y");
    Keys("o<Esc>");  // a credit line left as it was
    Then([&] { EXPECT_EQ(Settings.DefaultCaption.Trimmed(), "NEW CAPTION"); });
    Keys("m");
    OptionsMenu();
    EXPECT_EQ(Settings.Caption.Trimmed(), "GRAPH CAPTION");
    EXPECT_EQ(Settings.DefaultCreditLine.Trimmed(), "OLD CREDIT");
}

// Row 19 describes the highlighted item, so its text tells where the highlight is. The clicks are
// not cleared between checks, hence 1 and then 2.
TEST_F(OptionsTest, MenuKeepsTheLastItemAndRefusesFunctionKeys) {
    Keys("r<Esc>");  // the range screen, withdrawn
    Then([&] {
        EXPECT_TRUE(
            ShowsCentred(19, "Set the range for the unlikely-range-of-temperatures alert."));
    });
    Keys("<F1>");
    Then([&] {
        EXPECT_EQ(Played(kClickTune), 1);
        EXPECT_TRUE(
            ShowsCentred(19, "Set the range for the unlikely-range-of-temperatures alert."));
    });
    // Moved down two items, a function key leaves the highlight there.
    Keys("<Down><Down><F5>");
    Then([&] {
        EXPECT_EQ(Played(kClickTune), 2);
        EXPECT_TRUE(
            ShowsCentred(19, "Turn the closing globus 3-D demonstration, if any, off or on."));
    });
    Keys("<Esc>");
    OptionsMenu();
    EXPECT_TRUE(ScriptDone());
}

}  // namespace
}  // namespace zemro::elic_test
