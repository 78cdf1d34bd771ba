/*
 * Types scripted keys into the on-screen number editor and checks what comes back through its
 * reference arguments, what stood on the screen and which tunes played. NumberField reports its
 * end by overwriting those arguments: Enter leaves a number in the value, Esc sets the column to
 * 0, and an ending key sets the width to 0 and puts its code in the value. Later tests cover
 * EditNumber, which returns the same ends as named fields, and AskYear, which repeats its question
 * under the control of two callbacks. Each case goes through Script first, which resets the
 * machine and clears the keys, tunes and snapshots of the case before.
 */
#include "edit/number_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shared_state.h"
#include "core/temperature.h"
#include "edit/year_prompt.h"
#include "scripted_keys.h"
#include "util/keys.h"

namespace zemro {
namespace {

using edit_test::EditTest;
using edit_test::kAlertTune;
using edit_test::kClickTune;

constexpr int kRow = 8;
constexpr int kColumn = 12;
// The two flags add up to a signed field typed and shown in the user's units. kNumberConvert
// without kNumberSigned converts nothing, as the last typed case shows.
constexpr int kSignedConverted = kNumberSigned + kNumberConvert;

class NumberFieldTest : public EditTest {
protected:
    // Starts as the arguments of the call and ends as whatever NumberField left in them.
    struct Result {
        int16_t value;
        int width;
        int column;
        int mode;
    };
    // Works on copies, so the case's own inputs stay intact for the comparisons. An empty key list
    // afterwards shows that the field did not end before the script's last key.
    Result Run(int mode, int width, int16_t value, std::string_view script) {
        Script(script);
        Result result{value, width, kColumn, mode};
        NumberField(kRow, result.column, result.value, result.width, result.mode);
        EXPECT_TRUE(front_.keys.empty()) << script;
        return result;
    }
};

TEST_F(NumberFieldTest, TypedValues) {
    struct Case {
        int mode;
        int width;
        bool celsius;
        int16_t value;
        const char* script;
        int16_t expected;
        int alerts;
    };
    // The width counts digits only; a signed field has one more column for the sign, so -40 fits a
    // width of 2. A refused key sounds one alert and changes nothing: "-+?x" and Ins on an
    // unsigned 12 give five alerts and leave 12. In a signed field "?" ends the entry by itself,
    // so those scripts have no Enter. Converted entries are rounded to whole degrees: -1 C is 30.2
    // F and comes back as 30.
    const Case cases[] = {
        {0, 4, false, 0, "19925<Enter>", 1992, 1},  // the fifth digit does not fit
        {0, 4, false, 0, "19925<Bksp><Enter>", 199, 1},
        {0, 4, false, 1993, "<Enter>", 1993, 0},
        {0, 4, false, 1993, "7<Enter>", 7, 0},          // the first digit replaces the value
        {0, 2, false, 5, "05<Enter>", 5, 0},            // a lone 0 is replaced
        {0, 3, false, 32, "<Bksp>5<Enter>", 35, 0},     // after an erasure digits are added
        {0, 3, false, 7, "<Bksp><Bksp><Enter>", 0, 1},  // nothing left to erase
        {0, 3, false, 12, "<Del>4<Enter>", 14, 0},
        {0, 3, false, 12, "-+?x<Ins><Enter>", 12, 5},  // unsigned: no sign, no "?"
        {0, 5, false, 0, "99999<Enter>", 9999, 1},     // beyond a 16-bit number
        {0, 5, false, 0, "32767<Enter>", 32767, 0},
        {kNumberSigned, 3, false, 10, "-5<Enter>", -5, 0},
        {kNumberSigned, 3, false, 10, "5-<Enter>", -5, 0},
        {kNumberSigned, 3, false, 10, "5--<Enter>", 5, 0},
        {kNumberSigned, 3, false, -20, "5<Enter>", 5, 0},  // the first digit makes it positive
        {kNumberSigned, 3, false, -20, "+<Enter>", 0, 0},
        {kNumberSigned, 3, false, -20, "+7<Enter>", 7, 0},
        {kNumberSigned, 2, false, -5, "<Bksp>3<Enter>", 3, 0},  // the sign goes with the last digit
        {kNumberSigned, 2, false, 40, "?", NonTemperature, 0},
        {kNumberSigned, 2, false, 40, "<C-Esc><Enter>", 40, 1},  // Ctrl+Esc is not Esc
        // In the user's units.
        {kSignedConverted, 3, true, 32, "5<Enter>", 41, 0},
        {kSignedConverted, 3, true, 32, "<Enter>", 32, 0},
        {kSignedConverted, 2, true, -40, "<Enter>", -40, 0},
        {kSignedConverted, 3, true, 50, "-1<Enter>", 30, 0},
        {kSignedConverted, 3, true, 50, "?", NonTemperature, 0},
        {kSignedConverted, 3, true, NonTemperature, "<Enter>", NonTemperature, 0},
        {kSignedConverted, 3, false, 32, "5<Enter>", 5, 0},  // Fahrenheit data: no conversion
        {kNumberConvert, 3, true, 32, "5<Enter>", 5, 0},     // only signed fields convert
    };
    for (const Case& c : cases) {
        // True is stored as -1. Run does not restore the settings between cases, so both states
        // are written each time.
        Settings.DataInCelsius = c.celsius ? -1 : 0;
        const Result result = Run(c.mode, c.width, c.value, c.script);
        EXPECT_EQ(result.value, c.expected) << c.mode << " " << c.value << " " << c.script;
        // After Enter or "?" the width, column and mode must come back untouched, because a
        // changed width or column would tell the caller of a different end.
        EXPECT_EQ(result.width, c.width) << c.script;
        EXPECT_EQ(result.column, kColumn) << c.script;
        EXPECT_EQ(result.mode, c.mode) << c.script;
        EXPECT_EQ(front_.Count(kAlertTune), c.alerts)
            << c.mode << " " << c.value << " " << c.script;
    }
}

TEST_F(NumberFieldTest, EscAndEndingKeys) {
    struct Case {
        const char* script;
        int16_t value;
        int width;
        int column;
    };
    // The starting 33 F shows as 1 C. An ending key drops what was typed: after "5<F10>" the value
    // is the key's code, 68, and the 5 is gone.
    const Case cases[] = {
        {"5<Esc>", 33, 3, 0},  // the value stays exactly as given, not converted to and fro
        {"<F1>", 59, 0, kColumn},
        {"5<F10>", 68, 0, kColumn},
        {"<Up>", 72, 0, kColumn},
        {"<Home>", 71, 0, kColumn},
        {"<PgDn>", 81, 0, kColumn},
        {"<Ins><Enter>", 34, 3, kColumn},  // Ins gives the alert; Enter gives 1 degree C as 34 F
    };
    Settings.DataInCelsius = -1;
    for (const Case& c : cases) {
        const Result result = Run(kSignedConverted, 3, 33, c.script);
        EXPECT_EQ(result.value, c.value) << c.script;
        EXPECT_EQ(result.width, c.width) << c.script;
        EXPECT_EQ(result.column, c.column) << c.script;
        EXPECT_EQ(result.mode, kSignedConverted) << c.script;
    }
}

TEST_F(NumberFieldTest, Display) {
    struct Case {
        int mode;
        int width;
        bool celsius;
        int16_t value;
        const char* script;  // the field is read as the last key is taken
        const char* shown;   // from the field's first column, one column past it
        int cursorColumn;
    };
    // The texts run one column past the field to show that nothing spills over, so a signed width
    // of 3 takes five characters: sign, three digits, one blank. The cursor stands on the last
    // digit, at kColumn + width - 1 unsigned and kColumn + width signed. An erased field is blank
    // while a value of 0 shows its 0, and a typed -99 shows as "?" because it is the missing
    // value.
    const Case cases[] = {
        {0, 4, false, 1992, "<Esc>", "1992 ", kColumn + 3},
        {0, 4, false, 0, "<Esc>", "   0 ", kColumn + 3},
        {0, 4, false, 7, "<Bksp><Esc>", "     ", kColumn + 3},
        {kNumberSigned, 3, false, -12, "<Esc>", "- 12 ", kColumn + 3},
        {kNumberSigned, 3, false, 12, "<Esc>", "  12 ", kColumn + 3},
        {kNumberSigned, 3, false, 12, "-<Esc>", "-    ", kColumn + 3},
        {kSignedConverted, 3, true, 32, "<Esc>", "   0 ", kColumn + 3},
        {kSignedConverted, 3, true, 32, "5<Esc>", "   5 ", kColumn + 3},
        {kSignedConverted, 2, true, 14, "<Esc>", "-10 ", kColumn + 2},
        {kNumberSigned, 2, false, NonTemperature, "<Esc>", "  ? ", kColumn + 2},
        {kNumberSigned, 2, false, 5, "-99<Esc>", "  ? ", kColumn + 2},
    };
    for (const Case& c : cases) {
        Settings.DataInCelsius = c.celsius ? -1 : 0;
        Run(c.mode, c.width, c.value, c.script);
        // The last snapshot dates from the moment Esc was taken, so it shows the effect of all the
        // keys before it.
        const edit_test::Snapshot& shot = front_.seen.back();
        const std::string shown = c.shown;
        EXPECT_EQ(shot.Text(kRow, kColumn, static_cast<int>(shown.size())), shown)
            << c.value << " " << c.script;
        EXPECT_EQ(shot.cursorRow, kRow);
        EXPECT_EQ(shot.cursorColumn, c.cursorColumn) << c.value << " " << c.script;
        EXPECT_TRUE(shot.cursorVisible);
    }
}

TEST_F(NumberFieldTest, UnknownValueClicksOnceAndPrintsInTheCallersColours) {
    Script("<Del>9<Esc>");
    // The colours are set after Script, which resets the machine. Run would call Script again, so
    // this test calls NumberField directly.
    pc::Color(14, 4);
    int column = kColumn, width = 2, mode = kNumberSigned;
    int16_t value = NonTemperature;
    NumberField(kRow, column, value, width, mode);
    EXPECT_EQ(front_.Count(kClickTune), 1);
    // Read from the live screen after the call: the sign column and the last digit of a width of 2
    // must both carry the caller's colours.
    EXPECT_EQ(pc::ScreenAttr(kRow, kColumn), Attr(14, 4));
    EXPECT_EQ(pc::ScreenAttr(kRow, kColumn + 2), Attr(14, 4));
    EXPECT_FALSE(pc::CursorVisible());
}

// The adapter tells the three ends apart and keeps the value unless a number was entered.
TEST_F(NumberFieldTest, EditNumberTellsTheEndsApart) {
    struct Case {
        const char* script;
        bool entered, withdrawn;
        int16_t key, value;
    };
    // NumberField alone would hand back F1's code in the value; here the code goes to end.key and
    // the year stays 1993, even with "19" already typed.
    const Case cases[] = {
        {"1992<Enter>", true, false, 0, 1992},
        {"1992<Esc>", false, true, 0, 1993},
        {"19<F1>", false, false, kKeyF1, 1993},
        {"<Up>", false, false, kKeyUp, 1993},
    };
    for (const Case& c : cases) {
        Script(c.script);
        int16_t value = 1993;
        const NumberFieldEnd end = EditNumber(kRow, kColumn, 4, 0, value);
        EXPECT_EQ(end.entered, c.entered) << c.script;
        EXPECT_EQ(end.withdrawn, c.withdrawn) << c.script;
        EXPECT_EQ(end.key, c.key) << c.script;
        EXPECT_EQ(value, c.value) << c.script;
    }
}

// The shared year prompt: refused years and keys ask again, a key may end it, Esc
// withdraws with RunFlag cleared; the year keeps the last one typed.
TEST_F(NumberFieldTest, YearPromptAsksUntilTakenEndedOrWithdrawn) {
    struct Case {
        const char* script;
        bool taken;
        int16_t year;
        int16_t runFlag;
        std::size_t refusals, keys;
    };
    // A refused year is still kept: after 1700 and F1 the prompt ends untaken with the year at
    // 1700. Esc without an entry leaves 1993.
    const Case cases[] = {
        {"1700<Enter>1950<Enter>", true, 1950, -1, 1, 0},
        {"<Down>1960<Enter>", true, 1960, -1, 0, 1},
        {"1700<Enter><F1>", false, 1700, -1, 1, 1},
        {"<Esc>", false, 1993, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Script(c.script);
        // Set again for each case, since Esc clears it and Script does not set it.
        RunFlag = -1;
        std::vector<int16_t> refused, keys;
        YearPrompt prompt(kRow, kColumn);
        // Returning false makes the prompt ask again.
        prompt.accept = [&refused](int16_t year) {
            if (year >= 1795) return true;
            refused.push_back(year);
            return false;
        };
        // Returning true ends the prompt without a year taken; false, as for Down, lets it go on.
        prompt.key = [&keys](int16_t key) {
            keys.push_back(key);
            return key == kKeyF1;
        };
        int16_t year = 1993;
        EXPECT_EQ(AskYear(prompt, year), c.taken) << c.script;
        EXPECT_EQ(year, c.year) << c.script;
        EXPECT_EQ(RunFlag, c.runFlag) << c.script;
        EXPECT_EQ(refused.size(), c.refusals) << c.script;
        EXPECT_EQ(keys.size(), c.keys) << c.script;
    }
}

}  // namespace
}  // namespace zemro
